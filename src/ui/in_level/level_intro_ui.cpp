/*
 * Fills the level intro, pauses the game and waits for a tap or a timer, whichever comes first.
 * Both lead to Continue, which plays the closing, may send the goal icon flying to the HUD,
 * destroys the window, and only then marks the level as started and settles the pause. The level
 * and its goal come from the services in G, while the window itself keeps just the flying icon and
 * a flag that it has continued. Work that outlives the window uses locals and globals alone.
 */
#include "ui/in_level/level_intro_ui.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/motion/animator.h"
#include "engine/motion/ease.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_service.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/hud/level_objective_progress_ui.h"
#include "simulation/level/game_state.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_service.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/level_difficulty.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/time_state.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_service.h"
#include "simulation/stations/station_factory.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/ui_root.h"
#include "ui/in_level/level_goal_items.h"

REGISTER_CLASS(LevelIntroUI, UIPopup);

namespace {

// Continue waits this long twice: before the icon leaves, and again before the window hides.
constexpr float kBeatSeconds = 0.25f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kLandedScale = 0.75f;
const std::vector<AudioType> startSounds = {AudioType::button_start_01, AudioType::button_start_02,
                                            AudioType::button_start_03};

std::string Title(const LevelDataStorage& level) {
  if (level.isEndlessLevel) return Zoq::Copy()->GetCopy("prelevel_endless_title");
  const bool plain = level.isTLSSaga || G::gameConfig->abTestConfig.removeSubLevels;
  // Both numbers count from zero in the data and from one in the title: level index 4 with
  // SubLevel 1 passes 5 and 2.
  return Format(Zoq::Copy()->GetCopy(plain ? "Level_Gameplay_General" : "Popup_Level_Intro_Level"),
                G::sagaMapService->ConvertToLevelIndex(level.LevelInfo) + 1, level.LevelInfo.SubLevel + 1);
}

// A DynamicMoney goal is looked up for the level; any other is worked out from the condition, the
// player's gems and the difficulty rating.
int GoalOf(const WinCondition& condition) {
  if (condition.winType == WinType::DynamicMoney)
    return static_cast<int>(G::sagaMapService->GetLevelDynamicTarget(G::levelDataStorage->LevelInfo));
  return WinService::CalculateGoal(condition, G::playerCurrencyService->GetCount(CurrencyType::Gems),
                                   G::userData->Progress.DifficultyRating);
}

}  // namespace

void LevelIntroUI::OnStart() {
  GetComponent<Button>()->onClick.Add(this, &LevelIntroUI::Continue);
  ShowGoals();
  ShowTitleAndLook();
  G::gameTimeManager->PauseGameAction(true, PauseType::Regular);
  Detach(ContinueByItself());
}

void LevelIntroUI::ShowGoals() {
  const auto condition = G::levelDataService->CurrentWinCondition();
  // Without a condition there are no rows and no flying icon, and Continue then skips the flight.
  if (!condition) return;
  // Runs before GoalOf asks for the level's dynamic target.
  G::upgradeService->SetLevelDynamicTarget(G::levelDataStorage->LevelInfo);
  // An endless level gets no goal row, so it has no flying icon either, but its constraints are
  // still listed below.
  if (!G::levelDataStorage->isEndlessLevel) {
    const WinType type = condition->winType;
    const std::string icon = WinService::GetIconKey(type, G::sagaMapService->sagaMapId);
    goalFlyingIconTransform =
        AddRow(levelGoalItemTemplate, type, icon, WinService::GoalDescription(type, GoalOf(*condition)))
            ->GetIconTransform();
  }
  for (const WinConstraints& constraint : G::levelDataService->CurrentWinConstraints()) {
    AddRow(levelGoalConstraintItemTemplate, constraint.winType, WinService::GetIconKey(constraint.winType),
           WinService::GoalDescription(constraint));
  }
}

Ref<LevelGoalItem> LevelIntroUI::AddRow(const Ref<LevelGoalItem>& rowTemplate, WinType type, const std::string& icon,
                                        const std::string& description) {
  const auto row = Clone(rowTemplate, goalsContainer);
  row->SetupGoalItem(icon, WinService::Goal(type), description);
  // Activated once filled, so even a template that is kept inactive gives a visible row.
  row->SetActive(true);
  return row;
}

void LevelIntroUI::ShowTitleAndLook() {
  const LevelDataStorage& level = *G::levelDataStorage;
  const auto sprite = [&](const char* usual, const char* inEvent) {
    return level.isTLSSaga ? G::asset->GetWorldSprite(inEvent) : G::asset->GetSprite(usual);
  };
  levelTitle->SetText(Title(level));
  imgBg->sprite = sprite("popup-bg-outer", "TLS_popup_bg_outer");
  imgTitleBg->sprite = sprite("Levelintro_title_bg", "TLS_Levelintro_title_bg");

  // Relies on the order of LevelDifficulty: Hard and anything above it get the hard layers.
  const bool hard = G::levelDataService->GetLevelDifficulty(level.LevelInfo) >= LevelDifficulty::Hard;
  for (const auto& layer : {bg1Normal, bg2Normal}) layer->SetActive(!hard);
  for (const auto& layer : {bg1Hard, bg2Hard}) layer->SetActive(hard);
}

Task<> LevelIntroUI::ContinueByItself() {
  // Covers both the window being destroyed and the level being left, so the timer does not go on
  // after either.
  const auto token = CancellationToken::Either(DestroyToken(), G::levelEventManager->LevelToken());
  co_await Until([] { return !G::sceneLoader->IsLoading; }, token);
  for (float shown = 0; shown < autoContinueDelay; co_await NextFrame(token)) {
    // Time under the pause screen does not count: with a delay of 3 seconds, 1 second shown and
    // then 10 paused, 2 still remain.
    if (!G::hudPresentationFactory->IsPauseScreenOpened()) shown += Frame::DeltaTime();
  }
  co_await Continue();
}

Task<> LevelIntroUI::Continue() {
  // The exchange sets the flag and returns its old value in one step, so when a tap and the timer
  // both arrive, only the first gets past.
  if (G::gameState->TimeState.HasStarted || std::exchange(hasContinue, true)) co_return;
  // Taken before the waits, so that the check after them concerns the level this intro was opened
  // for.
  const CancellationToken levelLeft = G::levelEventManager->LevelToken();
  const Ref<SceneObject> hudIcon = G::hudPresentationFactory->levelObjectiveProgressUI->IconImageTransform();
  const bool flies = goalFlyingIconTransform && !G::levelEventManager->hasFtue;
  if (flies) {
    // Moved out of the window first, since hiding goalsContainer or destroying the window would
    // take the icon along.
    goalFlyingIconTransform->SetParent(G::uiRoot->parent);
    // The HUD's own icon stays hidden until the flying one lands and shows it again.
    hudIcon->SetActive(false);
    goalsContainer->SetActive(false);
  }
  animator->SetBool("Continue", true);
  co_await Delay(kBeatSeconds);
  // Not awaited: the flight takes 0.75 seconds, and the window may be gone before it lands.
  if (flies) FlyGoalIconToHud(hudIcon);
  co_await Delay(kBeatSeconds);
  co_await Hide();
  // The coroutine goes on after the window is destroyed, so nothing below may use a member.
  Destroy(Owner());

  // If the level was left during the closing, this throws and none of the start below runs.
  levelLeft.ThrowIfCancelled();
  G::stationFactory->TryAnimateStationUpgrades();
  G::gameState->TimeState.HasStarted = true;
  co_await F::GameStarted();
  G::audioPlayer->PlayOneShot(startSounds);
  // The menu can open by itself meanwhile, when the game is put aside, and then the pause is the menu's.
  G::gameTimeManager->PauseGameAction(G::hudPresentationFactory->IsPauseScreenOpened(), PauseType::Regular);
}

void LevelIntroUI::FlyGoalIconToHud(Ref<SceneObject> hudIcon) const {
  const Ref<SceneObject> icon = goalFlyingIconTransform;
  // The shrinking waits 0.375 seconds and takes another 0.375, so it ends together with the move
  // at 0.75.
  Tweens::Scale(icon, kLandedScale, kFlightSeconds / 2).SetDelay(kFlightSeconds / 2);
  // The completion callback captures the two refs and not the window, which can be destroyed while
  // the icon is still in flight.
  Tweens::Move(icon, G::hudPresentationFactory->levelObjectiveProgressUI->particleTarget->Position(), kFlightSeconds)
      .SetEase(Ease::InSine)
      .OnComplete([icon, hudIcon] {
        hudIcon->SetActive(true);
        Tweens::PunchScale(hudIcon, Vec3(0.2f), 0.2f);
        Destroy(icon);
        Detach(G::uiRoot->UIAnimationView.window->PlaySparklingParticle(hudIcon));
      });
}
