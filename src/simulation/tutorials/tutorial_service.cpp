#include "simulation/tutorials/tutorial_service.h"

#include <algorithm>
#include <charconv>

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/scenes/stage_type.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_info.h"
#include "simulation/level/level_event_manager.h"
#include "simulation/level/level_progress.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/level_events/wait_events.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/interface_events.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_address.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"

REGISTER_CLASS(TutorialActions, Asset);

namespace {

TutorialData& Saved() { return G::userData->Tutorial; }

const std::vector<Ref<TutorialActions>>& Tutorials() { return G::dbService->tutorialActions; }

std::string PremiumManagerName(int location) { return Format("premium_manager_{0}", location); }

// A tutorial that starts while a level is being played belongs to it, and must not point at a level that has gone.
CancellationToken BoundToLevel(CancellationToken token) {
  const bool inLevel = G::sceneLoader->StageType == StageType::Level && G::levelProgress &&
                       G::levelProgress->LevelState != LevelState::Done;
  return inLevel ? CancellationToken::Either(token, G::levelEventManager->LevelToken()) : token;
}

}  // namespace

Task<bool> TutorialService::StartTutorial(CancellationToken token) {
  bool anyRan = false;
  // The list is walked by index: a tutorial may reload the design data as it plays.
  for (size_t i = 0; i < Tutorials().size(); ++i) {
    if (!co_await UntilNoOtherPlays(token)) break;
    const Ref<TutorialActions> record = Tutorials()[i];
    if (!record) continue;
    const bool unseen = record->multipleSurfacing || !Saved().HasTutorial(record->type, record->repeatUntilFinished);
    if (!unseen || !CanStartTutorial(record->tutorial, record, false)) continue;
    co_await PlayAsActive(record, token);
    anyRan = true;
  }
  co_return anyRan;
}

Task<bool> TutorialService::TryStartSpecificTutorial(TutorialType type, CancellationToken token) {
  const auto found =
      std::ranges::find_if(Tutorials(), [&](const auto& record) { return record && record->type == type; });
  if (found == Tutorials().end()) co_return false;
  const Ref<TutorialActions> record = *found;
  if (Saved().HasTutorial(type, record->repeatUntilFinished)) co_return false;
  const CancellationToken bound = BoundToLevel(token);
  const size_t waited = co_await WaitOutOpeningLevelTime(record, bound);
  // A level that has ended meanwhile, or had ended before, leaves it to come another time.
  if (bound.IsCancelled()) co_return false;
  // Its rule is asked once the other has finished: some rules open what they teach.
  if (!co_await UntilNoOtherPlays(bound)) co_return false;
  if (Saved().HasTutorial(type, record->repeatUntilFinished) || !CanStartTutorial(record->tutorial, record, true)) {
    co_return false;
  }
  G::gameSupport->trackingHandler->TrackFeatureUnlockedOnFTUE(type);
  co_await PlayAsActive(record, bound, waited);
  co_return true;
}

// A tutorial's first steps that wait for the level's time show nothing, so they are waited out before it takes its
// turn and is marked as begun: the premium manager's lesson, which the level's clock waits for, must not queue behind
// a lesson that waits for that clock, and a level left meanwhile leaves the lesson unseen.
Task<size_t> TutorialService::WaitOutOpeningLevelTime(Ref<TutorialActions> tutorialActions, CancellationToken token) {
  size_t waited = 0;
  for (const auto& event : tutorialActions->events) {
    if (!event || !dynamic_cast<const IWaitLevelAction*>(event.Get())) break;
    const Ref<IEventController> controller = G::levelEventControllers->GetController(event);
    co_await WasCancelled(controller->Run(token));
    controller->Dispose();
    if (token.IsCancelled()) break;
    ++waited;
  }
  co_return waited;
}

Task<bool> TutorialService::TryStartPremiumManagerTutorial(int location, CancellationToken token) {
  // Asked again after the wait, as a cloud save may have replaced the record meanwhile.
  const auto unseen = [location] {
    const auto& entries = Saved().EntriesPremiumManager;
    return location >= 0 && location < std::ssize(entries) && entries[location].StateNow == TutorialEntry::State::None;
  };
  const std::string name = PremiumManagerName(location);
  const auto& records = G::dbService->tutorialActionsPremiumManager;
  const auto found =
      std::ranges::find_if(records, [&](const auto& record) { return record && record->tutorial == name; });
  if (!unseen() || found == records.end() || !CanStartPremiumManagerTutorial(name)) co_return false;
  const Ref<TutorialActions> record = *found;
  // The level's clock starts after this lesson: a level without one must not wait for another to end.
  const CancellationToken bound = BoundToLevel(token);
  if (!co_await UntilNoOtherPlays(bound)) co_return false;
  if (!unseen() || !CanStartPremiumManagerTutorial(name)) co_return false;
  if (location == 1) G::gameSupport->trackingHandler->TrackFTUEGameplay("Gameplay_PremiumManager");

  Saved().EntriesPremiumManager.at(location).StateNow = TutorialEntry::State::Running;
  co_await PlayAsActive(record, bound);
  Saved().EntriesPremiumManager.at(location).StateNow = TutorialEntry::State::Finished;
  co_return true;
}

void TutorialService::TryStartTutorialCustomer(Ref<Customer> customer) {
  static const std::unordered_map<std::string_view, TutorialType> kByName = {
      {"Dirty", TutorialType::CustomerTraitsDirty},
      {"Smelly", TutorialType::CustomerTraitsSmelly},
      {"Sleepy", TutorialType::CustomerTraitsSleepy},
      {"Grumpy", TutorialType::CustomerTraitsGrumpy},
      {"Indecisive", TutorialType::CustomerTraitsIndecisive},
      {"Rich", TutorialType::VIPRich},
      {"Politician", TutorialType::VIPPolitician},
      {"Trainer", TutorialType::VIPTrainer},
      {"PetOwnerA", TutorialType::CustomerTraitsPetOwnerIntro},
      {"PetOwnerB", TutorialType::CustomerTraitsPetOwnerIntro},
      {"Toddler", TutorialType::CustomerTraitsToddlerIntro},
  };
  if (!customer) return;
  const auto info = customer->CustomerInfo();
  if (!info) return;
  const auto found = kByName.find(info->CustomerName());
  if (found != kByName.end()) Detach(TryStartSpecificTutorial(found->second));
}

bool TutorialService::CanShowNearMissTutorial(GoalFixType goalFixType) const {
  if (WinService::GetTutorialKey(goalFixType).empty()) return false;
  return !std::ranges::any_of(
      std::array{TutorialType::NearMissCustomers, TutorialType::NearMissDefault, TutorialType::NearMissTime},
      [](TutorialType type) { return Saved().HasTutorial(type, false); });
}

Task<> TutorialService::ShowNearMissTutorial(GoalFixType goalFixType, CancellationToken token) {
  const std::string key = WinService::GetTutorialKey(goalFixType);
  const auto records = Tutorials();
  for (const auto& record : records) {
    if (!record || record->tutorial != key) continue;
    if (!co_await UntilNoOtherPlays(token)) co_return;
    co_await PlayAsActive(record, token);
  }
}

namespace {

// The window that the step before a line waits for, which the line then tells of: none where that step waits for
// nothing.
std::string WindowToldOf(const std::vector<Ref<LevelEvent>>& events, size_t line) {
  if (line == 0) return {};
  const Ref<LevelEvent>& before = events[line - 1];
  if (const auto waits = before.As<WaitUiOpenEvent>()) return waits->Address();
  if (const auto group = before.As<GroupEvent>()) {
    for (const auto& member : group->events) {
      if (const auto waits = member.As<WaitUiOpenEvent>()) return waits->Address();
    }
  }
  return {};
}

// Whether the window at that address stands open with no other window over it.
bool InFront(const std::string& address) {
  if (!G::tutorialAgentRegistry->IsOpen(address).value_or(false)) return false;
  const auto agent = G::tutorialAgentRegistry->IsOpenAgentOf(address).As<Component>();
  if (!agent || !G::popupHandler || G::popupHandler->OpenPopups().empty()) return true;
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  for (Ref<SceneObject> object = agent->Owner(); object; object = object->Parent()) {
    if (front && object == front->Owner()) return true;
  }
  return false;
}

// Whether the element at that address belongs to the window in front, as a booster's slot on the window before a level,
// which no window's address names.
bool PointsInFront(const std::string& address) {
  const auto agent =
      G::tutorialAgentRegistry ? G::tutorialAgentRegistry->BindingAgentOf(address).As<Component>() : nullptr;
  if (!agent || !G::popupHandler || G::popupHandler->OpenPopups().empty()) return false;
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  for (Ref<SceneObject> object = agent->Owner(); object; object = object->Parent()) {
    if (front && object == front->Owner()) return true;
  }
  return false;
}

// A line that tells of a window waits, where another window was opened over it, until that one has gone; the answer
// is false where the window that it tells of is not open, as the player closed it or it never came.
Task<bool> UntilInFront(std::string address, CancellationToken token) {
  while (G::tutorialAgentRegistry->IsOpen(address).value_or(false)) {
    if (InFront(address)) co_return true;
    co_await NextFrame(token);
  }
  co_return false;
}

}  // namespace

Task<> TutorialService::AimTheWordsAt(std::string address, CancellationToken token) {
  try {
    while (!token.IsCancelled()) {
      if (const auto agent = G::tutorialAgentRegistry ? G::tutorialAgentRegistry->BindingAgentOf(address) : nullptr) {
        if (const auto target = co_await agent->GetTarget(address); target && !token.IsCancelled()) {
          if (G::dialogUiFactory) G::dialogUiFactory->KeepClearOf = target;
          co_return;
        }
      }
      co_await NextFrame(token);
    }
  } catch (const Cancelled&) {
    // The words have gone before the element came.
  }
}

Task<int> TutorialService::ShowTutorial(Ref<TutorialActions> tutorialActions, CancellationToken token,
                                        size_t firstStep) {
  // A premium manager's tutorial has no type of its own: its state is kept by location.
  const bool typed = tutorialActions->type != TutorialType::TutorialTypeCount;
  if (typed) Saved().StartTutorial(tutorialActions->type);
  F::TutorialStarted(tutorialActions->tutorial);
  int steps = 0;
  try {
    const auto& events = tutorialActions->events;
    for (size_t step = std::min(firstStep, events.size()); step < events.size(); ++step) {
      const auto& event = events[step];
      // Its line tells of a window that the player does not see: the lesson stops short of it, unfinished, rather than
      // speak over another window, as it once told of the goal before a level over the friends' invitation.
      if (const std::string window = event.As<DialogEvent>() ? WindowToldOf(events, step) : std::string();
          !window.empty() && !co_await UntilInFront(window, token)) {
        if (const auto controller = std::exchange(currEventController, nullptr)) controller->Dispose();
        F::TutorialFinished(tutorialActions->tutorial);
        co_return steps;
      }
      if (currEventController) currEventController->Dispose();
      currEventController = G::levelEventControllers->GetController(event);
      // Words that come before a finger keep clear of what it will point at.
      CancellationSource aiming;
      if (event.As<DialogEvent>() && step + 1 < events.size()) {
        if (const auto next = events[step + 1].As<HighlightObjectEvent>())
          Detach(AimTheWordsAt(next->Address(), aiming.Token()));
      }
      co_await currEventController->Run(token);
      aiming.Cancel();
      if (G::dialogUiFactory) G::dialogUiFactory->KeepClearOf = nullptr;
      ++steps;
    }
  } catch (...) {
    // The saved entry stays Running, so that a tutorial that must be finished is offered again.
    if (const auto controller = std::exchange(currEventController, nullptr)) controller->Dispose();
    throw;
  }
  F::TutorialFinished(tutorialActions->tutorial);
  if (typed) Saved().FinishTutorial(tutorialActions->type);
  if (const auto controller = std::exchange(currEventController, nullptr)) controller->Dispose();
  co_return steps;
}

// Two tutorials at once would take each other's steps away, as they share the step in progress, its veil and its
// dialog: one that comes while another plays waits for it to finish. When none plays, nothing waits a frame. A tutorial
// points at what its stage shows, so one whose player has gone to another stage meanwhile is dropped.
Task<bool> TutorialService::UntilNoOtherPlays(CancellationToken token) {
  const StageType askedIn = G::sceneLoader->StageType;
  while (IsRunning()) co_await Until([this] { return !IsRunning(); }, token);
  co_return G::sceneLoader->StageType == askedIn;
}

Task<> TutorialService::PlayAsActive(Ref<TutorialActions> tutorialActions, CancellationToken token, size_t firstStep) {
  ActiveTutorial = tutorialActions->tutorial;
  try {
    co_await ShowTutorial(tutorialActions, token, firstStep);
  } catch (...) {
    // Else the lobby, which waits for no tutorial to run, would wait for good.
    ActiveTutorial.clear();
    throw;
  }
  ActiveTutorial.clear();
}

namespace {

// Each step of a lesson, and each of those that a step groups.
template <class Visit>
void ForEachStep(const TutorialActions& lesson, const Visit& visit) {
  for (const Ref<LevelEvent>& event : lesson.events) {
    if (!event) continue;
    visit(event);
    if (const auto group = event.As<GroupEvent>()) {
      for (const Ref<LevelEvent>& member : group->events) {
        if (member) visit(member);
      }
    }
  }
}

// Each conversation that a lesson's steps tell.
template <class Visit>
void ForEachSequence(const TutorialActions& lesson, const Visit& visit) {
  ForEachStep(lesson, [&](const Ref<LevelEvent>& step) {
    if (const auto line = step.As<DialogEvent>(); line && line->DialogSequence()) visit(*line->DialogSequence());
  });
}

// Whether any of a lesson's steps points at or waits for the window in front, or the lobby where none is open.
bool SpeaksInFront(const TutorialActions& lesson) {
  bool inFront = false;
  ForEachStep(lesson, [&](const Ref<LevelEvent>& step) {
    if (const auto points = step.As<HighlightObjectEvent>()) inFront = inFront || InFront(points->Address());
    if (const auto waits = step.As<WaitUiOpenEvent>()) inFront = inFront || InFront(waits->Address());
  });
  return inFront;
}

// Whether the player may yet be told a lesson, as the lobby's pass and the premium managers' start ask: one not had
// yet, or one told again and again.
bool MayYetBeTold(const TutorialActions& lesson) {
  if (lesson.type != TutorialType::TutorialTypeCount)
    return lesson.multipleSurfacing || !Saved().HasTutorial(lesson.type, lesson.repeatUntilFinished);
  const auto& entries = Saved().EntriesPremiumManager;
  for (int location = 0; location < std::ssize(entries); ++location) {
    if (lesson.tutorial == PremiumManagerName(location))
      return entries[location].StateNow == TutorialEntry::State::None;
  }
  return false;
}

// Holds that the rules are only asked, however the asking ends.
class AskingAhead {
 public:
  explicit AskingAhead(bool& asking) : asking_(asking), was_(std::exchange(asking, true)) {}
  AskingAhead(const AskingAhead&) = delete;
  ~AskingAhead() { asking_ = was_; }

 private:
  bool& asking_;
  bool was_;
};

// Whether any of a lesson's steps points at or waits for a window of the lobby's, where it is told over that window
// once the player opens it.
bool SpeaksOverAWindow(const TutorialActions& lesson) {
  const auto ofAWindow = [](const std::string& address) {
    return address.starts_with("ui/") && !address.starts_with("ui/lobby") && !address.starts_with("ui/hud");
  };
  bool overAWindow = false;
  ForEachStep(lesson, [&](const Ref<LevelEvent>& step) {
    if (const auto points = step.As<HighlightObjectEvent>()) overAWindow = overAWindow || ofAWindow(points->Address());
    if (const auto waits = step.As<WaitUiOpenEvent>()) overAWindow = overAWindow || ofAWindow(waits->Address());
  });
  return overAWindow;
}

}  // namespace

std::vector<std::string> TutorialService::SpeakersPortraits() const {
  std::vector<std::string> portraits;
  for (const Ref<TutorialActions>& lesson : G::dbService->tutorialActions) {
    if (!lesson) continue;
    ForEachSequence(*lesson, [&](const IDialogSequence& sequence) {
      for (const NewDialogItem& item : sequence.DialogItems()) {
        if (!item.SpriteKey().empty() && std::ranges::find(portraits, item.SpriteKey()) == portraits.end())
          portraits.push_back(item.SpriteKey());
      }
    });
  }
  return portraits;
}

TutorialService::LinesToCome TutorialService::LessonsLines() const {
  // How soon each lesson may come: the one under way, marked begun as it began, has the rest of its steps to tell,
  // while it waits for a window or a tap; the lobby's pass, or the window in front, tells next one whose rule holds and
  // that speaks there, and the pass in progress goes on with the lessons after the one it tells now.
  enum Soonness { UnderWay, DueHereNext, DueHere, Due, Here, OverAWindow, InALevel };
  const auto& ordinary = G::dbService->tutorialActions;
  const auto underWay = [this](const Ref<TutorialActions>& lesson) {
    return lesson && IsRunning() && lesson->tutorial == ActiveTutorial;
  };
  const auto running = std::ranges::find_if(ordinary, underWay);
  const AskingAhead asking(askingAhead_);
  std::vector<std::pair<Soonness, Ref<TutorialActions>>> lessons;
  const auto& premium = G::dbService->tutorialActionsPremiumManager;
  for (const auto* list : {&ordinary, &premium}) {
    for (auto lesson = list->begin(); lesson != list->end(); ++lesson) {
      if (underWay(*lesson)) {
        lessons.emplace_back(UnderWay, *lesson);
        continue;
      }
      if (!*lesson || !MayYetBeTold(**lesson)) continue;
      const bool here = SpeaksInFront(**lesson);
      const bool due = list == &ordinary && CanStartTutorial((*lesson)->tutorial, *lesson, false);
      const bool afterTheOneTold = running != ordinary.end() && list == &ordinary && lesson > running;
      const Soonness soon = due && here                   ? (afterTheOneTold ? DueHereNext : DueHere)
                            : due                         ? Due
                            : here                        ? Here
                            : SpeaksOverAWindow(**lesson) ? OverAWindow
                                                          : InALevel;
      lessons.emplace_back(soon, *lesson);
    }
  }
  std::ranges::stable_sort(lessons, {}, &std::pair<Soonness, Ref<TutorialActions>>::first);
  std::vector<const IDialogSequence*> told;
  LinesToCome lines;
  for (const auto& [soon, lesson] : lessons) {
    ForEachSequence(*lesson, [&](const IDialogSequence& sequence) {
      if (std::ranges::find(told, &sequence) != told.end()) return;
      told.push_back(&sequence);
      std::ranges::copy(sequence.DialogItems(), std::back_inserter(lines.lines));
    });
    if (soon <= Due) lines.toldNext = lines.lines.size();
  }
  return lines;
}

std::vector<TutorialService::Opening> TutorialService::OpeningsInFront() const {
  std::vector<Opening> openings;
  for (const auto* list : {&G::dbService->tutorialActions, &G::dbService->tutorialActionsPremiumManager}) {
    for (const Ref<TutorialActions>& lesson : *list) {
      if (!lesson || !MayYetBeTold(*lesson)) continue;
      const auto& steps = lesson->events;
      const auto line =
          std::ranges::find_if(steps, [](const auto& step) { return bool(step.template As<DialogEvent>()); });
      if (line == steps.end()) continue;
      const auto next = line + 1 == steps.end() ? nullptr : (line + 1)->template As<HighlightObjectEvent>();
      if (!SpeaksInFront(*lesson) && !(next && PointsInFront(next->Address()))) continue;
      openings.push_back({line->template As<DialogEvent>(), next ? next->Address() : std::string()});
    }
  }
  return openings;
}

std::optional<LevelInfoData> TutorialService::LevelPointedAtNext() const {
  const AskingAhead asking(askingAhead_);
  const auto pointed = [](const TutorialActions& lesson) -> std::optional<LevelInfoData> {
    std::optional<LevelInfoData> level;
    ForEachStep(lesson, [&](const Ref<LevelEvent>& step) {
      const auto points = step.As<HighlightObjectEvent>();
      if (!level && points && points->Address().starts_with(TutorialAddress::kMapLevel))
        level = GetLevelInfoFromTutorialAddress(points->Address());
    });
    return level;
  };
  const auto& lessons = G::dbService->tutorialActions;
  if (IsRunning()) {
    const auto running = std::ranges::find_if(
        lessons, [this](const Ref<TutorialActions>& lesson) { return lesson && lesson->tutorial == ActiveTutorial; });
    return running == lessons.end() ? std::nullopt : pointed(**running);
  }
  for (const Ref<TutorialActions>& lesson : lessons) {
    if (lesson && MayYetBeTold(*lesson) && CanStartTutorial(lesson->tutorial, lesson, false)) return pointed(*lesson);
  }
  return std::nullopt;
}

bool TutorialService::IsDue(TutorialType type) const {
  const AskingAhead asking(askingAhead_);
  for (const Ref<TutorialActions>& lesson : G::dbService->tutorialActions) {
    if (lesson && lesson->type == type)
      return MayYetBeTold(*lesson) && CanStartTutorial(lesson->tutorial, lesson, false);
  }
  return false;
}

bool TutorialService::IsChestTutorialActive() const {
  if (!Saved().HasTutorial(TutorialType::MapChest, false) && CanShowMapChestTutorial()) return true;
  return !Saved().HasTutorial(TutorialType::NextMap, true) &&
         CanShowNextMapTutorial(G::gameConfig->abTestConfig.removeKeys);
}

LevelInfoData TutorialService::GetLevelInfoFromTutorialAddress(const std::string& address) {
  const auto segments = Split(address, '/');
  int location = 0, level = 0, subLevel = 0;
  for (size_t i = 0; i < segments.size(); ++i) {
    int* part = segments[i] == "location"   ? &location
                : segments[i] == "level"    ? &level
                : segments[i] == "sublevel" ? &subLevel
                                            : nullptr;
    if (!part) continue;
    const std::string& next = segments.at(i + 1);
    int number = 0;
    const auto [end, error] = std::from_chars(next.data(), next.data() + next.size(), number);
    *part = error == std::errc() && end == next.data() + next.size() ? number - 1 : 0;
  }
  return LevelInfoData{location, level, subLevel};
}

StationTaskType TutorialService::GetDefaultTaskType(StationType stationType) {
  switch (stationType) {
    case StationType::HairCut: return StationTaskType::HairCut;
    case StationType::Massage: return StationTaskType::Massage;
    default: return StationTaskType::None;
  }
}

TutorialType TutorialService::GetCustomerTraitTutorialType(const std::string& customerName) {
  static const std::unordered_map<std::string_view, TutorialType> kByName = {
      {"Dirty", TutorialType::CustomerTraitsDirty},           {"Grumpy", TutorialType::CustomerTraitsGrumpy},
      {"Indecisive", TutorialType::CustomerTraitsIndecisive}, {"Sleepy", TutorialType::CustomerTraitsSleepy},
      {"Smelly", TutorialType::CustomerTraitsSmelly},
  };
  const auto found = kByName.find(customerName);
  return found == kByName.end() ? TutorialType::TutorialTypeCount : found->second;
}
