/*
 * Draws the lobby's home button from the star balance, the unlock and a running download, and
 * routes its click. Setup or SetupForWinScreen decides what is visible; the TryAnimate methods
 * then raise the counts with a press. The teaser bar draws from cacheCurrentStarsCount and not
 * from the live balance, so it can rest at an old value until an animation moves it. Announcements
 * share one tooltip root through Announce, and DoTick polls the download to restore the normal
 * look when it ends.
 */
#include "meta/home_decor/home_decor_lobby_hud.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "assets/bundle_download_manager.h"
#include "assets/download_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/popup_auto_surface_manager.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorLobbyHUD, UIView);

namespace {

// Counted from the end of the view's Show to the start of its Hide.
constexpr float kAnnouncementSeconds = 2.5f;
constexpr float kStarFlightWait = 1.75f;
constexpr float kTeaserFillSeconds = 0.5f;

const HomeDecorConfig& Config() { return G::gameConfig->homeDecorConfig; }
int64_t Stars() { return G::playerCurrencyService->GetCount(CurrencyType::Stars); }
bool Unlocked() { return HomeDecorManager::Data().unlocked; }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

bool HomeDecorLobbyHUD::ApplyVisibility(bool teaserRequired) {
  const int64_t stars = Stars();
  const int unlock = Config().minStarToUnlock;
  bool shown = true;
  // With 20 stars to unlock and 5 of them visible, 14 stars leave 6 to go and hide the button,
  // while 15 leave 5 and let it through. From 15 to 19 the lobby also wants the teaser tutorial on
  // record; at 20 it no longer matters.
  if (!Unlocked() && unlock - stars > Config().minStarVisuallyToUnlock) {
    shown = false;
  } else if (!Unlocked() && stars < unlock && teaserRequired) {
    shown = G::userData->Tutorial.HasTutorial(TutorialType::HomeDecorTeaser, false);
  }
  Owner()->SetActive(shown);
  return shown;
}

void HomeDecorLobbyHUD::Setup() {
  if (!ApplyVisibility(true)) return;
  // A snapshot that OnClicked and DoTick go by until the download ends, so the click and the look
  // agree.
  isDownloading = G::homeDecorManager->IsDownloading();
  downloadIndicator->SetActive(isDownloading);
  normalVisual->SetActive(!isDownloading);
  downloadBar->fillAmount = 0;
  RefreshStarText();
  // Setup can run again on the same button, and without the clear each run would add another
  // handler.
  button->onClick.Clear();
  button->onClick.Add(this, &HomeDecorLobbyHUD::OnClicked);
  rootProgressBar->SetActive(!Unlocked());
  rootTextStars->SetActive(Unlocked());
  if (!Unlocked()) {
    // Only the first call takes the balance. Later ones keep the old count, so stars won since can
    // still be animated from where the bar stood.
    if (!std::exchange(cacheInited, true)) cacheCurrentStarsCount = Stars();
    RefreshTeaserProgress(false);
  }
  // An announcement in progress is left alone, because Announce closes its own view and the shared
  // root when it finishes.
  if (!isShowingTooltip) {
    for (const auto& part :
         {rootTooltip, rootNewDecor->Owner(), rootLoading->Owner(), rootReminder->Owner(), rootNewRoom->Owner()}) {
      part->SetActive(false);
    }
  }
  txtReminder->SetText(CopyUtil::Format(Copy("Popup_Meta_Teaser_Desc"), "0", Config().reminderStarDifferential));
  txtLoading->SetText(Copy("HUD_Asset_Download"));
  txtNewRoom->SetText(Copy("HUD_Meta_Home_room_unlocked_Title"));
  RefreshNotification();
}

void HomeDecorLobbyHUD::SetupForWinScreen() {
  if (!ApplyVisibility(false)) return;
  // Ends inactive even when the button is allowed to show. The TryAnimate methods do nothing until
  // it is activated.
  Owner()->SetActive(false);
  normalVisual->SetActive(true);
  // One below the balance, so that Press can later raise the text to the real count.
  txtStars->SetText(std::to_string(Stars() - 1));
  button->onClick.Clear();
  rootProgressBar->SetActive(!Unlocked());
  rootTextStars->SetActive(Unlocked());
  if (!Unlocked()) {
    if (!std::exchange(cacheInited, true)) cacheCurrentStarsCount = Stars() - 1;
    RefreshTeaserProgress(false);
  }
}

void HomeDecorLobbyHUD::RefreshStarText() { txtStars->SetText(std::to_string(Stars())); }

void HomeDecorLobbyHUD::RefreshTeaserProgress(bool animate) {
  const int visible = Config().minStarVisuallyToUnlock;
  // Counts only the last visible stretch: with 20 to unlock and 5 visible, 17 stars give 17 - 15 =
  // 2, so the text is 2/5 and the fill 0.4. Fewer than 15 stars stay at 0.
  const int64_t progress = std::max<int64_t>(0, cacheCurrentStarsCount - (Config().minStarToUnlock - visible));
  // A visible stretch of zero would divide by zero, so the bar counts as full.
  const float fill = visible > 0 ? static_cast<float>(progress) / static_cast<float>(visible) : 1.0f;
  if (animate) {
    Tweens::Fill(imgProgressBar, fill, kTeaserFillSeconds);
  } else {
    imgProgressBar->fillAmount = fill;
  }
  textFeatureUnlockProgress->SetText(fmt::format("{}/{}", progress, visible));
}

void HomeDecorLobbyHUD::ForceRefreshTeaserProgress() {
  cacheCurrentStarsCount = Stars();
  cacheInited = true;
  if (!Unlocked()) RefreshTeaserProgress(false);
}

void HomeDecorLobbyHUD::RefreshNotification() {
  rootNotif->SetActive(G::homeDecorManager->shouldShowReminderNotifOnSagaHUD && Unlocked());
}

// The numbers change between the two triggers, while the button is down. The animator is optional
// and is read again after the delay.
Task<> HomeDecorLobbyHUD::Press() {
  if (const auto anim = uiAnim) anim->SetTrigger("PressDown");
  co_await Delay(0.1f, DestroyToken());
  RefreshStarText();
  if (const auto anim = uiAnim) anim->SetTrigger("PressUp");
  if (!Unlocked()) RefreshTeaserProgress(true);
}

void HomeDecorLobbyHUD::TryAnimateProgress() {
  if (!Owner()->ActiveInHierarchy() || !G::homeDecorManager->ShouldShowVictoryStar()) return;
  cacheCurrentStarsCount = Stars();
  cacheInited = true;
  Detach(Press());
}

Task<> HomeDecorLobbyHUD::TryAnimateReceiveStar(int amount) {
  if (!Owner()->ActiveInHierarchy() || !G::homeDecorManager->ShouldShowVictoryStar()) co_return;
  // The cache moves ahead of the flight, but the bar is not redrawn until Press, after the wait.
  cacheCurrentStarsCount = Stars();
  cacheInited = true;
  G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(SpecialParticleType::HomeDecorStars, amount, Vec3(0),
                                                                Owner()->Position(), Owner());
  co_await Delay(kStarFlightWait, DestroyToken());
  co_await Press();
}

void HomeDecorLobbyHUD::OnClicked() {
  // The download is checked first, so that neither the unlock popup nor the home opens while
  // content is still coming.
  if (isDownloading) {
    Detach(ShowDownloadingTooltip());
    return;
  }
  if (!Unlocked()) {
    G::uiRoot->ShowHomeDecorUnlockPopup();
    // Under a running tutorial this opening counts as the reminder popup, so that it is recorded
    // as already surfaced.
    if (G::tutorialService->IsRunning()) {
      G::popupAutoSurfaceManager->SetPopupAsShown(AutoSurfacingPopupType::HomeDecorReminder);
    }
    return;
  }
  Detach(G::sceneLoader->LoadHomeDecor(HomeDecorManager::Data().lastUnlockedHouseInfo));
  // Leaving from the time-limited spa also puts back the ordinary customer table and flags, and
  // notes the return for the popups that surface by themselves.
  if (G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa) {
    if (G::levelDataStorage) G::levelDataStorage->isTLSSaga = false;
    G::dbService->RevertTLSCustomerDB();
    G::popupAutoSurfaceManager->SetTriggerAutoSurface(AutoSurfaceSource::BackFromTLS);
    G::audioPlayer->SetLobbyBgm(false);
    G::audioPlayer->StopLobbyBgm();
  }
}

Task<> HomeDecorLobbyHUD::Announce(Ref<UIView> view, bool force) {
  // Stays set until the view has closed; Setup reads it to avoid switching the view off midway.
  // The root is activated before Show because the views appear under it.
  isShowingTooltip = true;
  rootTooltip->SetActive(true);
  co_await view->Show();
  co_await Delay(kAnnouncementSeconds, DestroyToken());
  co_await view->Hide(force, true);
  rootTooltip->SetActive(false);
  isShowingTooltip = false;
}

Task<> HomeDecorLobbyHUD::ShowDownloadingTooltip() {
  const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(Zoq::Download()->headerDataForHomeDecor);
  // Before any progress is known the text starts at 0%; DoTick then keeps it current.
  txtLoadingValue->SetText(progress ? progress->downloadProgressStr : "0%");
  co_await Announce(rootLoading, true);
}

Task<> HomeDecorLobbyHUD::ShowReminderTooltip(bool delayParticles) {
  if (isDownloading) co_return;
  if (delayParticles) co_await Delay(1, DestroyToken());
  co_await Announce(rootReminder, false);
}

Task<> HomeDecorLobbyHUD::ShowFurnitureUnlocked(std::vector<HomeDecorFurnitureDB> furniture) {
  if (isDownloading) co_return;
  for (const auto& icon : imgDecors) icon->Owner()->SetActive(false);
  size_t shown = 0;
  // Stops at whichever runs out first, pieces or icons. With 5 pieces and 3 icons, 3 pictures show
  // while the text still says 5.
  for (; shown < furniture.size() && shown < imgDecors.size(); ++shown) {
    imgDecors[shown]->sprite = G::asset->GetSpriteHomeDecorFurnitureIcon(furniture[shown].furnitureId, true);
    imgDecors[shown]->Owner()->SetActive(true);
  }
  if (shown == 0) co_return;
  txtUnlocked->SetText(CopyUtil::Format(Copy("HUD_Meta_Unlocked_Furniture"), "0", furniture.size()));
  co_await Announce(rootNewDecor, true);
  co_await Delay(0.5f, DestroyToken());
}

Task<> HomeDecorLobbyHUD::ShowNewRoomArrivedTooltip() { co_await Announce(rootNewRoom, false); }

void HomeDecorLobbyHUD::DoTick() {
  // After the download ends this costs one test per tick, until a Setup finds another download
  // running.
  if (!isDownloading) return;
  const auto& header = Zoq::Download()->headerDataForHomeDecor;
  if (header && G::bundleDownloadManager->IsDownloading(header)) {
    if (const auto progress = G::bundleDownloadManager->GetBundleDownloadProgress(header)) {
      downloadBar->fillAmount =
          progress->totalSizeToDownload > 0
              ? static_cast<float>(progress->downloaded) / static_cast<float>(progress->totalSizeToDownload)
              : 0;
      txtLoadingValue->SetText(progress->downloadProgressStr);
    }
    return;
  }
  // Reached once, when the download no longer runs, whether it succeeded or not; clearing the flag
  // makes clicks work normally again.
  rootProgressBar->SetActive(!Unlocked());
  isDownloading = false;
  downloadIndicator->SetActive(false);
  normalVisual->SetActive(true);
}
