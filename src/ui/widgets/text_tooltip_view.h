// A tooltip with a few lines of text.
#pragma once

#include "ui/widgets/base_tooltip_view.h"

class Text;
struct LOWinStreakBuffInfo;

class TextTooltipView : public BaseTooltipView {
 public:
  void Setup(const std::string& text);
  void Setup(const std::vector<LOWinStreakBuffInfo>& infoList);
  // A line that the template does not have is left out.
  void UpdateText(const std::string& text, int index);

 private:
  void HideLines();

  std::vector<Ref<Text>> texts;
  FIELDS(texts)
};
