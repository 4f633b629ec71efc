// The lobby's way into the event spa: its countdown, and a tap that enters the event or shows its teaser. It takes no
// slot among the events' badges, and keeps its own place at the foot of their column.
#pragma once

#include "ui/hub/hud_view.h"

class Animator;
class CustomButton;
class Image;
class Text;

class TimeLimitedSpaBadge : public HUDView {
 public:
  static constexpr const char* spriteIconTLSName = "TLS_icon_event";
  static constexpr const char* spriteBGIconTLSName = "TLS_icon_event_BG";
  static constexpr const char* spriteDecorTLSName = "TLS_icon_event2";

  Ref<CustomButton> button;
  Ref<Text> txtTimer;
  OptionalRef<Animator> anim;
  OptionalRef<Image> imageIconTLS;
  OptionalRef<Image> imageBGIconTLS;
  OptionalRef<Image> imageDecorTLS;
  FIELDS(button, txtTimer, anim, imageIconTLS, imageBGIconTLS, imageDecorTLS)

  // Shows the badge only in the normal lobby, once the event's intro has surfaced.
  void Setup();
  void SetActive(bool flag);
  void OnButtonClick();
  void ShowTeaserAnimation();
  void ShowUnlockedAnimation();

 protected:
  void OnUpdate() override;

 private:
  void RefreshTimer();
  float dtBuffer = 0;
};
