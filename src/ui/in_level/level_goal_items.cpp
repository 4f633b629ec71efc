/*
 * Fills the widgets with the sprites and texts that callers hand over at set-up. Goal rows share
 * one icon lookup, result rows keep a total to which a later bonus is added for display, and the
 * star panel waits for OnStart to show the stars it was given.
 */
#include "ui/in_level/level_goal_items.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animator.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "simulation/level/level_data_storage.h"

REGISTER_CLASS(LevelGoalItem, Component);
REGISTER_CLASS(LevelGoalMinimalisticItem, Component);
REGISTER_CLASS(LevelResultItemUI, Component);
REGISTER_CLASS(LevelResultsStarUI, Component);
REGISTER_CLASS(LevelDifficultyVisualSwitcher, Component);
REGISTER_CLASS(PlayButtonUI, Component);

namespace {

// The event spa brings icons of its own.
Ref<Sprite> GoalIcon(const std::string& key) {
  // A null levelDataStorage counts as not being in the event.
  const bool isTLS = G::levelDataStorage && G::levelDataStorage->isTLSSaga;
  const Ref<Sprite> sprite = G::asset->GetSprite(key, isTLS);
  // Only the event falls back to the world sprites; elsewhere a missing icon stays null.
  return sprite || !isTLS ? sprite : G::asset->GetWorldSprite(key);
}

}  // namespace

void LevelGoalItem::SetupGoalItem(const std::string& iconKey, const std::string& headingText,
                                  const std::string& goalDescriptionText) {
  image->sprite = GoalIcon(iconKey);
  heading->SetText(headingText);
  description->SetText(goalDescriptionText);
}

Ref<SceneObject> LevelGoalItem::GetIconTransform() const { return image->Owner(); }

void LevelGoalMinimalisticItem::SetUp(const std::string& iconKey, const std::string& goalDescription) {
  image->sprite = GoalIcon(iconKey);
  amount->SetText(goalDescription);
}

void LevelResultItemUI::SetUp(const std::string& spriteKey, bool isMoney, float playerScore, const std::string& text,
                              bool showComboTip, bool isDouble) {
  icon->sprite = G::asset->GetSprite(spriteKey);
  // The cast drops the fraction, so 99.9 counts as 99.
  totalScore = static_cast<int64_t>(playerScore);
  // A negative score leaves the label untouched.
  if (totalScore >= 0) SetScore(isMoney, totalScore);
  if (descriptionText && !text.empty()) descriptionText->SetText(text);
  // Doubled after the label is set, so the label keeps the single amount until UpdateScore: 120
  // shows as 120, the total becomes 240, and a bonus of 30 then shows 270.
  if (isDouble) totalScore *= 2;
  if (!tipGroup) return;
  tipGroup->SetActive(showComboTip);
  tipTitle->SetCopyKey("Result_Screen_Lost_Tips_Title");
  tipDescription->SetCopyKey("Result_Screen_Lost_Tips_Desc");
}

void LevelResultItemUI::SetScore(bool isMoney, int64_t score) {
  if (scoreText && !scoreLocked) scoreText->SetText(std::to_string(score));
}

void LevelResultItemUI::UpdateScore(int64_t additionalScore) {
  SetScore(true, totalScore + additionalScore);
  // Set after the call above, because SetScore does nothing once the lock is on.
  scoreLocked = true;
}

Ref<LevelResultItemUI> LevelResultItemUI::CreateTimerResult(Ref<LevelResultItemUI> itemTemplate,
                                                            Ref<SceneObject> parent, Ref<Sprite> sprite,
                                                            float playerTime) {
  const auto item = Clone(itemTemplate, parent);
  // Rounded to whole seconds before splitting, so that minutes and seconds agree: 125.4 becomes
  // 125 and shows as 2:05.
  const int seconds = RoundToInt(playerTime);
  item->icon->sprite = sprite;
  item->scoreText->SetText(fmt::format("{}:{:02}", seconds / 60, seconds % 60));
  return item;
}

Ref<SceneObject> LevelResultItemUI::IconTransform() const { return icon->Owner(); }

void LevelResultsStarUI::OnStart() {
  // SetUp must have run by now, or the panel shows zero stars and the fail message.
  animator->SetInteger("achievedStars", starsEarned);
  resultText->SetText(starsEarned >= 1 ? levelPassMessage : levelFailMessage);
}

void LevelDifficultyVisualSwitcher::SetUp(LevelDifficulty levelDifficulty) {
  // Turns on the container whose index equals the difficulty's number and turns off the others; a
  // number outside 0 to 3 would hide them all.
  for (int i = 0; i < std::ssize(containers); ++i) containers[i]->SetActive(i == ToInt(levelDifficulty));
}

void PlayButtonUI::SetUp(int level, LevelDifficulty levelDifficulty) {
  levelText->SetText(Format("LEVEL {0}", level));
  // Every difficulty up to and including Regular shares the easy look.
  easyLook->SetActive(levelDifficulty <= LevelDifficulty::Regular);
  hardLook->SetActive(levelDifficulty == LevelDifficulty::Hard);
  superHardLook->SetActive(levelDifficulty == LevelDifficulty::SuperHard);
}
