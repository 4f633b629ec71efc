/*
 * Gives stations their floating widgets, keeps the timers running and clears up when the level
 * ends. A registered station receives a timer and, if the player clicks it, highlights, drawn from
 * pools before anything is cloned. OnLevelEnded sends those back to the pools and destroys the
 * icons, assist timers and customer status widgets. Hints and checkout popups run as tasks that
 * can outlast the station they speak of, so they copy positions early and test the station again
 * after a wait. The lists of widgets in use are shared: updates walk them, lookups by station
 * search them, and the register's combo measures what is on screen to find free room.
 */
#include "presentation/stations/station_presentation_factory.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/animation_player.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_service.h"
#include "presentation/clear_placement.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/staff/assist_timer_ui.h"
#include "presentation/staff/assistant_thought_bubble.h"
#include "presentation/stations/combo_ui.h"
#include "presentation/stations/customer_status_ui.h"
#include "presentation/stations/income_animation_view.h"
#include "presentation/stations/station_combo_animation_view.h"
#include "presentation/stations/station_highlight_ui.h"
#include "presentation/stations/station_icon_ui.h"
#include "presentation/stations/station_timer_ui.h"
#include "presentation/stations/vip_buff_ui.h"
#include "presentation/widget_placement.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/customers/customer_status_object.h"
#include "simulation/customers/location_markers.h"
#include "simulation/level/game_state.h"
#include "simulation/level/win_condition.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/staff/assistant_info.h"
#include "simulation/staff/assistant_queue_ui_manager.h"
#include "simulation/staff/inventory_service.h"
#include "simulation/stations/activation_station.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/interaction_station.h"
#include "simulation/stations/item_dispenser_station.h"
#include "simulation/stations/item_station.h"
#include "simulation/stations/item_type.h"
#include "simulation/stations/multi_click_station_helper.h"
#include "simulation/stations/station.h"
#include "simulation/stations/station_click_area.h"
#include "simulation/stations/station_click_purpose.h"
#include "simulation/stations/station_customer_item_prop.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/station_info.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/prelevel/boost.h"
#include "ui/prelevel/booster_service.h"

REGISTER_CLASS(StationPresentationFactory, Component);

namespace {

// Both offsets are added to the station's world position before the popup is placed on the canvas.
// The combo's differs only by half a unit along negative x.
constexpr Vec3 stationIncomeOffset(0, 2, 0);
constexpr Vec3 stationComboOffset(-0.5f, 2, 0);
// In local units of stationIconParent. It is far more than the distance of 1 at which
// StartStationQueueUI takes a place for occupied, so one step clears the marker in the way.
constexpr Vec3 kMarkerStep(50, 0, 0);
constexpr float kSecondsBetweenHints = 0.3f;

// A reused widget comes back with the state of its last station, so the caller has to set it up
// again before it is shown. The parent matters only for a fresh clone; a pooled widget stays where
// it was attached.
template <class Widget>
Ref<Widget> TakeFromPool(std::vector<Ref<Widget>>& pool, const Ref<Widget>& original, const Ref<SceneObject>& parent) {
  if (pool.empty()) return Clone(original, parent);
  const Ref<Widget> widget = pool.front();
  pool.erase(pool.begin());
  widget->SetActive(true);
  return widget;
}

template <class Widget>
void ReturnToPool(std::vector<Ref<Widget>>& inUse, std::vector<Ref<Widget>>& pool) {
  // The exchange empties the list before the first widget is switched off. The loop runs over the
  // old contents, so code that reacts to the switch and looks at the list finds it already empty.
  for (const auto& widget : std::exchange(inUse, {})) {
    widget->SetActive(false);
    pool.push_back(widget);
  }
}

// Destroys the scene object that carries each widget, not just the component, and leaves the list
// empty for the next level.
template <class Widget>
void DestroyAll(std::vector<Ref<Widget>>& widgets) {
  for (const auto& widget : std::exchange(widgets, {})) Destroy(widget->Owner());
}

bool HasStationBooster() { return G::boosterService->IsBoosterActive(Boost::StationSpeed); }

// The tool for a trait stays away until the trait's lesson has brought it in.
bool AwaitsItsLesson(StationType type) {
  const auto unfinished = [](TutorialType lesson) { return !G::userData->Tutorial.HasTutorial(lesson, true); };
  switch (type) {
    case StationType::CustomerStatusPerfume: return unfinished(TutorialType::CustomerTraitsSmelly);
    case StationType::CustomerStatusPetFood: return unfinished(TutorialType::CustomerTraitsPetOwnerSolve);
    case StationType::CustomerStatusBalloon: return unfinished(TutorialType::CustomerTraitsToddlerSolve);
    // Types without a lesson of their own are never held back.
    default: return false;
  }
}

// The icon of a heater or a tool that the player switches by hand.
std::optional<std::string> SwitchIconOf(const Ref<Station>& station) {
  if (const auto heater = station.As<InteractionStation>()) return heater->Station()->ActiveStatusIconKey();
  const auto tool = station.As<ActivationStation>();
  if (tool && !tool->UpgradeInfo().AutoActivation) return tool->Info()->StationIconKey();
  // Reached by tools that activate by themselves and by kinds of station not handled here.
  // OnStationRegistered then gives them neither timer nor highlights.
  return std::nullopt;
}

// With two stations making the same item the first in the factory's order wins. Null means that no
// station of the level makes it, which ends the search for ingredients in OnItemRequestFailed.
Ref<ItemStation> FindCorrectStation(ItemType item) {
  for (const auto& maker : G::stationFactory->StationsOfKind<ItemStation>()) {
    if (maker->ProducedItemType() == item) return maker;
  }
  return nullptr;
}

// The text is used without a check, so stationQueuePrefab must carry a Text in its hierarchy.
void NumberMarker(const Ref<SceneObject>& marker, size_t number) {
  marker->GetComponentInChildren<Text>()->SetText(std::to_string(number));
}

// Frames spent in a pause do not count. At 0.02 seconds a frame, a wait of 1 second takes about 50
// unpaused frames, however long a pause lies between them. Zero or less returns without waiting a
// frame.
Task<> WaitUnpaused(float seconds) {
  while (seconds > 0) {
    co_await NextFrame();
    if (!G::gameState->TimeState.GamePaused) seconds -= Frame::DeltaTime();
  }
}

}  // namespace

Task<> StationPresentationFactory::UpdateStationIncomeUI(float duration) { return WaitUnpaused(duration); }

Task<> StationPresentationFactory::UpdateStationComboUI(float duration) { return WaitUnpaused(duration); }

// Returns a snapshot, plain timers first. Timers registered later do not appear in a list taken
// earlier.
std::vector<Ref<StationTimerUI>> StationPresentationFactory::AllTimers() const {
  auto timers = stationTimers;
  timers.insert(timers.end(), boostedStationTimers.begin(), boostedStationTimers.end());
  return timers;
}

void StationPresentationFactory::OnUpdate() {
  // DoUpdate must not register or return timers, because that would change the vector under this
  // loop.
  for (const auto& timer : stationTimers) timer->DoUpdate();
  for (const auto& timer : boostedStationTimers) timer->DoUpdate();
}

// --- A level's widgets

void StationPresentationFactory::OnStationRegistered(Ref<Station> station) {
  // The first kind that matches decides the widgets, so a customer station gets no highlights from
  // here and a maker never reaches the switch icons.
  if (const auto seat = station.As<CustomerStation>()) {
    RegisterCustomerStation(seat);
  } else if (const auto maker = station.As<ItemStation>()) {
    RegisterItemStation(maker);
  } else if (const auto icon = SwitchIconOf(station)) {
    GetStationTimer(station, station->TimerPosition(), *icon);
    AddHighlights(station);
  }
  // Comes last, so that a tool still waiting for its lesson already has its timer and highlights
  // when it is switched on. Until then the timer hides itself, as DoUpdate looks at whether the
  // station is active.
  if (AwaitsItsLesson(station->StationType())) station->SetActive(false);
}

Ref<StationTimerUI> StationPresentationFactory::GetStationTimer(const Ref<Station>& station, Vec3 worldPosition,
                                                                const std::string& spriteKey, bool additional) {
  // The look is settled once, at registration. The timer must go into the list of the same look,
  // since OnLevelEnded returns each list to its own pool and a mix-up would hand out the wrong
  // look later.
  const bool boosted = HasStationBooster();
  const auto timer = boosted ? TakeFromPool(availableBoostedTimers, stationBoostedTimerPrefab, stationIconParent)
                             : TakeFromPool(availableTimers, stationTimerPrefab, stationIconParent);
  (boosted ? boostedStationTimers : stationTimers).push_back(timer);
  // SetUp goes first because SetItemSprite logs the station's name and makes the timer visible.
  // The outline call then sets the fill to 0 and the colour to not ready, wiping what a pooled
  // timer showed before.
  timer->SetUp(worldPosition, station, additional);
  timer->SetItemSprite(spriteKey);
  timer->ToggleReadyOutlineColor(false, true);
  return timer;
}

void StationPresentationFactory::RegisterCustomerStation(const Ref<CustomerStation>& station) {
  // GetStationTimer has just made the timer visible through SetItemSprite, so it is hidden again
  // here. It appears once the treatment advances.
  GetStationTimer(station, station->TimerPosition(), "clock-medium")->SetVisibility(false);

  const auto statusUi = Clone(customerStatusUiPrefab, customerStatusUiContainer);
  statusUi->Setup(station->CustomerStatusUiPosition());
  // The station talks to its status widget directly, while the list below exists so that
  // OnLevelEnded can destroy it.
  station->customerStatusUi = statusUi;
  customerStatusUis.push_back(statusUi);

  // A station type unknown to the database adds no picture to the list.
  if (const Ref<StationInfo> info = G::dbService->GetStationByType(station->StationType())) {
    iconSpriteList.push_back(G::asset->TryGetStationSprite(info->StationIconKey()));
  }
}

void StationPresentationFactory::RegisterItemStation(const Ref<ItemStation>& station) {
  const std::string iconKey = station->StationIconKey();
  const auto timer = GetStationTimer(station, station->TimerPosition(), iconKey);
  // The second timer shows the making and the first the finished stock: while an item is being
  // made, FollowProduction leaves the first one's fill alone. An icon key "juice" would give this
  // one "juice-create".
  if (station->HaveAdditionalIcon() && station->ContinuousItemMaking()) {
    GetStationTimer(station, station->AdditionalIconPosition(), iconKey + "-create", true);
  }
  // FollowProduction returns early for a dispenser that runs by itself, so it does not bring the
  // timer back into view.
  if (station.As<ItemDispenserStation>() && station->UpgradeInfo().AutoActivation) timer->SetVisibility(false);
  iconSpriteList.push_back(G::asset->TryGetStationSprite(iconKey));
  AddHighlights(station);
}

void StationPresentationFactory::AddHighlights(const Ref<Station>& station) {
  const auto areas = station->Owner()->GetComponentsInChildren<StationClickArea>();
  // The first area meant for interaction serves as the zone of all highlights of this station.
  // With two areas, one of them for interaction, two highlights are made and both receive that
  // area's object.
  const auto zone =
      std::ranges::find(areas, StationClickPurpose::Interact, [](const auto& area) { return area->ClickPurpose(); });
  // Without such an area the station gets no highlight at all, even if it has areas for other
  // purposes.
  if (zone == areas.end()) return;
  for (const auto& area : areas) {
    const auto highlight = TakeFromPool(availableStationHighlights, stationHighlightPrefab, highlightParent);
    highlight->SetUp(station, (*zone)->Owner(), area);
    stationHighlights.push_back(highlight);
  }
}

void StationPresentationFactory::OnLocationLoaded() {
  const Ref<VIPStage> stage = G::customerFactory->VipStage;
  // Keeps a second load from stacking another widget on the first; locations without a VIP stage
  // have none.
  if (vipBuffUi || !stage) return;
  vipBuffUi = Clone(vipBuffUiPrefab, popupParent);
  vipBuffUi->Setup(stage->Owner()->Position());
}

// Timers and highlights are only switched off and kept for the next level; icons, assist timers
// and status widgets are rebuilt from their prefabs. Income, combo and happiness popups are not
// touched here.
void StationPresentationFactory::OnLevelEnded() {
  ReturnToPool(stationTimers, availableTimers);
  ReturnToPool(boostedStationTimers, availableBoostedTimers);
  ReturnToPool(stationHighlights, availableStationHighlights);
  DestroyAll(stationIcons);
  DestroyAll(assistTimerUis);
  for (const auto& assistant : G::assistantQueueUIManager->GetAssistants()) {
    G::assistantQueueUIManager->ClearQueueObjectsForAssistant(assistant, false);
  }
  DestroyAll(customerStatusUis);
  iconSpriteList.clear();
  // The member is null from here on, so ShowVipBuffUi does nothing and the next OnLocationLoaded
  // can make a new widget.
  if (const auto widget = std::exchange(vipBuffUi, nullptr)) Destroy(widget->Owner());
}

void StationPresentationFactory::OnSetStationIcon(Ref<Station> station, bool enable, const std::string& iconName,
                                                  Vec3 offset) {
  auto icon =
      std::ranges::find_if(stationIcons, [&](const auto& candidate) { return candidate->IsCorrectStation(station); });
  if (icon == stationIcons.end()) {
    // Inserting may move the vector's storage, so the iterator is taken anew from insert. The icon
    // is created even when the call is meant to disable it, and is then hidden below.
    icon = stationIcons.insert(icon, Clone(stationIconPrefab, stationIconParent));
    (*icon)->SetUp(station->TimerPosition(), Vec2(offset), station);
  }
  (*icon)->SetVisibility(enable);
  // An empty name keeps the current picture, which allows a call that only toggles the icon.
  if (!iconName.empty()) (*icon)->SetItemSprite(iconName);
}

void StationPresentationFactory::CheckMultiStations() {
  // Walks a copy, because the helpers add and remove themselves and a check may do so while the
  // loop runs.
  for (const auto& group : std::vector(multiClickStationHelpers)) {
    if (group) group->CheckMultiStations();
  }
}

// --- Hints

void StationPresentationFactory::OnItemRequestFailed(ItemType type) {
  // Follows the chain from the requested item to what its maker requires. If A needs B, B needs C
  // and C is in the inventory, the list grows from {A} to {B, A} and stops at C, so B is hinted
  // first. An item already in the list ends the walk too, which keeps items that require each
  // other from looping forever.
  std::vector<ItemType> toFetch;
  for (ItemType item = type; item != ItemType::None && !std::ranges::count(toFetch, item);) {
    // An item in hand or already under way needs no visit, and neither do its ingredients.
    if (G::inventoryService->ContainsItem(item) || G::inventoryService->IsItemBeingMade(item)) break;
    const auto maker = FindCorrectStation(item);
    if (!maker) break;
    toFetch.insert(toFetch.begin(), item);
    item = maker->Station()->RequiredItemType();
  }
  // An empty list, as when the requested item is already being made, simply shows no hint.
  Detach(ShowRequiredItems(std::move(toFetch)));
}

// The list is taken by value because the task runs detached: the caller's own list is gone long
// before the last hint.
Task<> StationPresentationFactory::ShowRequiredItems(std::vector<ItemType> items) {
  for (int step = 0; step < std::ssize(items); ++step) {
    // The flag is the same for the whole chain while the step runs from 0. Two items send (true,
    // 0) and (true, 1); a single one sends (false, 0).
    F::ItemRequestFailedAnimation(items[step], items.size() > 1, step, StationClickPurpose::Interact);
    co_await Delay(kSecondsBetweenHints);
  }
}

// --- Work

void StationPresentationFactory::StartStationQueueUI(Ref<Station> station, Ref<IAssistantInfo> assistant) {
  // A reference into the manager's own list: the marker pushed at the end has to land there, or
  // RemoveStationQueueUI would not find it.
  auto& markers = G::assistantQueueUIManager->GetQueueObjectsForAssistant(assistant);
  // Brought into the space of stationIconParent, so that it can be compared with the local
  // positions of the markers there.
  Vec3 place = LocalPointOf(stationIconParent, station->GetQueuePosition(assistant));
  // Captures the place by reference, so each round of the loop below tests the moved place. With
  // this assistant's markers at x 100 and 150, a new one for x 100 steps to 150 and then to 200.
  // Markers of other assistants are not looked at.
  const auto isAtPlace = [&place](const StationQueueObject& other) {
    return other.QueueObject && glm::distance(other.QueueObject->LocalPosition(), place) < 1;
  };
  while (std::ranges::any_of(markers, isAtPlace)) place += kMarkerStep;

  const auto marker = Clone(stationQueuePrefab, stationIconParent);
  marker->SetLocalPosition(place);
  const std::string& spriteKey = assistant->QueueUISpriteKey();
  // The world sprites are the second choice, asked only when the first lookup finds nothing.
  const auto sprite = G::asset->GetSprite(spriteKey, true);
  TrySetSprite(marker->GetComponent<Image>(), sprite ? sprite : G::asset->GetWorldSprite(spriteKey));
  // Numbered before it joins the list, hence the 1: the first marker shows 1.
  NumberMarker(marker, markers.size() + 1);
  markers.push_back({marker, station});
}

void StationPresentationFactory::RemoveStationQueueUI(Ref<IAssistantInfo> assistant) {
  auto& markers = G::assistantQueueUIManager->GetQueueObjectsForAssistant(assistant);
  if (markers.empty()) return;
  Destroy(markers.front().QueueObject);
  markers.erase(markers.begin());
  // The numbers give the order of the visits still to come. After the first of three is gone,
  // those that read 2 and 3 now read 1 and 2.
  for (size_t index = 0; index < markers.size(); ++index) NumberMarker(markers[index].QueueObject, index + 1);
}

void StationPresentationFactory::CreateAssistTimer(Ref<SceneObject> target, float duration, CustomerStation& station) {
  // A station with a timer transform of its own decides the place; otherwise the station info's
  // offset is applied to the target.
  const Vec3 anchor = station.HasTimerOffsetTransform() ? station.TimerPosition()
                                                        : target->Position() + station.Info()->AssistTimerOffset();
  AddAssistTimer(station, anchor, duration);
}

void StationPresentationFactory::CreateAssistTimer(Ref<SceneObject> target, float duration, Station& station) {
  AddAssistTimer(station, target->Position(), duration);
}

void StationPresentationFactory::AddAssistTimer(Station& station, Vec3 worldPosition, float duration) {
  const CustomerStatusManager& statuses = *G::customerStatusManager;
  // Any one of three causes gives the boosted look: the station booster, the faster service for
  // all stations, or an effect left by a customer on this station. This picks the look only; the
  // duration is passed on unchanged.
  const bool boosted = HasStationBooster() || statuses.IsFasterStationsServiceActive() ||
                       statuses.IsAffectedByCustomerStatusLeftEffectOnStations(
                           &station, CustomerStatusEffectType::LeftBonusFasterServicePercentage);
  const auto timer = Clone(boosted ? assistBoostedTimerPrefab : assistTimerPrefab, stationIconParent);
  timer->SetUp(worldPosition, &station, duration);
  assistTimerUis.push_back(timer);
}

void StationPresentationFactory::UpdateAssistTimerDuration(Ref<CustomerStation> station, float duration) {
  for (const auto& timer : assistTimerUis) {
    // No early exit, since a station may have more than one assist timer.
    if (timer->IsCorrectStation(station)) timer->UpdateDuration(duration);
  }
}

void StationPresentationFactory::OnAssistTimerUIDestroy(Ref<Station> station) {
  // The widget's answer decides whether its entry is dropped, so the call does its own work and
  // the filtering in one pass.
  std::erase_if(assistTimerUis, [&](const auto& timer) { return timer->OnAssistTimerUIDestroy(station); });
}

// --- Popups

Task<> StationPresentationFactory::StartStationIncomeUI(Ref<CustomerStation> station, int cashEarned, int tipEarned,
                                                        bool incomeBoosted, bool happinessEarned) {
  if (!station) co_return;
  // Copied before the first wait, so the popups keep their place even if the station goes away
  // meanwhile.
  const Vec3 position = station->Owner()->Position() + stationIncomeOffset;
  if (happinessEarned && G::winConditionManager->CheckIfLevelHasTargetCondition(WinType::Happiness))
    co_await ShowHappiness(position);

  // Read once, so that the amount and the tip carry the same map even if it changes between them.
  const int sagaMapId = G::sagaMapService->sagaMapId;
  // The amounts rise beside the register, on the side away from the bubbles of the line.
  const bool toTheLeft = station->IsRegister() && RegisterLineRunsRight();
  // The happiness effect may have been awaited above, so the station is tested again. With no cash
  // earned both the popup and the delay are skipped, and the tip follows directly.
  if (cashEarned >= 1 && station) {
    co_await ShowIncome(stationIncomePrefab, position, cashEarned, incomeBoosted, sagaMapId, toTheLeft);
    co_await Delay(tipDelay);
  }
  // With the room gone, the tip would float over the lobby.
  if (station) co_await ShowIncome(tipPrefab, position, tipEarned, incomeBoosted, sagaMapId, toTheLeft);
}

bool StationPresentationFactory::RegisterLineRunsRight() const {
  const auto& line = G::customerRegisterQueue->queuePositions;
  // With fewer than two places, or an end of the line missing, there is no direction to read and
  // the amounts stay on the template's side.
  if (line.size() < 2 || !line.front() || !line.back()) return false;
  // Compared in the popups' own space, because what counts is how the line runs on the screen, not
  // in the world.
  return LocalPointOf(popupParent, line.back()->Position()).x > LocalPointOf(popupParent, line.front()->Position()).x;
}

Task<> StationPresentationFactory::ShowHappiness(Vec3 worldPosition) {
  auto idle =
      std::ranges::find_if(happinessParticles, [](const auto& effect) { return !effect->Owner()->ActiveSelf(); });
  // Effects are added only when all are busy, so the list grows to the largest number shown at
  // once.
  if (idle == happinessParticles.end()) idle = happinessParticles.insert(idle, Clone(happinessPrefab, popupParent));
  // A copy, not the iterator: another checkout may add an effect during the wait below, and the
  // vector may then move.
  const Ref<AnimationPlayer> effect = *idle;
  effect->SetActive(true);
  PlaceAbove(effect->Owner(), worldPosition);
  co_await effect->PlayToEnd();
  // Switching it off is also what marks the effect as idle for the next search.
  effect->SetActive(false);
}

// Checkouts in a chain come faster than a popup rises out of the way: each popup that follows closely starts a step
// below the one before, so that the amounts stack instead of covering each other.
Vec2 StationPresentationFactory::NextIncomeOffset() {
  constexpr double kSecondsToRiseClear = 1;
  constexpr float kStep = 56;
  constexpr int kSteps = 3;
  const double now = Frame::Time();
  // Measured from the previous popup, not from the start of the run. Popups at 0, 0.5, 0.9 and 1.2
  // seconds get steps 0, 1, 2 and 0, that is offsets of 0, -56, -112 and 0; a gap of a full second
  // starts again at 0.
  incomeStack = now - lastIncomeShownAt < kSecondsToRiseClear ? (incomeStack + 1) % kSteps : 0;
  lastIncomeShownAt = now;
  return {0, -kStep * static_cast<float>(incomeStack)};
}

Task<> StationPresentationFactory::ShowIncome(Ref<IncomeAnimationView> prefab, Vec3 worldPosition, int amount,
                                              bool boosted, int sagaMapId, bool toTheLeft) {
  const auto popup = Clone(prefab, popupParent);
  PlaceAbove(popup->Owner(), worldPosition, NextIncomeOffset());
  // The template sets the amount off to the right, clear of the bubble of the one who pays. Where the line runs to
  // the right it stands on the left instead, just short of the middle: further out is the register's combo.
  if (const auto row = popup->Owner()->FindDescendant("Float"); toTheLeft && row) {
    constexpr float kLeftOfTheMiddle = 20;
    // Mirrors the pivot so that the row extends to the other side: a pivot of 0 becomes 1, and the
    // row then ends 20 units left of the middle and grows leftwards.
    row->SetLocalPosition({-kLeftOfTheMiddle, row->LocalPosition().y, 0});
    row->SetPivot({1 - row->Pivot().x, row->Pivot().y});
  }
  // The animation runs on its own. The returned task measures only the fade duration, so the
  // caller goes on after that time whether or not the animation has finished.
  Detach(popup->SetUp({boosted, fmt::format("+{}", amount), sagaMapId}));
  incomeAnimationViews.push_back(popup);
  return UpdateStationIncomeUI(stationIncomeFadeDuration);
}

// Not a coroutine itself: the popup is made during the call, and the returned task covers only the
// wait that follows.
Task<> StationPresentationFactory::StartStationComboUI(Ref<Station> station, int count) {
  if (!station || count < 1) return {};
  const auto popup = Clone(stationComboPrefab, popupParent);
  PlaceAbove(popup->Owner(), station->Owner()->Position() + stationComboOffset);
  Detach(popup->SetUp({fmt::format("x{}", count)}, count));
  comboAnimationViews.push_back(popup);
  return UpdateStationComboUI(stationComboFadeDuration);
}

void StationPresentationFactory::OnComboIncomeCollected(Ref<Station> station, int comboAmount, int income,
                                                        int sagaMapId) {
  // With the new combo the popup stands at the player, and the station may then be null. Without
  // it, or with no player present, the register's combo position is used.
  const Ref<Assistant> player = G::gameConfig->abTestConfig.useNewCombo ? G::assistantFactory->GetPlayer() : nullptr;
  if (!player && !station) return;
  const Vec3 anchor = player ? player->Owner()->Position() : station->CashRegisterComboPosition();
  // The earlier combo goes first, so that two never overlap.
  if (comboInstance) Destroy(comboInstance->Owner());
  comboInstance = Clone(comboPrefab, popupParent);
  Detach(comboInstance->SetUp({comboAmount, income, LocalPointOf(popupParent, anchor), sagaMapId}));
  // Comes after SetUp, which receives the anchor: the move is relative to where the popup stands
  // and needs its size.
  MoveClearOfWhatIsRead(comboInstance->Owner());
}

namespace {

// How far a floating popup rises while it shows, in canvas units (the clip "popup_rise").
constexpr float kPopupRise = 90;

// Where a popup's moving part stands at its full size, and all the way up that it rises.
std::optional<Rect> SweptRectOf(const Ref<SceneObject>& popup) {
  const auto part = popup ? popup->FindDescendant("Float") : nullptr;
  if (!part || !part->ActiveInHierarchy()) return std::nullopt;
  // The text may have been set in this very frame, so the layout is brought up to date before it
  // is measured.
  Layout::Rebuild(part);
  // The animation may have the part shrunk at this moment. It is measured at scale 1 and gets its
  // scale back at once, so the animation is not disturbed.
  const Vec3 scale = part->LocalScale();
  part->SetLocalScale(Vec3(1));
  Rect rect = ScreenSpace::RectOf(part);
  part->SetLocalScale(scale);
  // Guards the division below and drops parts without any extent.
  if (part->Size().x <= 0 || rect.Width() <= 0) return std::nullopt;
  // Turns canvas units into pixels. A part 200 units wide that covers 300 pixels has 1.5 pixels a
  // unit, so the rise of 90 adds 135 pixels at the top.
  rect.max.y += kPopupRise * rect.Width() / part->Size().x;
  return rect;
}

}  // namespace

std::vector<Rect> StationPresentationFactory::ReadableRects() const {
  std::vector<Rect> readable;
  const auto add = [&readable](const Ref<SceneObject>& object) {
    if (const auto rect = ClearPlacement::VisibleExtentOf(object)) readable.push_back(*rect);
  };
  // Timers, icons, assist timers and queue markers share this parent, so one walk covers them all.
  for (const auto& widget : stationIconParent->Children()) add(widget);
  for (const auto& [customer, widget] : G::customerPresentationFactory->customerUIs) {
    if (!widget) continue;
    // Each part counts by itself, so the empty room between a customer's bubbles stays available.
    for (const auto& part : widget->Owner()->Children()) add(part);
  }
  // Counted with their whole way up, or a combo placed now would be crossed by an amount that is
  // still rising.
  for (const auto& popup : incomeAnimationViews) {
    if (const auto rect = popup ? SweptRectOf(popup->Owner()) : std::nullopt) readable.push_back(*rect);
  }
  // The HUD's panels; not its tint, which covers the whole screen.
  const float screenArea = static_cast<float>(Screen::Width()) * static_cast<float>(Screen::Height());
  for (const auto& panel : G::hudPresentationFactory->Owner()->Children()) {
    const auto rect = ClearPlacement::VisibleExtentOf(panel);
    // A panel that covers half the screen or more is left out. At 1920 by 1080 the limit is
    // 1,036,800 pixels.
    if (rect && rect->Width() * rect->Height() < screenArea / 2) readable.push_back(*rect);
  }
  return readable;
}

// The register's combo is wide and stays a while, and each room stands something else beside its register: the combo
// takes the first of these places that covers nothing a player reads, the template's own first.
void StationPresentationFactory::MoveClearOfWhatIsRead(const Ref<SceneObject>& popup) {
  static const std::vector<Vec2> kShifts = {{0, 0},   {800, 0},  {150, 230},  {650, 230},  {400, 260}, {-150, 0},
                                            {950, 0}, {0, -250}, {800, -250}, {400, -300}, {150, 420}, {650, 420}};
  const auto part = popup->FindDescendant("Float");
  const auto rect = SweptRectOf(popup);
  // A popup that cannot be measured stays at its anchor.
  if (!rect || !part) return;
  // Pixels per canvas unit: the rectangles are in pixels, the shifts in canvas units, and
  // BestShift needs both.
  const float unit = (rect->Width()) / part->Size().x;
  const Vec2 shift = ClearPlacement::BestShift(*rect, unit, kShifts, ReadableRects());
  // Moves the popup as a whole and leaves its "Float" part alone, which the rising animation
  // moves. The shift is still in canvas units, so it is added unscaled.
  popup->SetLocalPosition(popup->LocalPosition() + Vec3(shift, 0));
}

void StationPresentationFactory::ShowVipBuffUi(Ref<Customer> customer, CustomerStatusEffectType type) {
  if (vipBuffUi) Detach(vipBuffUi->Show(customer, type));
}

Vec2 StationPresentationFactory::GetStationTimerPositionInverseTransformPoint(Ref<Station> station) const {
  // Relative to the factory's own object, not to the parent that the timers hang on.
  return LocalPointOf(Owner(), station->TimerPosition());
}

Vec3 StationPresentationFactory::GetVipBuffUiPosition() const {
  // Without a VIP stage there is no widget, and the factory's own position stands in.
  return vipBuffUi ? vipBuffUi->VisualsPosition() : Owner()->Position();
}
