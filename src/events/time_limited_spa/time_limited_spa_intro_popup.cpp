/*
 * Dresses one popup for four states of the event and lets its buttons act on the state that was
 * last set up. Setup therefore has to come before a click: it stores currentState and, for an
 * ended event, the conversion rewards that are shown later. Confirm and close part ways in the
 * first two states, but for an ended event both hide the popup, show the rewards and then leave
 * the event, so closing skips none of it.
 */
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_conversion_claim_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/time_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TimeLimitedSpaIntroPopup, UIPopup);

namespace {

std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

TimeLimitedSpaManager& EventSpa() { return *G::timeLimitedSpaManager; }

// A picture the theme lacks leaves its image hidden.
void ShowOrHide(const OptionalRef<Image>& image, const Ref<Sprite>& sprite) {
  if (!image) return;
  if (sprite) image->sprite = sprite;
  image->Owner()->SetActive(sprite != nullptr);
}

// Unlike ShowOrHide, this leaves the image's active state alone, whether or not there is a picture
// for it.
void KeepOrSet(const OptionalRef<Image>& image, const char* name) {
  if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
}

}  // namespace

void TimeLimitedSpaIntroPopup::OnCreated() {
  // The handlers are tasks, which a click callback can't await, so each is detached to run on by
  // itself.
  btnConfirm->onClick.Add(this, [this] { Detach(OnBtnConfirmClicked()); });
  if (btnClose) btnClose->onClick.Add(this, [this] { Detach(OnBtnCloseClicked()); });
}

void TimeLimitedSpaIntroPopup::Setup(State state) {
  currentState = state;
  // Completed and Ended share the ending layout. The other two states show the character, reward
  // and props instead.
  const bool ending = state == State::Completed || state == State::Ended;
  TrySetActive(rootEnding, ending);
  for (const auto& root : {rootCharacter, rootReward, rootProps}) TrySetActive(root, !ending);
  const std::string bundleId = EventSpa().currentEventBundleId();
  // The event's bundle id is part of the title and description keys, so each event needs its own
  // copy: an id of "Abc" gives "Popup_TLS_Abc_Title". Button and timer keys leave the id out and
  // are shared.
  const std::string prefix = "Popup_TLS_" + bundleId;
  for (const Ref<Text>& title : titleTexts) title->SetCopyKey(prefix + "_Title");

  switch (state) {
    case State::Teaser:
      // The copy's placeholder "0" takes the unlock level from the config, so the text follows a
      // change there.
      txtDesc->SetText(
          CopyUtil::Format(Copy(prefix + "_Locked_Desc"), "0", G::gameConfig->timeLimitedSpaConfig.unlockLevel));
      if (btnConfirm->txt) btnConfirm->txt->SetCopyKey("Popup_TLS_Locked_Button");
      SetupRewards();
      break;
    case State::Unlocked:
      txtDesc->SetCopyKey(prefix + "_Event_Desc");
      if (btnConfirm->txt) btnConfirm->txt->SetCopyKey("Popup_TLS_Event_Button");
      SetupRewards();
      break;
    case State::Completed:
      txtDesc->SetCopyKey(prefix + "_End_Complete_NotEnd_Desc");
      if (btnConfirm->txt) btnConfirm->txt->SetCopyKey("Popup_TLS_End_Complete_NotEnd_Button");
      break;
    case State::Ended: {
      // Kept in the field because the reward window opens after this popup has hidden. An empty
      // list picks the "None" texts here and makes ShowRewardPopup return at once.
      conversionRewards = EventSpa().GetConversionRewards(G::userData->Currencies.CoinsTLS);
      const bool rewarded = !conversionRewards.empty();
      txtDesc->SetCopyKey(prefix + (rewarded ? "_End_Complete_Desc" : "_End_Complete_None_Desc"));
      if (btnConfirm->txt)
        btnConfirm->txt->SetCopyKey(rewarded ? "Popup_TLS_End_Complete_Button" : "Popup_TLS_End_Complete_None_Button");
      // This tag stays put because UpdateTimers returns early for Ended. Without that check the
      // next frame would write a countdown over it.
      txtTimer->SetCopyKey("Popup_TLS_End_Complete_Tag_Ended");
      break;
    }
  }
  if (EventSpa().tlsSFXPopup) G::audioPlayer->PlayClip(EventSpa().tlsSFXPopup);

  KeepOrSet(imgBG, "TLS_intro");
  const auto manager = G::asset->GetPremiumManagerSprite(EventSpa().GetTLSManagerIndexFrom(bundleId), true);
  ShowOrHide(imgCharacter, manager);
  ShowOrHide(imgManager, manager);
  ShowOrHide(imgTalvenia, G::asset->GetWorldSprite("talvenia-default"));
  // A missing sprite leaves this image as the layout has it, where ShowOrHide would switch it off.
  if (const auto random = G::asset->GetSprite("ui_random_character_tls", true); random && imgRandomCharacter) {
    imgRandomCharacter->sprite = random;
  }
  ShowOrHide(imgProp1, G::asset->GetWorldSprite("TLS_intro_decor_01"));
  ShowOrHide(imgProp2, G::asset->GetWorldSprite("TLS_intro_decor_02"));
  KeepOrSet(imgTimerBg, "TLS_timer_block");
  KeepOrSet(imgTimerRope, "TLS_timer_rope");
  for (const Ref<Image>& curtain : imgCurtains) KeepOrSet(curtain, "TLS_curtain");
  // Fills in the time now, so the popup doesn't open with old text before its first OnUpdate.
  UpdateTimers();
}

// The grand prize, as the last chest's and every other chest's first containers add up.
void TimeLimitedSpaIntroPopup::SetupRewards() {
  // Old rows go first, or a second Setup would list the prize twice. The loop runs over a copy of
  // the child list, so destroying a child can't upset the iteration.
  for (const auto& child : std::vector(rewardContainer->Children())) Destroy(child);
  for (const CurrencyDisplayData& reward :
       TimeLimitedSpaManager::GetRewardDisplayData(EventSpa().GetGrandPrizeReward())) {
    LoadDisplay(rewardContainer, reward);
  }
}

void TimeLimitedSpaIntroPopup::UpdateTimers() {
  if (currentState == State::Ended) return;
  // With no event present the time left counts as zero, and the manager isn't asked for it.
  const TimeSpan left = EventSpa().timeLimitedSpaExists ? EventSpa().GetTimeRemaining() : TimeSpan{};
  txtTimer->SetText(CopyUtil::Format(Copy("Popup_TLS_Time"), "0", ToPrettySimpleTime(left)));
}

void TimeLimitedSpaIntroPopup::OnUpdate() {
  if (Owner()->ActiveInHierarchy()) UpdateTimers();
}

Task<> TimeLimitedSpaIntroPopup::OnBtnConfirmClicked() {
  switch (currentState) {
    case State::Teaser:
      co_await Hide();
      if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
      break;
    case State::Unlocked:
      co_await Hide();
      // Automatic popups are cancelled, and that is awaited, before the scene change begins, so
      // the two don't overlap.
      co_await G::popupAutoSurfaceManager->CancelAutoSurface("OnBtnConfirmClicked");
      co_await G::sceneLoader->GoToTimeLimitedSpa();
      break;
    case State::Completed: Detach(Hide()); break;
    case State::Ended:
      co_await Hide();
      // Returns after the reward window has closed, so the player has seen the rewards before the
      // event is left. Swapping the two calls would lose that order.
      co_await ShowRewardPopup();
      co_await EventSpa().ExitFromTimeLimitedSpaEvent();
      break;
  }
}

Task<> TimeLimitedSpaIntroPopup::OnBtnCloseClicked() {
  co_await Hide();
  // In the other states closing just hides the popup: no play, no scene change.
  if (currentState != State::Ended) co_return;
  co_await ShowRewardPopup();
  co_await EventSpa().ExitFromTimeLimitedSpaEvent();
}

// What the coins became was paid when the event ended; this shows it.
Task<> TimeLimitedSpaIntroPopup::ShowRewardPopup() {
  if (conversionRewards.empty()) co_return;
  const auto window = G::uiRoot->timeLimitedSpaConversionClaimPopup.GetWindow();
  // Awaited before Show, so the window has its rewards in place when it appears.
  co_await window->SetUp(TimeLimitedSpaManager::GetRewardDisplayData(conversionRewards));
  co_await window->Show();
  co_await G::uiRoot->timeLimitedSpaConversionClaimPopup.WaitForWindowClose();
  // Both flags are cleared once the window has closed. When there was nothing to show, the early
  // return leaves them as they were.
  G::lobbyQueue->spawnCoinParticle = G::lobbyQueue->spawnGemParticle = false;
}
