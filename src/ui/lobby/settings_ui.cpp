/*
 * Wires the settings popup's buttons once in OnCreated and fills its texts, switches and
 * backgrounds in SetUp. A sound or music tap goes to the settings service, then to the mixer, then
 * to the switch, and the result is saved when Hide succeeds. The longest path is the connect
 * button: OnConnect blocks input around LinkGamesServiceAccount, which signs in, moves the session
 * to that account, and lets the outcome of the cloud save lookup decide what follows. Most
 * handlers start their tasks detached, so they return before the work has ended.
 */
#include "ui/lobby/settings_ui.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/game_version.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/save/cloud_save_handler.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/click_call.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/game_settings.h"
#include "framework/audio/settings_service.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "server/request_handle.h"
#include "server/social_records.h"
#include "services/ads/ads_handler.h"
#include "services/share/share_handler.h"
#include "services/tracking/tracking_handler.h"
#include "social/social_handler.h"
#include "ui/alerts/alert_type.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/popups/choose_language_popup.h"
#include "ui/popups/generic_popup.h"
#include "ui/popups/support_window.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/toggle_button.h"

namespace {
constexpr float kSignInFailedAlertSeconds = 3;
}  // namespace

REGISTER_CLASS(SettingsUi, UIPopup);
REGISTER_CALL(SettingsUi, OnSupportButtonClicked);

void SettingsUi::OnCreated() {
  // The sprites are remembered here, before SetUp can replace them with the event's art, because
  // SetUp has no other source for the normal look.
  innerBgSpriteDefault = innerBgImg->sprite;
  outerBgSpriteDefault = outerBgImg->sprite;
  titleBgSpriteDefault = titleBgImg->sprite;

  musicButton->Button->onClick.Add(this, &SettingsUi::OnMusicButtonClicked);
  soundButton->Button->onClick.Add(this, &SettingsUi::OnSoundButtonClicked);
  privacyButton->onClick.Add(this, &SettingsUi::OnPrivacyButtonClicked);
  restoreButton->onClick.Add(this, &SettingsUi::OnRestoreButtonClicked);
  // Close, delete and connect are tasks, and a click handler cannot await, so each lambda starts
  // its task and lets it run on.
  closeButton->onClick.Add(this, [this] { Detach(OnClose()); });
  deleteAccountButton->onClick.Add(this, [this] { Detach(OnDelete()); });
  connectButton->onClick.Add(this, [this] { Detach(OnConnect()); });
  changeLangButton->onClick.Add(this, &SettingsUi::OnChangeLanguage);
  faqButton->onClick.Add(this, &SettingsUi::OnFAQButtonClicked);
  liveChatButton->onClick.Add(this, &SettingsUi::OnLiveChatButtonClicked);
}

void SettingsUi::SetUp() {
  musicButton->SetState(G::settingsService->IsMusicEnabled());
  soundButton->SetState(G::settingsService->IsSoundEnabled());

  txtSetingsTitle->SetCopyKey("Popup_Settings_Title");
  txtMusicOn->SetCopyKey("Popup_Settings_Music_On");
  txtMusicOff->SetCopyKey("Popup_Settings_Music_Off");
  txtSoundOn->SetCopyKey("Popup_Settings_Sound_On");
  txtSoundOff->SetCopyKey("Popup_Settings_Sound_Off");
  faqButton->txt->SetCopyKey("Popup_Settings_FAQ_Title");
  liveChatButton->txt->SetCopyKey("Popup_Settings_Support_Title");
  privacyButton->txt->SetCopyKey("Popup_Settings_Button_Privacy");
  restoreButton->txt->SetCopyKey("Popup_Settings_Button_RestorePurchase");
  changeLangButton->txt->SetCopyKey("Popup_Settings_ChooseLanguage_Title");
  deleteAccountButton->txt->SetCopyKey("Popup_Settings_Button_DeleteAcc");

  ShowPlayerId();

  imgButtonConnectBG->sprite = G::asset->GetSprite("ui_common_button_blue_ad");
  imgIconConnect->sprite = G::asset->GetSprite("ui_common_icon_google");
  RefreshConnectButton();

  // In the spa event's lobby state all three backgrounds take the event's sprites. In any other
  // state the remembered defaults are written back, so a window that was set up during the event
  // loses that art at the next SetUp.
  const bool eventSpa = G::lobbyUI->currState == LobbyState::TimeLimitedSpa;
  innerBgImg->sprite = eventSpa ? G::asset->GetWorldSprite("TLS_popup_bg_inner") : innerBgSpriteDefault;
  outerBgImg->sprite = eventSpa ? G::asset->GetWorldSprite("TLS_popup_bg_outer") : outerBgSpriteDefault;
  titleBgImg->sprite = eventSpa ? G::asset->GetWorldSprite("TLS_popup_title") : titleBgSpriteDefault;
}

// What a player reads out to support: who they are, the configuration they were sent and the build they play.
// Signing in with the games service makes its account the player's, so the line is written again once the game has
// changed over to it.
void SettingsUi::ShowPlayerId() {
  const std::string userId = G::gameSupport->socialHandler->GetNakamaId();
  // The translated text takes the id in its placeholder, then the configuration id and the build
  // are appended. If the text gives "ID abc", the configuration is 7 and the build is 1.2, the
  // line reads "ID abc:7:v1.2".
  const std::string playerId = Format(Zoq::Copy()->GetCopy("Popup_Settings_Button_PlayerID"), userId);
  txtPlayerId->SetText(fmt::format("{}:{}:v{}", playerId, G::gameConfig->configId, GameVersion::bundleVersion));
}

void SettingsUi::RefreshConnectButton() {
  // The label follows the native wrapper's own state, not G::platformServiceSignedIn, so this has
  // to be called again after each sign-in or sign-out made here.
  const bool signedIn = G::gameSupport->nativeWrapper->IsPlatformServiceSignedIn();
  connectButton->txt->SetCopyKey(signedIn ? "Popup_Settings_Button_DisconnectAcc"
                                          : "Popup_Settings_Button_SignIn_Google");
}

void SettingsUi::OnMusicButtonClicked() {
  // The toggle answers with the new state, and that one value goes to both the mixer and the
  // button, so what is heard and what is shown stay in step.
  const bool on = G::settingsService->ToggleMusic();
  G::gameSettings->SetMusicMixer(on);
  musicButton->SetState(on);
}

void SettingsUi::OnSoundButtonClicked() {
  const bool on = G::settingsService->ToggleSound();
  G::gameSettings->SetSoundMixer(on);
  soundButton->SetState(on);
}

// The switches are kept when the window closes, not only at the next autosave, so that a game closed
// right after still has them.
Task<bool> SettingsUi::Hide() {
  // The base class hides the window first. If it answers false, nothing is saved and the caller
  // gets the same false.
  const bool hidden = co_await UIPopup::Hide();
  if (hidden) G::Save(false);
  co_return hidden;
}

void SettingsUi::OnPrivacyButtonClicked() { G::gameSupport->adsHandler->ShowPrivacySettings(); }

// Purchases are restored by the store on its own; the button stays for players who look for it.
void SettingsUi::OnRestoreButtonClicked() {}

void SettingsUi::OnFAQButtonClicked() { G::gameSupport->shareHandler->ShowSupportFAQs(); }

void SettingsUi::OnLiveChatButtonClicked() { G::gameSupport->shareHandler->ShowSupportConversations(); }

void SettingsUi::OnChangeLanguage() {
  // The close is started but not awaited, so the language chooser opens without waiting for this
  // window to be gone.
  Detach(OnClose());
  const auto chooser = G::uiRoot->ChooseLanguagePopup.GetWindow();
  chooser->SetUp();
  Detach(chooser->Show());
}

// OnCreated wires no button to this handler; it is registered by REGISTER_CALL instead.
void SettingsUi::OnSupportButtonClicked() {
  const auto support = G::uiRoot->Support.GetWindow();
  support->Setup();
  Detach(support->Show());
}

Task<> SettingsUi::OnClose() {
  // Awaiting OnClose does not mean the window is hidden: Hide is detached, and this task ends
  // without waiting for it.
  Detach(Hide());
  co_return;
}

Task<> SettingsUi::OnDelete() {
  // Nothing is deleted here; the tap only opens the generic popup in its account deletion state.
  G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::DeleteAccount);
  co_return;
}

Task<> SettingsUi::OnConnect() {
  // Input is blocked under one name and must be released under the same name on both ways out. The
  // early returns inside the linking task come back here too, and an exception releases the block
  // before it goes on, as otherwise the lobby would stay unresponsive.
  F::BlockInput(true, true, "OnConnect");
  try {
    co_await LinkGamesServiceAccount();
  } catch (...) {
    F::BlockInput(false, false, "OnConnect");
    throw;
  }
  F::BlockInput(false, false, "OnConnect");
}

Task<> SettingsUi::LinkGamesServiceAccount() {
  NativeWrapper& native = *G::gameSupport->nativeWrapper;
  // The button reads as disconnect while signed in, so the same tap then opens the disconnect
  // popup and no sign-in is started.
  if (native.IsPlatformServiceSignedIn()) {
    G::uiRoot->OpenGenericPopup()->SetState(GenericPopup::GenericPopupState::DisconnectAccount);
    co_return;
  }
  native.SignInToPlatformService(false);
  // The result arrives through two globals: the wait ends once processing is false, and the
  // signed-in flag then tells how it went. Without a sign-in the flow stops here, with the button
  // and the account untouched.
  co_await Until([] { return !G::platformServiceProcessing; });
  if (!G::platformServiceSignedIn) co_return;

  RefreshConnectButton();
  SocialHandler& social = *G::gameSupport->socialHandler;
  const CloudSaveHandler& cloud = *social.cloudSaveHandler;
  // The snapshot is taken before the reconnect, so it describes this device's progress as it stood
  // under the previous session.
  const CloudSaveSnapshot local = cloud.CreateCloudSaveSnapshot(*G::gameSupport->trackingHandler->trackingData);
  const RequestHandlePtr handle = RequestHandle::New();
  co_await social.ReconnectWithPlatformService(handle, G::platformServiceId);
  ShowPlayerId();
  const AccountUserData account = co_await social.AccountGet(handle);
  // The lookup starts out as Failed, so an account that could not be fetched ends in GiveUpSignIn.
  // Starting from NotFound would let local progress be saved over an account nobody had managed to
  // read.
  CloudSaveLookup server{CloudSaveLookup::Outcome::Failed};
  if (account.nk) server = co_await cloud.LookUpCloudSave(handle, account.Metadata());
  switch (server.outcome) {
    case CloudSaveLookup::Outcome::NotFound:
      // Only a server that answered "none" lets this device's progress become the account's.
      social.SavePlatformId(G::platformServiceId);
      G::Save(true);
      break;
    case CloudSaveLookup::Outcome::Found:
      // Both sides go to the load popup, and the platform id is not saved in this branch as it is
      // when no save was found.
      G::uiRoot->OpenLoadDataPopup(local, server.snapshot, server.data);
      Detach(OnClose());
      break;
    case CloudSaveLookup::Outcome::Failed: GiveUpSignIn(); break;
  }
}

// The account may hold a save that could not be read, so neither side replaces the other; the player hears why, and
// is signed out of the games service so that they may sign in again.
void SettingsUi::GiveUpSignIn() {
  // The sign-out comes before the refresh because the button's label is read from the wrapper. The
  // global flag is cleared by hand so that it agrees.
  G::gameSupport->nativeWrapper->SignOutPlatformService();
  G::platformServiceSignedIn = false;
  RefreshConnectButton();
  F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy("Popup_CloudSave_CheckFailed"), kSignInFailedAlertSeconds);
}
