// The lobby's settings: music and sound, the player's id, help, privacy, the language, the games-service link and
// the deletion of the account.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
class Sprite;
class Text;
class ToggleButton;

// OnCreated must have run before SetUp, since SetUp may restore the background sprites that
// OnCreated remembered. SetUp can be called again at any time to bring the texts, switches and
// backgrounds up to date.
class SettingsUi : public UIPopup {
 public:
  void SetUp();
  void RefreshConnectButton();
  Task<> OnClose();
  Task<> OnConnect();
  Task<> OnDelete();
  void OnSupportButtonClicked();

 private:
  void OnCreated() override;
  // Adds a save to the base class's hide, so closing the window by another way than Hide would
  // skip that save.
  Task<bool> Hide() override;
  void OnMusicButtonClicked();
  void OnSoundButtonClicked();
  void OnPrivacyButtonClicked();
  void OnRestoreButtonClicked();
  void OnFAQButtonClicked();
  void OnLiveChatButtonClicked();
  void OnChangeLanguage();
  // Meant to run inside OnConnect, which holds the input while it waits and releases it
  // afterwards.
  Task<> LinkGamesServiceAccount();
  void GiveUpSignIn();
  void ShowPlayerId();

  Ref<Text> txtSetingsTitle;
  Ref<Text> txtMusicOn;
  Ref<Text> txtMusicOff;
  Ref<Text> txtSoundOn;
  Ref<Text> txtSoundOff;
  Ref<ToggleButton> musicButton;
  Ref<ToggleButton> soundButton;
  Ref<CustomButton> closeButton;
  Ref<CustomButton> privacyButton;
  Ref<CustomButton> restoreButton;
  Ref<CustomButton> deleteAccountButton;
  Ref<CustomButton> connectButton;
  Ref<CustomButton> changeLangButton;
  Ref<Text> txtPlayerId;
  Ref<Image> imgButtonConnectBG;
  Ref<Image> imgIconConnect;
  Ref<CustomButton> faqButton;
  Ref<CustomButton> liveChatButton;
  Ref<Image> innerBgImg;
  Ref<Image> outerBgImg;
  Ref<Image> titleBgImg;
  // The three default sprites below stay out of this list, because OnCreated fills them from the
  // images listed here.
  FIELDS(txtSetingsTitle, txtMusicOn, txtMusicOff, txtSoundOn, txtSoundOff, musicButton, soundButton, closeButton,
         privacyButton, restoreButton, deleteAccountButton, connectButton, changeLangButton, txtPlayerId,
         imgButtonConnectBG, imgIconConnect, faqButton, liveChatButton, innerBgImg, outerBgImg, titleBgImg)

  Ref<Sprite> innerBgSpriteDefault;
  Ref<Sprite> outerBgSpriteDefault;
  Ref<Sprite> titleBgSpriteDefault;
};
