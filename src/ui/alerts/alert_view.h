// The label of one alert, which other views also use as a text that hides itself.
#pragma once

#include "engine/scene/component.h"

class Text;

class AlertView : public Component {
 public:
  void SetTitle(std::string text);
  const std::string& Title() const;
  // Shows it for two seconds from now, with a sound.
  void ShowFloatingText();

 private:
  Routine Float();

  Ref<Text> title;
  FIELDS(title)

  Routine floatingTextRoutine;
};
