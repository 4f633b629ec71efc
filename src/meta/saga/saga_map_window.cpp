/*
 * Runs the saga map's window: it lists the level and chest pins of the loaded pages, refreshes and
 * focuses them, flies the key and the box on a claim, and finds pins for the tutorials. Pins enter
 * the lists as the scroller reports each page, while spas are reached through the pages
 * themselves. Pins count locations and levels from 1 and LevelInfoData from 0, which is why
 * lookups add 1. A pin may be missing or vanish during a wait, so the flights test for it.
 */
#include "meta/saga/saga_map_window.h"

#include <charconv>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/saga_rows.h"
#include "engine/core/class_registry.h"
#include "engine/motion/tweens.h"
#include "events/win_streak/lo_win_streak_buff_manager.h"
#include "events/win_streak/lo_win_streak_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/chapter_reward_window.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_view.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/common_async_tasks.h"
#include "ui/hub/ui_root.h"
#include "ui/hub/window_slot.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SagaMapWindow, UIView);

namespace {

SagaMapService& Saga() { return *G::sagaMapService; }

constexpr std::string_view kMapAddress = "ui/lobby/map/";
constexpr std::string_view kLevelAddress = "ui/lobby/map/location";
constexpr std::string_view kChestAddress = "ui/lobby/map/chest/";
constexpr std::string_view kNewWorldAddress = "ui/lobby/map/new_world";
constexpr Vec3 kBoxLanding{0, -70, 0};
// The path curves run from 0 to 100, so the middle of a flight reads the curve at 50.
constexpr float kPathPercent = 100;

}  // namespace

void SagaMapWindow::OnCreated() {
  mapScroller->OnNewElementAdded.Add(this, &SagaMapWindow::OnNewElementAdded);
  chestViews.clear();
  levelViews.clear();
}

// The key rides on its chest while the map may still move under it.
void SagaMapWindow::OnLateUpdate() {
  if (levelKey->ActiveSelf() && levelKeyPosRef) levelKey->SetLocalPosition(InScroller(levelKeyPosRef));
}

// Turns an object's world position into the scroller's local space, where the flying key and box
// are placed.
Vec3 SagaMapWindow::InScroller(const Ref<SceneObject>& object) const {
  return mapScroller->Owner()->InverseTransformPoint(object->Position());
}

Task<bool> SagaMapWindow::Show() {
  if (!co_await UIView::Show()) co_return false;
  // Its pages load at once, so every pin of the opening pages is registered before the set-ups below.
  Detach(ShowOpeningLocation());
  G::tutorialAgentRegistry->Register(Ref<Object>(this));
  // The loop walks a copy, so a set-up that changes levelViews can't upset it.
  for (const auto& pin : std::vector(levelViews)) {
    if (pin) pin->SetUp();
  }
  for (const auto& chest : std::vector(chestViews)) {
    if (chest) chest->SetUp();
  }
  for (const auto& page : std::vector(mapScroller->views)) {
    if (!page) continue;
    for (const auto& spa : page->sagaMapSpaViews) {
      if (spa) spa->SetUp();
    }
  }
  CheckWinStreakEventActive();
  co_return true;
}

Task<> SagaMapWindow::ShowOpeningLocation() {
  const LevelInfoData focus = Saga().GetMapFocusLevel();
  // The pages must be in before the focus below, since FocusOnLevel does nothing when it can't
  // find the pin.
  co_await SetUp({focus.Location});
  co_await WaitMs(kOpeningPause);
  Detach(FocusOnLevel(focus.Location, focus.Level, false));
  co_await F::SagaMapWindowLoaded();
}

Task<> SagaMapWindow::SetUp(SagaMapWindowViewData viewData) {
  co_await mapScroller->SetOpeningLocation(viewData);
  TrySetActive(loadingObject, false);
}

Task<bool> SagaMapWindow::Hide(bool, bool) {
  // The caller's two arguments are not used; the base gets these fixed values.
  const bool hidden = co_await UIView::Hide(false, true);
  if (hidden) {
    // One frame passes before the tutorials forget the window, so whoever waits on the closing
    // sees it closed first.
    co_await NextFrame();
    G::tutorialAgentRegistry->Unregister(Ref<Object>(this));
  }
  co_return hidden;
}

void SagaMapWindow::ResetMap() {
  // The list is emptied before its pins are destroyed, so a lookup made meanwhile finds none of
  // them.
  for (const auto& pin : std::exchange(levelViews, {})) {
    if (pin) Destroy(pin->Owner());
  }
  for (const auto& chest : std::exchange(chestViews, {})) {
    if (chest) Destroy(chest->Owner());
  }
  mapScroller->ResetMapScroller();
  // The highlight came from a page that the reset has just dropped.
  newWorldTutorialHighlight = nullptr;
}

void SagaMapWindow::OnNewElementAdded(Ref<SagaMapLocationView> locationView) {
  for (const auto& pin : locationView->LevelViews) {
    // A pin whose location and level are already listed is skipped, so a page reported twice adds
    // nothing. Null entries don't match in GetLevelView, so a rebuilt pin can still take the place
    // of a lost one.
    if (!pin || GetLevelView(pin->Location, pin->Level)) continue;
    pin->SetUp();
    pin->SetTooltipContainer(locationView->tooltipContainerTarget);
    levelViews.push_back(pin);
  }
  for (const auto& chest : locationView->ChestViews) {
    if (!chest || GetChestView(chest->chestId)) continue;
    chest->SetUp();
    chestViews.push_back(chest);
  }
  if (locationView->NewWorldTutorialHighlight) newWorldTutorialHighlight = locationView->NewWorldTutorialHighlight;
  // The event's level may have arrived with this page, so the check runs again.
  CheckWinStreakEventActive();
}

Ref<SagaMapLevelView> SagaMapWindow::GetLevelView(int location, int level) const {
  for (const auto& pin : levelViews) {
    if (pin && pin->Location == location && pin->Level == level) return pin;
  }
  return nullptr;
}

std::vector<Ref<SceneObject>> SagaMapWindow::LevelToPlayMarks() const {
  std::vector<Ref<SceneObject>> marks;
  for (const auto& pin : levelViews) {
    // ActiveInHierarchy also takes the parents into account, so a pin on a page that is put away
    // adds no marks.
    if (!pin || !pin->current->ActiveInHierarchy()) continue;
    marks.push_back(pin->current);
    if (pin->pointer) marks.push_back(pin->pointer.Get());
  }
  return marks;
}

std::vector<Ref<SceneObject>> SagaMapWindow::ChestMarks() const {
  std::vector<Ref<SceneObject>> marks;
  for (const auto& chest : chestViews) {
    if (!chest || !chest->Owner()->ActiveInHierarchy()) continue;
    marks.push_back(chest->chestPanel);
    if (chest->amountPanel) marks.push_back(chest->amountPanel.Get());
    // The hand over a chest that takes a tap stands above its panel.
    if (chest->pointerObject) marks.push_back(chest->pointerObject.Get());
  }
  return marks;
}

std::vector<Ref<SceneObject>> SagaMapWindow::LevelsWonMarks() const {
  std::vector<Ref<SceneObject>> marks;
  for (const auto& pin : levelViews) {
    if (!pin || !pin->active->ActiveInHierarchy()) continue;
    marks.push_back(pin->button->Owner());
    if (pin->starPanel) marks.push_back(pin->starPanel.Get());
    // Found by its object's name, so renaming "Marks" in the pin's layout would drop it from this
    // list without an error.
    if (const Ref<SceneObject> subLevels = pin->Owner()->FindDescendant("Marks")) marks.push_back(subLevels);
  }
  return marks;
}

std::vector<Ref<SceneObject>> SagaMapWindow::TappableMarks() const {
  std::vector<Ref<SceneObject>> marks = LevelsWonMarks();
  for (const auto& pin : levelViews) {
    if (!pin) continue;
    // The bubble over a pin of what its level brings, a station, a manager, a room or a VIP.
    for (const auto& bubble :
         {pin->tooltipNewStation, pin->tooltipPremiumManager, pin->tooltipHomeDecor, pin->tooltipVIP}) {
      if (bubble && bubble->ActiveInHierarchy()) marks.push_back(bubble.Get());
    }
  }
  for (const auto& page : mapScroller->views) {
    if (!page) continue;
    for (const auto& spa : page->sagaMapSpaViews) {
      if (!spa) continue;
      // The two panels are tested one by one, so a spa whose whole pin is hidden adds neither.
      for (const Ref<SceneObject>& mark : {spa->unlockedPanel, spa->lockedPanel}) {
        if (mark->ActiveInHierarchy()) marks.push_back(mark);
      }
    }
  }
  return marks;
}

std::vector<Ref<SceneObject>> SagaMapWindow::MarksAhead() const {
  std::vector<Ref<SceneObject>> marks;
  for (const auto& pin : levelViews) {
    if (!pin) continue;
    const bool ahead =
        pin->inactive->ActiveInHierarchy() || (pin->miniGameNext && pin->miniGameNext->ActiveInHierarchy());
    if (ahead) marks.push_back(pin->button->Owner());
    // The box is tested apart from the pin's state, so a pin that isn't ahead can still add its
    // box.
    if (pin->boxPanel && pin->boxPanel->ActiveInHierarchy()) marks.push_back(pin->boxPanel.Get());
  }
  return marks;
}

Ref<SagaMapChestView> SagaMapWindow::GetChestView(int chestId) const {
  for (const auto& chest : chestViews) {
    if (chest && chest->chestId == chestId) return chest;
  }
  return nullptr;
}

std::optional<LevelInfoData> SagaMapWindow::GetFocusLevel() const {
  const LevelInfoData focus = Saga().GetMaxCompletedLevel();
  // The service's level is taken only if it is unlocked, not completed, still has a chest key to
  // give and stands at sub-level 0. Failing any of these, the earliest level with a chest key is
  // taken, and there may be none.
  if (!Saga().IsLevelLocked(focus) && !Saga().IsSubLevelCompleted(focus) &&
      Saga().IsLevelWithAnyUnclaimedChestKey(focus) && focus.SubLevel < 1) {
    return focus;
  }
  return Saga().FindEarliestLevelWithChestKey();
}

void SagaMapWindow::CheckWinStreakEventActive() {
  // Either of the two events is enough to mark the pin.
  if (!G::loWinStreakManager->IsLiveOpsAvailable() && !G::loWinStreakBuffManager->IsLiveOpsAvailable()) return;
  const auto focus = GetFocusLevel();
  if (!focus) return;
  if (const auto pin = GetLevelView(focus->Location + 1, focus->Level + 1)) pin->SetAsEventLevel();
}

void SagaMapWindow::RefreshSpaButtonUpgradeIconsAnimation() {
  for (const auto& page : std::vector(mapScroller->views)) {
    if (!page) continue;
    for (const auto& spa : page->sagaMapSpaViews) {
      if (spa) spa->RefreshIconUpgradeAnimation();
    }
  }
}

void SagaMapWindow::RefreshAllPins(int spaIdClaimed, int chestIdClaimed) {
  for (const auto& chest : std::vector(chestViews)) {
    if (chest) chest->OnSagaMapUpdate();
  }
  for (const auto& pin : std::vector(levelViews)) {
    if (pin) pin->OnSagaMapUpdate(spaIdClaimed, chestIdClaimed);
  }
  for (const auto& page : std::vector(mapScroller->views)) {
    if (!page) continue;
    for (const auto& spa : page->sagaMapSpaViews) {
      if (spa) spa->OnSagaMapUpdate();
    }
  }
  // Comes after the pins' own updates, so the event's look is put on last.
  CheckWinStreakEventActive();
}

void SagaMapWindow::RefreshChestViews() {
  for (const auto& chest : std::vector(chestViews)) {
    if (chest) chest->SetUp();
  }
}

Task<> SagaMapWindow::FocusOnLevel(int location, int level, bool animate) {
  const auto pin = GetLevelView(location + 1, level + 1);
  if (!pin) co_return;
  float offset = Saga().IsCurrentChestClaimable() ? chestFocusOffset : focusOffset;
  // Map ids count from 1 and the offsets from 0: on map 2 the last level uses lastLevelOffset[1].
  // A map without an entry keeps the ordinary offset.
  const int mapIndex = Saga().sagaMapId - 1;
  if (Saga().IsCurrentMapLastLevel(pin->currentLevelInfo) && mapIndex >= 0 &&
      mapIndex < static_cast<int>(lastLevelOffset.size())) {
    offset = lastLevelOffset[mapIndex];
  }
  // The animated focus is waited for through focusTime; the other call has no duration and nothing
  // to wait for.
  if (animate) {
    co_await mapScroller->FocusOnElement(pin->Owner(), focusTime, offset, false);
  } else {
    mapScroller->FocusOnElement(pin->Owner(), offset, false);
  }
}

Task<> SagaMapWindow::FocusOnLevel(LevelInfoData levelInfo) {
  co_await FocusOnLevel(levelInfo.Location, levelInfo.Level, true);
}

void SagaMapWindow::HideLevelViews(int length) {
  const LevelInfoData next = Saga().GetNextLevelInfoData();
  for (int i = 1; i <= length; ++i) {
    // The run begins with the next level's own pin. With next.Level 4 and length 3, pins 5, 6 and
    // 7 are hidden.
    if (const auto pin = GetLevelView(next.Location + 1, next.Level + i)) pin->SetActive(false);
  }
}

Task<> SagaMapWindow::AnimateLevelViews(int length) {
  // Brings back the run that HideLevelViews hid, so both need the same length and the same next
  // level; otherwise some pins stay hidden.
  const LevelInfoData next = Saga().GetNextLevelInfoData();
  for (int i = 1; i <= length; ++i) {
    // A missing pin is passed over before the delay, so it leaves no gap in the rhythm.
    if (!GetLevelView(next.Location + 1, next.Level + i)) continue;
    co_await WaitMs(DELAY_SHOW_LEVEL_VIEW);
    // Looked up again: the map may have been rebuilt meanwhile.
    if (const auto pin = GetLevelView(next.Location + 1, next.Level + i)) {
      pin->SetActive(true);
      pin->AnimateShow();
    }
  }
}

// --- The claim flights

Task<> SagaMapWindow::WaitMs(float seconds) { co_await CommonAsyncTasks::Delay(seconds); }

Task<> SagaMapWindow::Fly(Ref<SceneObject> token, Vec3 to, float seconds, Ease ease, AnimationCurve path) {
  const Vec3 from = token->LocalPosition();
  // The tween itself runs linearly and the easing is applied inside. The straight move is thus
  // eased, while the path curve, which lifts the token, follows plain time. A lift that isn't 0 at
  // 100 would make the token miss its target.
  co_await Tweens::Value(token, 0, 1, seconds, [token, from, to, ease, path](float fraction) {
    Vec3 position = from + (to - from) * Eased(ease, fraction);
    position.y += path.Evaluate(fraction * kPathPercent);
    token->SetLocalPosition(position);
  }).SetEase(Ease::Linear);
}

Ref<SagaMapChestView> SagaMapWindow::ChestOfLevel(LevelInfoData claim) const {
  // The chest that a level's key goes to is the one after the chest the level requires: a required
  // chest 2 gives chest 3.
  return GetChestView(Saga().GetLevelRequiredChest(claim.Location + 1, claim.Level + 1) + 1);
}

Task<> SagaMapWindow::PlayKeyClaimAnimation(LevelInfoData claim) {
  const auto pin = GetLevelView(claim.Location + 1, claim.Level + 1);
  const auto chest = ChestOfLevel(claim);
  if (!pin || !chest) co_return;
  // Without keys the flight is left out, but the chest still plays its receiving animation.
  if (!G::gameConfig->abTestConfig.removeKeys) {
    levelKey->SetLocalPosition(InScroller(pin->GetKeyTransform()));
    levelKey->SetActive(true);
    const Vec3 target = InScroller(chest->KeyTarget);
    // The target was measured once, so the map must stand still until the key lands.
    mapScroller->Freeze = true;
    co_await WaitMs(settings.KeyFlyDelay);
    co_await Fly(levelKey, target, settings.KeyFlyDuration, settings.KeyFlyEase, settings.KeyFlyPath);
    levelKey->SetActive(false);
    mapScroller->Freeze = false;
  }
  // The chest may have gone during the flight.
  if (!chest) co_return;
  co_await chest->PlayReceiveAnim();
  // Detached, so the caller goes on without waiting for the full chest's animation.
  if (chest) Detach(chest->TryPlayFullAnimation());
}

Task<> SagaMapWindow::PlayClaimSpaAnimation(LevelInfoData claim, Ref<SagaMapSpaView> spaView) {
  const auto chest = ChestOfLevel(claim);
  if (!chest) co_return;
  // The map isn't frozen here, so OnLateUpdate keeps the key on the chest through the rest.
  levelKeyPosRef = chest->KeyTarget;
  levelKey->SetLocalPosition(InScroller(chest->KeyTarget));
  levelKey->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  co_await WaitMs(kSpaKeyRest);
  // Let go before the flight, or OnLateUpdate would keep pulling the key back to the chest.
  levelKeyPosRef = nullptr;
  // Without a spa pin the key just rests on the chest and disappears.
  if (spaView) {
    co_await Fly(levelKey, InScroller(spaView->lockedPanel), settings.KeyFlyDuration, settings.KeyFlyEase,
                 settings.KeyFlyPath);
  }
  levelKey->SetActive(false);
}

Task<> SagaMapWindow::PlayClaimLocationAnimation(LevelInfoData claim) {
  const auto chest = ChestOfLevel(claim);
  if (!chest) co_return;
  levelKey->SetLocalPosition(InScroller(chest->Owner()));
  levelKey->SetActive(true);
  G::audioPlayer->PlayClip(AudioType::get_reward);
  mapScroller->Freeze = true;
  co_await WaitMs(settings.KeyFlyDelay);
  const auto page = mapScroller->GetElementView(claim.Location);
  // If the page or its button is missing, the key disappears after the delay, and the map is still
  // released below.
  if (page && page->newWorldButton) {
    co_await Fly(levelKey, InScroller(page->newWorldButton->Owner()), settings.KeyFlyDuration, settings.KeyFlyEase,
                 settings.KeyFlyPath);
  }
  levelKey->SetActive(false);
  mapScroller->Freeze = false;
}

Task<> SagaMapWindow::PlayBoxFlyAnimation(LevelInfoData claim) {
  const auto pin = GetLevelView(claim.Location + 1, claim.Level + 1);
  if (!pin) co_return;
  levelBox->SetLocalPosition(
      InScroller(pin->BoxIconTransoform ? Ref<SceneObject>(pin->BoxIconTransoform) : pin->Owner()));
  // The last flight left the box at the end of its scale curve, so its size is reset.
  levelBox->SetLocalScale(Vec3(1));
  levelBox->SetActive(true);
  mapScroller->Freeze = true;
  co_await WaitMs(settings.BoxFlyDelay);
  // The pin's own box stays until the delay is over, when the flying one leaves it.
  if (pin) pin->SetBoxActive(false);

  // The tween works on copies, so it doesn't read the window's settings while it runs.
  const Ref<SceneObject> box = levelBox;
  const Vec3 scale = settings.BoxScale;
  const AnimationCurve scalePath = settings.BoxScalePath;
  const Ease scaleEase = settings.BoxScaleEase;
  Task<> grow = Tweens::Value(box, 0, 1, settings.BoxScaleDuration, [box, scale, scalePath, scaleEase](float fraction) {
                  box->SetLocalScale(scale * scalePath.Evaluate(Eased(scaleEase, fraction)));
                }).SetEase(Ease::Linear);
  // Flight, scaling and the filling of the reward window run side by side. The box goes away when
  // the slowest is done, so by then the rewards are in place.
  co_await WhenAll({Fly(box, kBoxLanding, settings.BoxFlyDuration, settings.BoxFlyEase, settings.BoxFlyPath), grow,
                    SetUpClaimWindow(claim)});
  levelBox->SetActive(false);
  mapScroller->Freeze = false;
}

Task<> SagaMapWindow::SetUpClaimWindow(LevelInfoData levelInfo) {
  const int index = Saga().ConvertToLevelIndex(levelInfo);
  // Boxes are looked up by level number from 1, hence the added 1. A level without a box leaves
  // the reward window as it is.
  const auto box = G::dbService->GetSagaLevelBoxFrom(index + 1);
  if (!box) co_return;
  const auto window = G::uiRoot->ChapterRewardUi.GetWindow();
  if (window) co_await window->SetUp(box->rewards);
}

// --- Tutorials

bool SagaMapWindow::CanMatch(const std::string& address) const {
  return address.starts_with(kMapAddress) || address == SAGA_MAP_WINDOW;
}

bool SagaMapWindow::IsOpen(const std::string& address) const {
  // Counts as open only once both level and chest pins are listed, so a lesson that waits for the
  // map finds pins on it.
  return address == SAGA_MAP_WINDOW && !levelViews.empty() && !chestViews.empty();
}

Task<Ref<SceneObject>> SagaMapWindow::GetTarget(std::string address) {
  // A level whose pin isn't listed falls through the tests below and ends as null.
  if (address.starts_with(kLevelAddress)) {
    const LevelInfoData level = TutorialService::GetLevelInfoFromTutorialAddress(address);
    if (const auto pin = GetLevelView(level.Location + 1, level.Level + 1)) co_return pin->Owner();
  }
  if (address.starts_with(kChestAddress)) {
    const std::string id = address.substr(address.rfind('/') + 1);
    int chestId = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), chestId);
    // The whole text after the last slash must be a number: "12" finds chest 12, while "12a" or an
    // empty ending finds none.
    if (error == std::errc() && end == id.data() + id.size()) {
      if (const auto chest = GetChestView(chestId); chest && chest->TutorialHighlight) {
        co_return Ref<SceneObject>(chest->TutorialHighlight);
      }
    }
  }
  if (newWorldTutorialHighlight && address.starts_with(kNewWorldAddress)) {
    co_return Ref<SceneObject>(newWorldTutorialHighlight);
  }
  co_return nullptr;
}
