// What the player sees in place of the game when its save cannot be opened for want of room on the disk: what is
// wrong, where room is wanted and how much, and a way to try again once there is some.
#pragma once

#include "engine/scene/component.h"
#include "framework/copy/copy_manager.h"

namespace Platform {
struct NoRoomError;
}
class CustomButton;
class Text;

class NoRoomScreen : public Component {
 public:
  // In the device's language, as the saved one cannot be read.
  static void Show(const Platform::NoRoomError& error);

 private:
  void OnCreated() override;

  Ref<Text> message;
  Ref<CustomButton> tryAgainButton;
  Ref<CustomButton> quitButton;
  FIELDS(message, tryAgainButton, quitButton)
  // Its own, for the framework's would set about the game's start: its downloads, its services.
  CopyManager copy_;
};
