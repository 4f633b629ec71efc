/*
 * Runs step-based tutorials one at a time. Init builds a handle for each TutorialEvent and lists
 * the playable ones in runtimeHandles; DoUpdate starts the first whose condition holds, and the
 * RunTutorial coroutine plays it, marks it done and reports its start and end to tracking. They
 * share the running flag: the coroutine sets it, and while it is set DoUpdate only adds up time.
 * Init has to come first, as there are no handles to start before it.
 */
#include "simulation/tutorials/tutorial_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/class_registry.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_ui.h"
#include "ui/hub/ui_manager.h"

REGISTER_CLASS(TutorialUIStep, Asset);

namespace {

constexpr float kIntroDelaySeconds = 2;

std::shared_ptr<StepTutorials::BaseTutorial> TutorialNamed(std::string_view name) {
  if (name == "TUT_Intro") return std::make_shared<StepTutorials::TUT_Intro>();
  if (name == "TUT_Intro2") return std::make_shared<StepTutorials::TUT_Intro2>();
  return nullptr;
}

}  // namespace

namespace StepTutorials {

// The runner owns each handle for as long as its tutorial runs, so these coroutines may take it by reference.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<> BaseTutorial::Run(TutorialHandle& handle) { co_await NextFrame(); }

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<> BaseTutorial::Next(TutorialHandle& handle) { co_await NextFrame(); }

void BaseTutorial::ShowUI(const Ref<TutorialUI>& tutorialUI, const std::vector<TutorialStepData>& steps, int index) {
  // An index past the end shows nothing, so a handle with empty uiSteps returns here even for
  // index 0.
  if (!tutorialUI || index < 0 || index >= std::ssize(steps)) return;
  for (const TutorialUIData& data : steps[index].datas) {
    if (data.type != TutorialUIType::Text) continue;
    tutorialUI->ShowTutorialText(Vec2(data.localPosition), data.size, Zoq::Copy()->GetCopy(data.copyEnum), data.xAnchor,
                                 data.yAnchor, true);
  }
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters)
Task<> TUT_Intro::Run(TutorialHandle& handle) {
  co_await Delay(kIntroDelaySeconds);
  ShowUI(G::ui ? G::ui->tutorialUI.Get() : nullptr, handle.uiSteps, 0);
}

}  // namespace StepTutorials

// Builds one handle for each tutorial that has a class; nothing in the game calls it. Their steps would come from step
// assets named after them, of which this build has none, so they show no text.
void TutorialManager::Init() {
  running = false;
  tracking = G::gameSupport->trackingHandler;
  trackingData = tracking ? tracking->trackingData : nullptr;
  tutorialCount = ToInt(TutorialEvent::TutorialEvent_Count);
  // The vector gets its full size before any address is taken, because runtimeHandles points into
  // it; resizing it later would leave those pointers dangling.
  cachedHandles.assign(tutorialCount, {});
  runtimeHandles.clear();
  for (int index = 0; index < tutorialCount; ++index) {
    const auto event = static_cast<TutorialEvent>(index);
    StepTutorials::TutorialHandle& handle = cachedHandles[index];
    handle.tutorialEvent = event;
    handle.tutorial = TutorialNamed(Format("TUT_{0}", EnumName(event)));
    // DoUpdate calls through handle->tutorial without a null test, so an event for which
    // TutorialNamed gave null must stay out of this list.
    if (handle.tutorial && handle.data.flags != StepTutorials::TutorialData::kDone) runtimeHandles.push_back(&handle);
  }
}

void TutorialManager::DoUpdate(float dt) {
  if (!running) {
    for (StepTutorials::TutorialHandle* handle : runtimeHandles) {
      if (handle->data.flags != StepTutorials::TutorialData::kDone && handle->tutorial->Fulfilled()) {
        ShowTutorial(*handle);
        // RunTutorial erases from the list being walked, so the loop must not go on after a start.
        break;
      }
    }
  }
  if (!running) {
    // Held at zero between tutorials, so that each one's time counts from its own start.
    tutorialTime = 0;
    return;
  }
  tutorialTime += dt;
}

bool TutorialManager::IsDone(TutorialEvent tutorialEvent) const {
  const int index = ToInt(tutorialEvent);
  // Before Init the list is empty, so the answer is false for every event.
  return index < std::ssize(cachedHandles) && cachedHandles[index].data.flags == StepTutorials::TutorialData::kDone;
}

void TutorialManager::ShowTutorial(StepTutorials::TutorialHandle& handle) {
  currTutorial = handle.tutorialEvent;
  currentCoroutine = RunTutorial(&handle);
}

Routine TutorialManager::RunTutorial(StepTutorials::TutorialHandle* handle) {
  if (tracking)
    tracking->TrackTutorialStart(ToInt(handle->tutorialEvent), std::string(EnumName(handle->tutorialEvent)), 0);
  running = true;
  co_await handle->tutorial->Run(*handle);
  // A tutorial already marked done while Run was waiting is not reported as ended a second time.
  if (handle->data.flags != StepTutorials::TutorialData::kDone) {
    FinishTutorial(*handle);
    std::erase(runtimeHandles, handle);
  }
  currTutorial = TutorialEvent::TutorialEvent_Count;
  running = false;
}

void TutorialManager::FinishTutorial(StepTutorials::TutorialHandle& handle) {
  // Only marks the handle; taking it out of runtimeHandles is left to the caller.
  handle.data.flags = StepTutorials::TutorialData::kDone;
  // An endless time is reported as the least number there is.
  const int seconds = std::isfinite(tutorialTime) ? static_cast<int>(tutorialTime) : std::numeric_limits<int>::min();
  if (tracking)
    tracking->TrackTutorialEnd(ToInt(handle.tutorialEvent), std::string(EnumName(handle.tutorialEvent)), seconds);
}

void TutorialManager::SkipAllTutorial() {
  for (StepTutorials::TutorialHandle* handle : std::vector(runtimeHandles)) FinishTutorial(*handle);
  runtimeHandles.clear();
  StopCoroutine();
  // Does the reset that a coroutine stopped midway does not reach; with running left true,
  // DoUpdate would start nothing more.
  CleanUp();
}

void TutorialManager::StopCoroutine() {
  if (currentCoroutine) currentCoroutine->Stop();
}

void TutorialManager::CleanUp() {
  currTutorial = TutorialEvent::TutorialEvent_Count;
  running = false;
}
