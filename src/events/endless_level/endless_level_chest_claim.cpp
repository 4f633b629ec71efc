/*
 * Shows the contents of an opened chest and sends them off when the player claims. SetUp chooses
 * the chest art and builds one view per reward, keeping the star and furniture views aside.
 * OnClose then moves the furniture out of the window, hides it, and starts the currency and
 * furniture animations side by side. Nothing is deposited here, so the whole path is display only.
 */
#include "events/endless_level/endless_level_chest_claim.h"

#include "app/g.h"
#include "app/main.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_view.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(EndlessLevelChestClaim, UIPopup);

namespace {

// With a spacing of 0.2 s, three pieces take off at 0, 0.2 and 0.4 s, and the last one lands at
// 0.4 + 1.5 = 1.9 s.
constexpr float kFurnitureFlightSeconds = 1.5f;
// Used both as the length of the shrinking and as the wait before it, so a change moves both. At
// 0.5 a piece shrinks from 0.5 to 1.0 s into its flight.
constexpr float kFurnitureShrinkSeconds = 0.5f;
constexpr float kFurnitureShrinkScale = 0.5f;
constexpr float kFurnitureSpacing = 0.2f;

bool IsFurniture(const CurrencyDisplayData& data) { return data.Currency.type == CurrencyType::Furniture; }

}  // namespace

void EndlessLevelChestClaim::OnCreated() {
  // Wired once at creation; SetUp leaves the handlers alone, so refilling the window does not
  // double them.
  skipAnim->onClick.Add(this, &EndlessLevelChestClaim::OnSkip);
  claimButton->onClick.Add(this, [this] { Detach(OnClose()); });
}

void EndlessLevelChestClaim::OnStart() { G::tutorialAgentRegistry->Register(this); }

void EndlessLevelChestClaim::OnDestroyed() { G::tutorialAgentRegistry->Unregister(this); }

Task<> EndlessLevelChestClaim::SetUp(std::vector<CurrencyDisplayData> currencies, int visualIndex) {
  // The visual index counts from 0 and the art names from 1: index 0 loads chest_1 and
  // chest_1_opened.
  const int n = visualIndex + 1;
  txtTitle->SetCopyKey("Popup_Chest_Ribbon");
  if (claimButton->txt) claimButton->txt->SetCopyKey("Popup_Chest_Button_Claim");
  imgChestClosed->sprite = G::asset->GetSprite(fmt::format("chest_{}", n));
  imgChestOpen->sprite = G::asset->GetSprite(fmt::format("chest_{}_opened", n));
  imgChestBottom->sprite = G::asset->GetSprite(fmt::format("endless_level_chest_{}", n));
  imgChestTop->sprite = G::asset->GetSprite(fmt::format("endless_level_chest_{}_Lid", n));
  rewardsData = std::move(currencies);
  // The loop walks a copy of the child list, so that destroying a child cannot disturb the
  // iteration.
  for (const Ref<SceneObject>& child : std::vector(rewardContainer->Children())) Destroy(child);
  homeDecorRewardViews.clear();
  getAnyFurniture = false;
  for (const CurrencyDisplayData& reward : rewardsData) {
    const auto view = LoadDisplay(rewardContainer, SetCurrencyDisplayShape(reward), true);
    // A reward whose view fails to load is not listed, yet it stays in rewardsData and still takes
    // part in the closing animation.
    if (!view) continue;
    const CurrencyType type = view->currency.type;
    if (type == CurrencyType::Stars || type == CurrencyType::Furniture) homeDecorRewardViews.push_back(view);
    if (type == CurrencyType::Furniture) getAnyFurniture = true;
  }
  co_return;
}

void EndlessLevelChestClaim::OnSkip() { TrySetTrigger(animator, "Skip"); }

void EndlessLevelChestClaim::PlaySfx() {
  G::audioPlayer->PlayClip(isTLSGrandPrize ? AudioType::open_spa_map : AudioType::get_reward);
}

CurrencyDisplayData EndlessLevelChestClaim::SetCurrencyDisplayShape(const CurrencyDisplayData& data) {
  CurrencyDisplayStyle style = data;
  // Only the shape is replaced; the rest of the style comes from the incoming data.
  style.displayShape = IsFurniture(data) ? CurrencyDisplayShape::ChestClaimFurniture : CurrencyDisplayShape::Below;
  return CurrencyDisplayData::AsCurrency(data.Currency, style, data.displayType);
}

bool EndlessLevelChestClaim::IsOpen(const std::string& address) const {
  return address == windowAddress && Owner()->ActiveInHierarchy();
}

// The furniture stays on the screen after the window goes, and flies to the home badge one piece after another.
Task<> EndlessLevelChestClaim::OnClose() {
  std::vector<Ref<CurrencyDisplayView>> furniture;
  for (const Ref<CurrencyDisplayView>& view : homeDecorRewardViews) {
    if (view && view->currency.type == CurrencyType::Furniture) furniture.push_back(view);
  }
  const Ref<SceneObject> screen = G::main && G::main->mainCanvas ? G::main->mainCanvas->Owner() : nullptr;
  // This has to come before Hide: a piece still under the reward container would go away with the
  // window instead of flying.
  for (const Ref<CurrencyDisplayView>& view : furniture) {
    if (screen) view->Owner()->SetParent(screen, true);
  }
  Detach(Hide());

  std::vector<PlayerCurrency> rewards;
  bool countsUp = false;
  for (const CurrencyDisplayData& reward : rewardsData) {
    rewards.push_back(reward.Currency);
    // The counting sound belongs to coins and gems; a chest with neither closes without it.
    countsUp |= reward.Currency.type == CurrencyType::Coins || reward.Currency.type == CurrencyType::Gems;
  }
  F::AnimateCurrencies(rewards, true, false);
  if (countsUp) G::audioPlayer->PlayClip(AudioType::gem_counting);

  const Ref<SceneObject> home = G::lobbyUI && G::lobbyUI->homeDecorHUD ? G::lobbyUI->homeDecorHUD->Owner() : nullptr;
  float delay = 0;
  for (const Ref<CurrencyDisplayView>& view : furniture) {
    const Ref<SceneObject> piece = view->Owner();
    if (home) {
      // The callback holds its own reference to the piece, because the flight outlasts this
      // method.
      Detach(Tweens::Move(piece, home->Position(), kFurnitureFlightSeconds)
                 .SetEase(Ease::InOutQuad)
                 .SetDelay(delay)
                 .OnComplete([piece] { Destroy(piece); }));
    } else {
      Destroy(piece);
    }
    Detach(
        Tweens::Scale(piece, kFurnitureShrinkScale, kFurnitureShrinkSeconds).SetDelay(delay + kFurnitureShrinkSeconds));
    delay += kFurnitureSpacing;
  }
  if (G::lobbyUI) G::lobbyUI->CheckTapToPlayReminder();
  co_return;
}
