/*
 * Shows how many bonuses of the streak are reached, as a bar, an "order / total" text and an icon.
 * The two public set-ups place everything at once through SetUp; AnimateFill and ResetProgress
 * move the bar from where it stands and write the text when it arrives.
 */
#include "ui/lobby/win_streak/win_streak_main_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animation_player.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"

REGISTER_CLASS(WinStreakMainView, Component);

namespace {

constexpr float kFillSeconds = 0.7f;
constexpr const char* kAppearClip = "WinningStreak_Appear-Regular";
constexpr const char* kLevelIncreaseClip = "WinningStreak_LevelIncrease";

std::string Progress(int order, int total) { return fmt::format("{} / {}", order, total); }

// 2 of 5 bonuses fill 0.4 of the bar. An empty table gives 0 and avoids a division by zero.
float FillOf(const WinStreakMainView::Data& data) {
  return data.TotalCount > 0 ? static_cast<float>(data.Order) / static_cast<float>(data.TotalCount) : 0;
}

const char* IconOf(WinStreakEffectType type) {
  switch (type) {
    case WinStreakEffectType::ExtraPatienceSeconds: return "win_streak_reward_patience";
    case WinStreakEffectType::ItemStationTimeDecrease: return "win_streak_reward_item_speed";
    case WinStreakEffectType::ExtraIncomeMultiplier: return "win_streak_reward_income";
    default: return nullptr;
  }
}

}  // namespace

void WinStreakMainView::SetUp(const Data& data) {
  TrySetCopyKey(txtTitle, "HUD_WinStreak");
  fillImage->fillAmount = FillOf(data);
  TrySetText(progressText, Progress(data.Order, data.TotalCount));
  // A kind without an icon leaves the picture that was there before.
  if (const char* icon = IconOf(data.Type)) TrySetSprite(rewardImage, G::asset->GetSprite(icon));
}

Task<> WinStreakMainView::SetUpPreLevel(Data data) {
  SetUp(data);
  co_return;
}

Task<> WinStreakMainView::SetUpPostLevel(Data data) {
  SetUp(data);
  co_return;
}

// Only the bar and its text change here; the icon stays as the last SetUp left it, even if the
// data names another kind.
Task<> WinStreakMainView::AnimateFill(Data data) {
  co_await Tweens::Fill(fillImage, FillOf(data), kFillSeconds).SetEase(Ease::OutQuad);
  TrySetText(progressText, Progress(data.Order, data.TotalCount));
}

// A bar already empty keeps its text.
Task<> WinStreakMainView::ResetProgress(int totalCount) {
  if (fillImage->fillAmount == 0) co_return;
  // Blank while the bar drains, so that the old count does not stand beside a falling bar.
  TrySetText(progressText, "");
  co_await Tweens::Fill(fillImage, 0, kFillSeconds).SetEase(Ease::OutQuad);
  TrySetText(progressText, Progress(0, totalCount));
}

Task<> WinStreakMainView::PlayLevelIncrease() {
  if (anim) co_await anim->PlayToEnd(kLevelIncreaseClip);
}

void WinStreakMainView::SetActive(bool active) {
  // The owner is made active before its appear clip starts; hiding plays no clip.
  Owner()->SetActive(active);
  if (active && anim) anim->Play(kAppearClip);
}

Task<std::string> WinStreakMainView::GetLocalizedPopupText(Data data) {
  // The key holds the enum's name as it is written, such as "Description ExtraIncomeMultiplier",
  // so the names of the kinds are part of the copy's keys.
  co_return WinStreakEffectText(fmt::format("Description {}", EnumName(data.Type)), data.Type, data.Effect);
}

// Matches by prefix, while GetTarget wants the exact address: a longer address that starts with
// kAddress is accepted here and then gives null.
bool WinStreakMainView::CanMatch(const std::string& address) const { return address.starts_with(kAddress); }

Task<Ref<SceneObject>> WinStreakMainView::GetTarget(std::string address) {
  co_return address == kAddress ? Owner() : nullptr;
}
