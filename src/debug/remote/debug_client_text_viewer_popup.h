// The desk's viewer of one long value: its name over it, the value indented on several lines when it is JSON, a
// button that copies what is shown, and two ways to close it, its button and the shade behind it.
#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

class DebugClientTextViewerPopup : public Component {
 public:
  // Makes its parts over the whole of its object, and hides it.
  void Build();
  void Show(const std::string& title, const std::string& content);
  void Hide();

  Ref<Text> titleText, contentText;
  Ref<SceneObject> copyButton, closeButton, overlayButton;
};
