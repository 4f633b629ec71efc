// The pause menu's choices: music and sound, restarting the level, and leaving it.
#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class PauseMenu;
class Sprite;
class Text;

class SettingsMenu : public Component {
 public:
  // Needs no instance, so other code can call it without a settings menu.
  static void OpenEnergyInfo();

 private:
  // One on/off setting, whose label and picture Show changes together so that they cannot
  // disagree.
  struct Switch {
    void Show(std::string_view copyKey, bool isOn) const;

    Ref<Button> button;
    Ref<Text> label;
    Ref<Image> image;
    Ref<Sprite> onSprite, offSprite;
    FIELDS(button, label, image, onSprite, offSprite)
  };

  void OnStart() override;
  void ShowSwitches();
  void OnRestart();
  Task<> OnLobby();

  Switch music, sound;
  Ref<Button> restartButton, lobbyButton;
  OptionalRef<Button> closeButton;
  // Required, unlike closeButton: both exits close it without a null check.
  Ref<PauseMenu> pauseMenu;
  FIELDS(music, sound, restartButton, lobbyButton, closeButton, pauseMenu)

  bool isClosing = false;
};
