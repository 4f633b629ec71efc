/*
 * Shows progress towards opening the home and takes the payment for it. Setup chooses between two
 * layouts by comparing the player's stars with the real price, while the figures on display are
 * scaled to a smaller visible price. OnBtnBuyClicked checks the balance again, then either sends
 * the player to a level or withdraws the stars, records the unlock and loads the room.
 */
#include "meta/home_decor/ui/home_decor_unlock_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_batch.h"
#include "engine/core/class_registry.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "services/tracking/tracking_handler.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/special_particle_type.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(HomeDecorUnlockPopup, UIPopup);

namespace {

constexpr char kAddress[] = "ui/home_decor_unlock_ui";
constexpr float kStarFlightSpeed = 1400;

const HomeDecorConfig& Config() { return G::gameConfig->homeDecorConfig; }
int64_t Stars() { return G::playerCurrencyService->GetCount(CurrencyType::Stars); }
std::string Copy(std::string_view key) { return Zoq::Copy()->GetCopy(key); }

}  // namespace

// Subtracts the gap between the two prices and stops at zero. With a real price of 10 and a
// visible one of 6, 7 stars show as 3, 10 show as 6, and 4 or fewer show as 0.
int64_t HomeDecorUnlockPopup::ShownStars(int64_t stars) {
  return std::max<int64_t>(0, stars - (Config().minStarToUnlock - Config().minStarVisuallyToUnlock));
}

void HomeDecorUnlockPopup::Setup() {
  G::tutorialAgentRegistry->Register(this);
  btnBuy->onClick.Clear();
  btnBuy->onClick.Add(this, &HomeDecorUnlockPopup::OnBtnBuyClicked);
  btnClose->onClick.Clear();
  btnClose->onClick.Add(this, &HomeDecorUnlockPopup::OnBtnCloseClicked);
  const int64_t stars = Stars();
  const bool isShort = stars < Config().minStarToUnlock;
  txtTitle->SetText(Copy("Popup_Meta_Title_Locked"));
  if (isShort) {
    // Counts against the real price. With prices of 10 and 6, 7 stars leave 3 missing, which
    // agrees with the 3/6 on the bar.
    txtDesc->SetText(CopyUtil::Format(Copy("Popup_Meta_Desc_Locked"), "0", Config().minStarToUnlock - stars));
    btnBuy->txt->SetText(Copy("Popup_Meta_Locked_Button"));
  } else {
    txtDesc->SetText(Copy("Popup_Meta_Desc_Unlocked"));
    btnBuy->txt->SetText(CopyUtil::Format(Copy("Popup_Meta_Buy_Button"), "0", Config().minStarVisuallyToUnlock));
  }
  progressBar->Owner()->SetActive(isShort);
  if (isShort) {
    const int64_t shown = ShownStars(stars);
    textProgress->SetText(fmt::format("{}/{}", shown, Config().minStarVisuallyToUnlock));
    // Both sides are cast because integer division would give 0 until the bar was full.
    progressBar->SetValue(static_cast<float>(shown) / static_cast<float>(Config().minStarVisuallyToUnlock));
  }
  // The callback ignores the value it is handed and reads the balance again, so the label always
  // goes through ShownStars.
  G::currencyTweens->Watch(CurrencyType::Stars, this, [this](int64_t) { RenderStars(); });
  // With enough stars the close button goes and the hand appears, leaving the purchase as the step
  // on offer.
  btnClose->Owner()->Parent()->SetActive(isShort);
  handObject->SetActive(!isShort);
}

Task<bool> HomeDecorUnlockPopup::Show() {
  // Taps are held back while the popup opens. The same name is passed to block and to release, and
  // the release comes whatever Show returns.
  F::BlockInput(true, false, "Show");
  const bool shown = co_await UIPopup::Show();
  F::BlockInput(false, false, "Show");
  co_return shown;
}

void HomeDecorUnlockPopup::RenderStars() {
  const std::string text = std::to_string(ShownStars(Stars()));
  if (txtStars->GetText() != text) txtStars->SetText(text);
}

Task<> HomeDecorUnlockPopup::OnBtnBuyClicked() {
  handObject->SetActive(false);
  // Checked afresh, since the balance may have changed after Setup chose the button's text.
  if (Stars() < Config().minStarToUnlock) {
    co_await Hide();
    if (G::lobbyUI) G::lobbyUI->OnPlayButtonPressed();
    G::gameSupport->trackingHandler->TrackHomeDecorUiPressed("play_level");
    co_return;
  }
  {
    // The stars and the unlock reach the disk in one write: a kill neither takes the stars for nothing nor opens
    // the home for free.
    const SaveBatch batch;
    // Takes the real price, not the visible one. A refusal leaves before input is blocked, so
    // there is nothing to release on that path.
    if (!G::playerCurrencyService->TryWithdraw(
            {CurrencyOperationContext::HouseBuy(), PlayerCurrency::Stars(Config().minStarToUnlock)})) {
      co_return;
    }
    F::BlockInput(true, false, "OnBtnBuyClicked");
    HomeDecorManager::Data().unlocked = true;
  }
  // Outside the batch's scope, so the save is not held open during the delay below. The number of
  // stars in flight is the visible price, matching what the button said.
  G::uiRoot->UIAnimationView.GetWindow()->SpawnSpecialParticles(
      SpecialParticleType::HomeDecorStars, Config().minStarVisuallyToUnlock, txtStars->Owner()->Parent()->Position(),
      btnBuy->Owner()->Position(), btnBuy->Owner(), kStarFlightSpeed);
  co_await Delay(1);
  const HouseInfoData room = HomeDecorManager::Data().lastUnlockedHouseInfo;
  // The popup hides when the loader calls back. It may be gone by then, so the reference is tested
  // first.
  Detach(G::sceneLoader->LoadHomeDecor(room, [popup = Ref(this)] {
    if (popup) Detach(popup->Hide());
  }));
  F::BlockInput(false, false, "OnBtnBuyClicked");
}

void HomeDecorUnlockPopup::OnBtnCloseClicked() { Detach(Hide()); }

bool HomeDecorUnlockPopup::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

bool HomeDecorUnlockPopup::IsOpen(const std::string& address) const {
  return address == kAddress && Owner()->ActiveInHierarchy();
}

Task<Ref<SceneObject>> HomeDecorUnlockPopup::GetTarget(std::string address) {
  if (address == std::string(kAddress) + "/buy") co_return btnBuy->Owner()->Parent();
  co_return nullptr;
}
