#include "meta/saga/saga_map_level_view.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/motion/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/level_data_service.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_type.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/figure_portrait.h"

REGISTER_CLASS(SagaMapLevelView, Component);

namespace {

const ABTestConfig& AbTest() { return G::gameConfig->abTestConfig; }

// A new station's model in the bubble over its level's pin, named after the station's request icon.
constexpr const char* kStationFigurePrefix = "map_figure_";

Ref<Sprite> StationIcon(const std::string& name) {
  if (const auto sprite = G::asset->GetWorldSprite(name)) return sprite;
  return G::asset->GetSprite(name);
}

// Where the hand over the level to play points from, in the pin's units: straight down from above it, or, while a gift
// box stands on the pin where the hand would be, from beside the box, leaning towards the pin so that it points at no
// neighbour, and clear of the bubble of what the level brings.
constexpr Vec3 kPointerOver{0, 140, 0};
constexpr Vec3 kPointerBesideBox{-110, 120, 0};
constexpr Vec3 kPointerLean{0, 0, 35};

void TrySetSprite(const OptionalRef<Image>& image, const OptionalRef<Sprite>& sprite) {
  ::TrySetSprite(Ref<Image>(image), Ref<Sprite>(sprite));
}

}  // namespace

void SagaMapLevelView::OnCreated() { button->onClick.Add(this, &SagaMapLevelView::OnLevelClicked); }

void SagaMapLevelView::OnEnabled() {
  SetTooltipAnimation();
  AnimateSubLevel();
}

// The badge swap would be lost with the pin, and the level would show as unfinished when it comes back.
void SagaMapLevelView::OnDestroyed() {
  if (const auto pending = std::exchange(tweenDelayCallAnimateSubLevel, nullptr)) pending->Complete();
}

bool SagaMapLevelView::IsOnTimeLimitedSpaMap() const {
  return G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa;
}

bool SagaMapLevelView::IsComplete() const {
  return AbTest().removeSubLevels ? viewData.Stars >= 0 : viewData.Stars >= SagaMapService::kSubLevelsPerLevel - 1;
}

void SagaMapLevelView::SetUp() {
  const bool tls = IsOnTimeLimitedSpaMap();
  const int playing =
      tls ? G::userData->timeLimitedSpaData.currentLevel : G::sagaMapService->GetMaxTotalUnlockedLevel();
  ReadVisuals(tls);
  ShowNumber();
  const int levelIndex = G::sagaMapService->ConvertToLevelIndex(currentLevelInfo);
  ChooseTooltips(tls, playing, levelIndex);
  ShowKeyAndTooltips(tls);
  DressByDifficulty();
  ShowDisplayState();
  ResetSubLevelMarks();
  // A passed level of the event cannot be played again.
  if (tls) button->SetEnable(viewData.DisplayType != LevelDisplayType::Active);
}

void SagaMapLevelView::ReadVisuals(bool tls) {
  if (!tls) {
    viewData = G::sagaMapService->GetSagaMapLevelVisuals(Location, Level);
  } else {
    viewData = G::sagaMapService->GetTLSSagaMapLevelVisuals(Level);
    // The event's pins have none of these decorations; the lookup is only for a pin that has a place for one.
    const auto decorate = [](const OptionalRef<Image>& image, const char* name) {
      if (image) ::TrySetSprite(Ref<Image>(image), G::asset->GetWorldSprite(name));
    };
    decorate(imgTLSDecorTop, "TLS_SagaMap_pin_decor_top");
    decorate(imgTLSLeafCenter, "TLS_SagaMap_pin_leaf_center");
    decorate(imgTLSLeafLeft, "TLS_SagaMap_pin_leaf_left");
    decorate(imgTLSDecorBottom, "TLS_SagaMap_pin_decor_bottom");
    decorate(imgTLSOverlappingObject, "TLS_SagaMap_pin_overlapping_object");
  }
  currentLevelInfo = viewData.LevelInfo;
}

void SagaMapLevelView::ShowNumber() {
  title->SetText(std::to_string(viewData.VisualLevel));
  if (!keepTextInObject && title->Owner()->Parent() != Owner()->Parent()) {
    // Above the neighbouring pins, wherever they are drawn.
    title->Owner()->SetParent(Owner()->Parent(), true);
    title->Owner()->SetAsLastSibling();
  }
}

// What the level ahead brings: a premium manager, a new station, furniture, the mini game or the VIP; the mini game
// takes the bubble from the manager and the station.
void SagaMapLevelView::ChooseTooltips(bool tls, int playing, int levelIndex) {
  const int number = levelIndex + 1;
  const bool ahead = number >= playing;

  const auto& managers =
      tls && G::dbService->dbTls ? G::dbService->dbTls->tlsPremiumManagerDBs : G::dbService->db->PremiumManagerDBs;
  const int managerRow = tls ? static_cast<int>(managers.size()) - 1 : Location - 1;
  showPremiumManagerTooltip = managerRow >= 0 && managerRow < static_cast<int>(managers.size()) &&
                              managers[managerRow].unlockLevel == number && ahead;

  showNewStationTooltip = showHomeDecorTooltip = hasMiniGame = showVipTooltip = false;
  currentShowFurnitureSpritesIndex = 0;
  homeDecorFurnitureSprites.clear();
  if (!ahead || viewData.DisplayType == LevelDisplayType::Hidden) return;

  std::string stationIcon;
  if (!tls) {
    stationIcon = G::dbService->GetStationTooltipIconName(currentLevelInfo);
  } else if (playing >= G::userData->timeLimitedSpaData.maxReachedLevel) {
    stationIcon = G::dbService->GetStationTooltipIconName_TLS(currentLevelInfo);
  }
  ShowStationTooltip(stationIcon);

  if (!tls) {
    unlockedFurnitureDbs = G::homeDecorManager->shopManager.GetFurnitureUnlockedOnLevel(number);
    showHomeDecorTooltip = !showNewStationTooltip && !showPremiumManagerTooltip && !unlockedFurnitureDbs.empty() &&
                           G::homeDecorManager->assetsReady;
    if (showHomeDecorTooltip) {
      for (const auto& furniture : unlockedFurnitureDbs) {
        homeDecorFurnitureSprites.push_back(G::asset->GetSpriteHomeDecorFurnitureIcon(furniture.furnitureId, true));
      }
    }
    hasMiniGame = G::miniGameManager->CanShowMiniGame(levelIndex, playing < number, false);
  }
  showVipTooltip = number == G::gameConfig->collectionBookConfig.vipCustomerUnlockLevel;
  if (hasMiniGame) showPremiumManagerTooltip = showNewStationTooltip = false;
}

// The key moves aside to its second place when a bubble stands where it would be.
void SagaMapLevelView::ShowKeyAndTooltips(bool tls) {
  const bool passedOrCurrent =
      viewData.DisplayType == LevelDisplayType::Active || viewData.DisplayType == LevelDisplayType::Current;
  const bool key = !AbTest().removeKeys && !hasMiniGame && viewData.HaveKey && passedOrCurrent;
  const bool busy = showPremiumManagerTooltip || showNewStationTooltip || showHomeDecorTooltip;
  TrySetActive(chestKeyIcon, key && !busy && !showVipTooltip);
  TrySetActive(chestKeyIconAlt, key && (busy || showVipTooltip));

  TrySetActive(tooltipPremiumManager, showPremiumManagerTooltip);
  TrySetActive(tooltipNewStation, showNewStationTooltip);
  if (showPremiumManagerTooltip) {
    const int manager =
        tls ? G::timeLimitedSpaManager->GetTLSManagerIndexFrom(G::userData->timeLimitedSpaData.bundleId) : Location - 1;
    ::TrySetSprite(Ref<Image>(imagePremiumManager), G::asset->GetPremiumManagerSprite(manager, tls));
  }
  TrySetActive(tooltipHomeDecor, showHomeDecorTooltip);
  if (showHomeDecorTooltip) ::TrySetSprite(Ref<Image>(imageHomeDecor), homeDecorFurnitureSprites.front());
  TrySetActive(tooltipVIP, showVipTooltip && !tls);
  SetTooltipAnimation();
}

void SagaMapLevelView::DressByDifficulty() {
  const auto difficulty = G::levelDataService->GetLevelDifficulty(currentLevelInfo).value_or(LevelDifficulty::Easy);
  const bool hard = difficulty == LevelDifficulty::Hard || difficulty == LevelDifficulty::SuperHard;
  TrySetSprite(imgActive, hard ? nodeActiveHard : nodeActiveNormal);
  TrySetSprite(imgInactive, hard ? nodeInactiveHard : nodeInactiveNormal);
  TrySetSprite(imgPassed, hard && !IsComplete() ? nodePassedHard : nodePassedNormal);
}

// Passed, current, ahead or hidden, the mini game's own pins in place of the plain ones, and the gift box.
void SagaMapLevelView::ShowDisplayState() {
  const LevelDisplayType type = viewData.DisplayType;
  const bool hidden = type == LevelDisplayType::Hidden;
  active->SetActive(type == LevelDisplayType::Active && !hasMiniGame);
  current->SetActive(type == LevelDisplayType::Current && !hasMiniGame);
  panel->SetActive(!hidden);
  inactive->SetActive(type == LevelDisplayType::Inactive && !hasMiniGame);
  title->Owner()->SetActive(!hidden && !hasMiniGame);
  TrySetActive(miniGameCurrent, type == LevelDisplayType::Current && hasMiniGame);
  TrySetActive(miniGameNext, type == LevelDisplayType::Inactive && hasMiniGame);
  rootTooltip->SetActive(!hidden);

  // The box stands on the pin: where the pin is hidden, it would float over an empty way.
  const bool boxed = viewData.HasBox && !hasMiniGame && !hidden;
  SetBoxActive(boxed);
  if (pointer) {
    pointer->SetLocalPosition(boxed ? kPointerBesideBox : kPointerOver);
    pointer->SetLocalEuler(boxed ? kPointerLean : Vec3(0));
  }
}

void SagaMapLevelView::ResetSubLevelMarks() {
  TrySetActive(starPanel, false);
  for (const auto& star : stars) TrySetActive(star, false);
  if (subLevelAnimator) subLevelAnimator->Owner()->SetActive(false);
  if (levelCompleteAnimator) levelCompleteAnimator->Owner()->SetActive(false);
  AnimateSubLevel();
}

void SagaMapLevelView::ShowStationTooltip(const std::string& iconName) {
  showNewStationTooltip = !iconName.empty();
  if (!showNewStationTooltip) return;
  const std::string figureName = kStationFigurePrefix + iconName;
  const bool modelled = newStationFigure && FigurePortrait::Exists(figureName);
  if (newStationFigure) newStationFigure->Show(modelled ? figureName : "");
  if (imageNewStation) imageNewStation->Owner()->SetActive(!modelled);
  if (!modelled) ::TrySetSprite(Ref<Image>(imageNewStation), StationIcon(iconName));
}

// The level just won shows its new mark arriving once; if that win completed it, the three marks then give way to
// the completed badge. Later set-ups show the settled state.
void SagaMapLevelView::AnimateSubLevel() {
  const LevelDisplayType type = viewData.DisplayType;
  if (hasMiniGame || (type != LevelDisplayType::Active && type != LevelDisplayType::Current)) return;

  const bool tls = IsOnTimeLimitedSpaMap();
  bool showMarks = false;
  bool complete = false;
  int count = 1;
  if (tls) {
    complete = viewData.VisualLevel < G::userData->timeLimitedSpaData.currentLevel;
    count = complete ? 2 : 1;
  } else {
    showMarks = !AbTest().removeSubLevels;
    complete = IsComplete();
    count = viewData.Stars + 1;
  }
  if (subLevelAnimator) subLevelAnimator->Owner()->SetActive(showMarks);
  if (levelCompleteAnimator) levelCompleteAnimator->Owner()->SetActive(complete);

  const LevelInfoData won = G::sagaMapService->LastLevelCompleted;
  const bool fresh = tls || (won.Location + 1 == Location && won.Level + 1 == Level);
  const auto fire = [this](const std::string& trigger) { TrySetTrigger(Ref<Animator>(subLevelAnimator), trigger); };

  if (fresh && !complete) {
    const std::string show = fmt::format("SubShow{}", count);
    if (show != lastAnimationTrigger) {
      lastAnimationTrigger = show;
      fire(show);
    } else {
      fire(fmt::format("SubActive{}", count));
    }
    return;
  }
  if (fresh && lastAnimationTrigger != "SubShow3") {
    lastAnimationTrigger = "SubShow3";
    if (isAnimatingSubLevel) return;
    fire("SubShow3");
    isAnimatingSubLevel = true;
    tweenDelayCallAnimateSubLevel =
        std::make_shared<Tween>(Tweens::DelayedCall(nullptr, kCompleteSwapDelay, [self = Ref<SagaMapLevelView>(this)] {
                                  self->SwapToCompleteBadge();
                                }).SetRealTime());
    return;
  }
  if (!complete) {
    fire(fmt::format("SubActive{}", count));
    return;
  }
  if (subLevelAnimator) subLevelAnimator->Owner()->SetActive(false);
  TrySetTrigger(Ref<Animator>(levelCompleteAnimator), "CompleteActive");
}

void SagaMapLevelView::SwapToCompleteBadge() {
  TrySetTrigger(Ref<Animator>(subLevelAnimator), "Hide");
  TrySetTrigger(Ref<Animator>(levelCompleteAnimator), "Show");
  isAnimatingSubLevel = false;
  if (!IsOnTimeLimitedSpaMap() && G::audioPlayer) G::audioPlayer->PlayClip(AudioType::minigame_affirmation);
  tweenDelayCallAnimateSubLevel = nullptr;
}

void SagaMapLevelView::OnSagaMapUpdate(int spaIdClaimed, int chestIdClaimed) {
  if (chestIdClaimed == 0 || chestIdClaimed == G::sagaMapService->GetLevelRequiredChest(Location, Level) ||
      spaIdClaimed == Location) {
    SetUp();
  }
}

void SagaMapLevelView::OnSagaBoxClaimed(int location, int level) {
  if (location + 1 == Location || level + 1 == Level) SetUp();
}

// The number and the tooltips may live outside the pin, so they go with it.
void SagaMapLevelView::SetActive(bool flag) {
  Owner()->SetActive(flag);
  rootTooltip->SetActive(flag);
  title->Owner()->SetActive(flag);
}

Ref<SceneObject> SagaMapLevelView::GetKeyTransform() const {
  return chestKeyIcon ? Ref<SceneObject>(chestKeyIcon) : Owner();
}

void SagaMapLevelView::SetBoxActive(bool state) {
  TrySetActive(boxPanel, state);
  if (subLevelCanvasGroup) subLevelCanvasGroup->alpha = state ? 0 : 1;
}

void SagaMapLevelView::SetTooltipContainer(Ref<SceneObject> container) {
  if (container) rootTooltip->SetParent(container, true);
}

void SagaMapLevelView::SetAsEventLevel() {
  TrySetSprite(imgActive, nodeActiveWinStreakEvent);
  TrySetSprite(imgPassed, nodePassedWinStreakEvent);
}

void SagaMapLevelView::AnimateShow() {
  Owner()->SetLocalScale(Vec3(0));
  Tweens::NewSequence(Owner())
      .Append(Tweens::Scale(Owner(), Vec3(0.5f), 0.05f))
      .Append(Tweens::Scale(Owner(), PUNCH_SCALE, 0.4f))
      .Append(Tweens::Scale(Owner(), Vec3(1), 0.1f));
  if (G::audioPlayer) G::audioPlayer->PlayClip(AudioType::close_btn);
}

void SagaMapLevelView::OnLevelClicked() {
  if (IsAheadOfPlay()) return RefuseTap();
  G::sagaMapHandler->OnLevelClicked(currentLevelInfo, Boost::None, false);
}

bool SagaMapLevelView::IsAheadOfPlay() const {
  if (G::lobbyUI && G::lobbyUI->currState == LobbyState::TimeLimitedSpa) return false;
  const SagaMapService& saga = *G::sagaMapService;
  return saga.ConvertToLevelIndex(currentLevelInfo) >= saga.GetMaxTotalUnlockedLevel();
}

// A level ahead of the one to play opens nothing, but a tap on it must not seem lost: the pin shakes its head and
// says which level comes first.
void SagaMapLevelView::RefuseTap() {
  Tweens::Kill(Owner());
  Owner()->SetLocalEuler(Vec3(0));
  Tweens::PunchRotation(Owner(), kRefusalShake, kRefusalSeconds);
  if (G::audioPlayer) G::audioPlayer->PlayClip(AudioType::close_btn);
  const std::string text = CopyUtil::Format(Zoq::Copy()->GetCopy("Map_Level_Locked"), "0",
                                            std::to_string(G::sagaMapService->GetMaxTotalUnlockedLevel()));
  Detach(G::alertService->ShowGameAlert(text, AlertType::Normal, kRefusalAlertSeconds));
}

void SagaMapLevelView::SetTooltipAnimation() {
  TrySetBool(Ref<Animator>(tooltipAnim), "Switch", showPremiumManagerTooltip && showNewStationTooltip);
  TrySetBool(Ref<Animator>(tooltipAnim), "SwitchFurniture",
             showHomeDecorTooltip && homeDecorFurnitureSprites.size() > 1);
}

void SagaMapLevelView::SwitchHomeDecorFurnitureSprite() {
  if (homeDecorFurnitureSprites.empty()) return;
  currentShowFurnitureSpritesIndex =
      (currentShowFurnitureSpritesIndex + 1) % static_cast<int>(homeDecorFurnitureSprites.size());
  ::TrySetSprite(Ref<Image>(imageHomeDecor), homeDecorFurnitureSprites[currentShowFurnitureSpritesIndex]);
}

void SagaMapLevelView::DEBUGShowStationUnlockTooltip() {
  ShowStationTooltip(IsOnTimeLimitedSpaMap() ? G::dbService->GetStationTooltipIconName_TLS(currentLevelInfo)
                                             : G::dbService->GetStationTooltipIconName(currentLevelInfo));
  TrySetActive(tooltipNewStation, showNewStationTooltip);
}
