// A score race's panel beside the window before a level (and, for the buff, after it): the race's art, its progress
// bar and points. A tap opens the race's popup. The windows that hold the panels show and hide them.
#pragma once

#include "ui/hub/ui_view.h"

class CustomButton;
class Image;
class Text;

class LiveOpPanel : public UIView {
 public:
  // Tweens the bar from where it stands, easing out.
  Task<> AnimateFill(float endValue);
  // Empties the bar and then reads "0 / totalCount"; an empty bar stays as it is.
  Task<> ResetProgress(int totalCount);
  void SetActive(bool active);

 protected:
  // Replaces every earlier listener, so that set-ups never stack handlers.
  void BindClick(std::function<void()> onClick);
  // Shows the themed picture, hiding the image when the theme has none.
  static void SetThemedSprite(const Ref<Image>& image, const std::string& name, const std::string& theme);
  static void SetPlainSprite(const Ref<Image>& image, const std::string& name);

  Ref<CustomButton> button;
  Ref<Image> fillImage;
  Ref<Image> bgImage;
  Ref<Text> progressText;
  OptionalRef<Image> rewardIconGlow;
  FIELDS(button, fillImage, bgImage, progressText, rewardIconGlow)
};
