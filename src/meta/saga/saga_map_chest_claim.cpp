/*
 * Fills the chest claim window, lets the player skip its animation, and sends the rewards off when
 * it closes. Fill can run while the window is hidden; SetUp calls it and then leaves SetChestType
 * waiting for the animator to become active. ShowRewards keeps the reward records and the home
 * decoration views, and OnClose depends on both for its flights. The same window serves ordinary
 * and time-limited spa chests, so Fill sets the sprites and the grand prize flag on each call.
 */
#include "meta/saga/saga_map_chest_claim.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/currency_type.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "services/ads/interstitial_ad_handler.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapChestClaim, UIPopup);

namespace {

bool IsHomeDecor(CurrencyType type) { return type == CurrencyType::Stars || type == CurrencyType::Furniture; }

}  // namespace

void SagaMapChestClaim::OnCreated() {
  skipAnim->onClick.Add(this, &SagaMapChestClaim::OnSkip);
  claimButton->onClick.Add(this, [this] { Detach(OnClose()); });
}

// Listed from its first showing until it is gone, so that a tutorial can wait for it to open and to close.
void SagaMapChestClaim::OnEnabled() {
  UIPopup::OnEnabled();
  // The exchange makes registration happen once, however often the window is hidden and shown
  // again.
  if (!std::exchange(registered, true)) G::tutorialAgentRegistry->Register(Ref<Object>(this));
}

void SagaMapChestClaim::OnDestroyed() {
  // The registry is checked because it may already be gone when the window is destroyed.
  if (registered && G::tutorialAgentRegistry) G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
}

Task<> SagaMapChestClaim::SetUp(std::vector<CurrencyDisplayData> currencies, bool isTLS) {
  // Detached because SetChestType waits for the window to show; a caller that awaited SetUp before
  // showing it would otherwise wait forever.
  Detach(SetChestType(Fill(currencies, isTLS)));
  co_return;
}

int SagaMapChestClaim::Fill(const std::vector<CurrencyDisplayData>& currencies, bool isTLS) {
  TrySetCopyKey(txtTitle, "Popup_Chest_Title");
  TrySetCopyKey(txtDesc, "Popup_Chest_Ribbon");
  TrySetCopyKey(claimButton->txt, "Popup_Chest_Button_Claim");

  int chestType = 0;
  if (isTLS) {
    const auto row = G::dbService->GetTLSLevelDB(G::userData->timeLimitedSpaData.currentLevel - 2);
    // Without a row for the level the look falls back to 0, which also picks the sprite names
    // below.
    chestType = row ? row->chestType : 0;
    const auto world = [chestType](const char* name) {
      return G::asset->GetWorldSprite(fmt::format(fmt::runtime(name), chestType));
    };
    TrySetSprite(Ref<Image>(imgChestClosed), world("TLS_saga_closed_chest_{}"));
    TrySetSprite(Ref<Image>(imgChestOpen), world("TLS_saga_opened_chest_{}"));
    TrySetSprite(Ref<Image>(imgChestBottom), world("TLS_saga_chest_open_base_{}"));
    TrySetSprite(Ref<Image>(imgChestTop), world("TLS_saga_chest_open_lid_{}"));
    isTLSGrandPrize = G::timeLimitedSpaManager->AllLevelCleared();
  } else {
    TrySetSprite(Ref<Image>(imgChestClosed), G::asset->GetSprite("saga-chest-closed"));
    TrySetSprite(Ref<Image>(imgChestOpen), G::asset->GetSprite("saga-chest-open"));
    TrySetSprite(Ref<Image>(imgChestBottom), G::asset->GetSprite("SagaChest_Open_Base"));
    TrySetSprite(Ref<Image>(imgChestTop), G::asset->GetSprite("SagaChest_Open_Lid"));
    // Reset here, since a reused window could keep the flag from an earlier time-limited chest and
    // play the wrong sound.
    isTLSGrandPrize = false;
  }
  TrySetActive(rootGrandPrize, isTLSGrandPrize);
  ShowRewards(currencies);
  return chestType;
}

BranchOpening SagaMapChestClaim::HowItOpens() const {
  const Ref<Image> open = imgChestOpen;
  if (!open) return {};
  // Names the parent of the open chest's image, as that is the object shown later. Without the
  // optional image there is nothing to name.
  return {.shownLater = {open->Owner()->Parent()}};
}

void SagaMapChestClaim::ShowRewards(const std::vector<CurrencyDisplayData>& currencies) {
  rewardsData = currencies;
  for (const auto& container : {rewardContainer, rewardFurnitureContainer}) {
    // Walks a copy of the children, because taking a child off its parent changes the list being
    // walked.
    for (const auto& child : std::vector(container->Children())) {
      child->SetParent(nullptr, false);
      Destroy(child);
    }
  }
  // These views belonged to the rewards just destroyed, so they are dropped before new ones are
  // collected.
  homeDecorRewardViews.clear();
  getAnyFurniture = false;
  for (const auto& record : currencies) {
    const bool furniture = record.Currency.type == CurrencyType::Furniture;
    getAnyFurniture |= furniture;
    const auto view = LoadDisplay(furniture ? rewardFurnitureContainer : rewardContainer,
                                  SetCurrencyDisplayShape(record), true, true);
    // Stars and furniture are both kept here, but OnClose flies only the furniture views itself.
    if (view && IsHomeDecor(view->currency.type)) homeDecorRewardViews.push_back(view);
  }
  rootRewardFurnitureContainer->SetActive(getAnyFurniture);
}

// The set-up may come while the window is still hidden, and a hidden animator takes no parameters.
Task<> SagaMapChestClaim::SetChestType(int chestType) {
  const Ref<Animator> chest = animator;
  // The wait also ends if there is no animator, so the task cannot hang on a missing one.
  co_await Until([chest] { return !chest || chest->Owner()->ActiveInHierarchy(); });
  TrySetInteger(chest, "ChestType", chestType);
}

CurrencyDisplayData SagaMapChestClaim::SetCurrencyDisplayShape(const CurrencyDisplayData& displayData) {
  // Copies the record's style so that only the shape is replaced; the currency and display type
  // carry over unchanged.
  CurrencyDisplayStyle style = displayData;
  style.displayShape = displayData.Currency.type == CurrencyType::Furniture ? CurrencyDisplayShape::ChestClaimFurniture
                                                                            : CurrencyDisplayShape::ChestClaimItem;
  return CurrencyDisplayData::AsCurrency(displayData.Currency, style, displayData.displayType);
}

void SagaMapChestClaim::OnSkip() { TrySetTrigger(animator, Skip); }

void SagaMapChestClaim::PlaySfx() {
  G::audioPlayer->PlayClip(isTLSGrandPrize ? AudioType::open_spa_map : AudioType::get_reward);
}

void SagaMapChestClaim::BeforeClose() {
  G::interstitialAdHandler->TryStartInterstitialFlow("OpenSagaMapChest", [] {});
}

Task<> SagaMapChestClaim::OnClose() {
  BeforeClose();
  const size_t count = homeDecorRewardViews.size();
  // Furniture stays on screen while the window closes, and flies to its button.
  for (const auto& view : homeDecorRewardViews) {
    // Moved out to the canvas before Hide starts, or the furniture would disappear with the
    // window.
    if (view && view->currency.type == CurrencyType::Furniture) view->Owner()->SetParent(G::canvas->Owner(), true);
  }
  // Not awaited, so the flights below start while the window is still closing.
  Detach(Hide());

  std::vector<PlayerCurrency> rewards;
  bool counted = false;
  for (const auto& record : rewardsData) {
    rewards.push_back(record.Currency);
    counted |= record.Currency.type == CurrencyType::Coins || record.Currency.type == CurrencyType::Gems;
  }
  F::AnimateCurrencies(rewards, true, false, [] {
    G::lobbyQueue->spawnCoinParticle = false;
    G::lobbyQueue->spawnGemParticle = false;
  });
  // Played once for the whole claim, however many coin or gem rewards it holds.
  if (counted) G::audioPlayer->PlayClip(AudioType::gem_counting);

  if (count > 0) {
    // Stays null outside the lobby or without its home decoration HUD; the furniture is then
    // destroyed instead of flown.
    const Ref<SceneObject> target =
        G::lobbyUI && G::lobbyUI->homeDecorHUD ? G::lobbyUI->homeDecorHUD->Owner() : nullptr;
    float delay = 0;
    for (size_t i = 0; i < count; ++i) {
      const auto view = homeDecorRewardViews[i];
      // Skipped views do not advance the delay, so stars among the rewards leave no gap between
      // furniture flights.
      if (!view || view->currency.type != CurrencyType::Furniture) continue;
      const Ref<SceneObject> item = view->Owner();
      if (target) {
        Tweens::Move(item, target->Position(), kFurnitureFlight)
            .SetDelay(delay)
            .SetEase(Ease::InOutQuad)
            .OnComplete([item] { Destroy(item); });
      } else {
        Destroy(item);
      }
      Tweens::Scale(item, 0.5f, kFurnitureShrink).SetDelay(delay + kFurnitureShrink);
      // Three pieces leave at 0, 0.2 and 0.4 seconds. The first shrinks from 0.5 to 1.0 seconds
      // and lands at 1.5, when its flight destroys it.
      delay += kFurnitureStagger;
    }
  }
  if (G::lobbyUI) G::lobbyUI->CheckTapToPlayReminder();
  co_return;
}

bool SagaMapChestClaim::IsOpen(const std::string& address) const {
  // A matching address is not enough: the window stays registered while hidden, so its own active
  // state decides.
  return address == windowAddress && Owner()->ActiveSelf();
}

void SagaMapChestClaim::OnAnimationEvent(const AnimationEvent& event) {
  // The sound is timed by an event in the animation clip, whose name must match this string; other
  // events are ignored.
  if (event.name == "PlaySfx") PlaySfx();
}
