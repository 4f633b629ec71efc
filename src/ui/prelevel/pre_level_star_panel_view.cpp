/*
 * Draws a row of stars from view data, one view for each sub-level, and the bar that joins them.
 * The panel hands each star its entry and hides the stars left over. Each star then picks its
 * objects from two sets, ordinary and hard, by its state and the level's difficulty.
 */
#include "ui/prelevel/pre_level_star_panel_view.h"

#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "ui/prelevel/hex_color.h"

REGISTER_CLASS(PreLevelStarView, Component);
REGISTER_CLASS(PreLevelStarPanelView, Component);

namespace {

// Each sub-level is half of the bar: SubLevel 1 fills 0.5 and SubLevel 2 fills 1.
constexpr float kFillPerSubLevel = 0.5f;

bool IsHard(LevelDifficulty difficulty) {
  return difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
}

}  // namespace

void PreLevelStarView::SetUp(const PreLevelStarViewData& data) {
  const bool hard = IsHard(data.LevelDifficulty);
  // On an ordinary level, Current and Active share the lit star. On a hard level just Active uses
  // it, while Current shows the hard lit star over the hard empty one.
  starActive->SetActive(hard ? data.State == StarState::Active : data.State != StarState::InActive);
  starInactive->SetActive(!hard && data.State == StarState::InActive);
  starActiveHard->SetActive(hard && data.State == StarState::Current);
  starInactiveHard->SetActive(hard && (data.State == StarState::Current || data.State == StarState::InActive));
  // A star already earned shows no key or reward.
  keyIcon->SetActive(data.RewardType == StarRewardType::Key && data.State != StarState::Active);
  rewardIcon->SetActive(data.RewardType == StarRewardType::Reward && data.State != StarState::Active);

  const bool hardCurrent = hard && data.State == StarState::Current;
  if (hardAnimator) hardAnimator->SetEnabled(hardCurrent);
  // The hard animator takes over for the current star of a hard level. The ordinary one plays just
  // while its object is active in the scene.
  if (animator && !hardCurrent && animator->Owner()->ActiveInHierarchy()) {
    animator->Play(data.State == StarState::Current ? ActiveStar : DefaultStar);
  }
}

void PreLevelStarPanelView::SetUp(const PreLevelStarPanelViewData& data) {
  for (size_t i = 0; i < stars.size(); ++i) {
    stars[i]->SetActive(i < data.Stars.size());
    if (i < data.Stars.size()) stars[i]->SetUp(data.Stars[i]);
  }
  progressFill->fillAmount = static_cast<float>(data.SubLevel) * kFillPerSubLevel;
}

void PreLevelStarPanelView::SetBackgroundColor(const std::string& hexColor) {
  // A colour that cannot be parsed leaves the background unchanged.
  if (const auto colour = ParseHexColor(hexColor); colour && background) background->color = *colour;
}

Ref<SceneObject> PreLevelStarPanelView::GetStarSceneObject(int index) const {
  return index >= 0 && index < std::ssize(stars) ? stars[index]->TutorialHighlight() : nullptr;
}
