// The lobby's badge of one kind of weekly sale: its themed icon, its tag and its time left, while the sale runs and
// is not sold out. A tap opens the sale's popup.
#pragma once

#include "ui/hub/hud_view.h"

class CustomButton;
class Image;
class Text;
enum class ScheduledOfferType : int32_t;

class ScheduledOfferBadge : public HUDView {
 public:
  void Setup();
  void SetPriority();
  void Refresh();
  void OnClick();

  ::ScheduledOfferType type{};

 private:
  void OnUpdate() override;
  void ShowTimer();
  void Hide();

  Ref<CustomButton> btn;
  OptionalRef<Text> txtTitle;
  Ref<Text> txtTimer;
  OptionalRef<Text> txtTag;
  Ref<Image> imageHUD;
  FIELDS(type, btn, txtTitle, txtTimer, txtTag, imageHUD)

  std::string currTheme;
  float dtBuffer = 0;
};
