/*
 * Two coroutines drive the bot: Run takes steps from the tutorial, popup or screen on show, while
 * TickTimer adds up a timer that Run sets back to zero when the state changes. Init starts both,
 * and each loop ends once its own flag is cleared. The mutex guards the two strings, since a
 * logging thread may write the report while another reads it.
 */
#include "debug/scenes/auto_play_bot.h"

#include "app/g.h"
#include "engine/core/frame.h"
#include "engine/core/log_listeners.h"
#include "ui/states/zoq_ui.h"

namespace {

// The log marks what a callback or task threw with this, which is what this game calls an exception.
constexpr std::string_view kThrownMark = "Unhandled";

}  // namespace

AutoPlayBot::~AutoPlayBot() {
  // The listener captures this, so it has to go before the bot does; 0 means that none was added.
  if (listener) Log::RemoveListener(listener);
}

void AutoPlayBot::Init() {
  lastTutorialEvent = TutorialEvent::TutorialEvent_Count;
  lastGameState = ScreenState::GameState_Count;
  lastPopupState = PopupState::PopupState_Count;
  timer = 0;
  Frame::SetTimeScale(kTimeScale);
  // A second Init keeps the listener it has, or one logged exception would be handled twice.
  if (!listener)
    listener = Log::AddListener([this](Log::Level level, std::string_view message) {
      ErrorHandler(std::string(message), "", level == Log::Level::Error && message.starts_with(kThrownMark));
    });
  // Both loops test their flag first, so the flags are set before the coroutines start.
  running = timerRunning = true;
  Detach(Run());
  Detach(TickTimer());
}

void AutoPlayBot::StopBot() { running = false; }

std::string AutoPlayBot::State() const {
  const std::lock_guard lock(mutex);
  return currState;
}

std::string AutoPlayBot::ErrorReport() const {
  const std::lock_guard lock(mutex);
  return errorReport;
}

// Any thread may log; only the report and the two flags are touched here.
void AutoPlayBot::ErrorHandler(const std::string& condition, const std::string& stackTrace, bool isException) {
  // Once the bot has stopped, a later exception leaves the report as it is.
  if (!isException || !running) return;
  {
    const std::lock_guard lock(mutex);
    errorReport = fmt::format("Error at {} . StackTrace : {}\nErrorLog: {}", currState, stackTrace, condition);
  }
  running = false;
  timerRunning = false;
}

Task<void> AutoPlayBot::Run() {
  const auto setState = [this](std::string state) {
    const std::lock_guard lock(mutex);
    currState = std::move(state);
  };
  while (running) {
    if (!G::gameReady) {
      co_await EndOfFrame();
      continue;
    }
    TutorialManager& tutorial = *G::tutorial;
    const auto index = static_cast<size_t>(ToInt(tutorial.currTutorial));
    // A negative value becomes a huge size_t in the cast, so this one comparison refuses both
    // ends.
    if (tutorial.running && index < tutorial.cachedHandles.size()) {
      setState(EnumName(tutorial.currTutorial));
      if (tutorial.currTutorial != lastTutorialEvent) {
        timer = 0;
        lastTutorialEvent = tutorial.currTutorial;
      }
      // The runner's handles stay where they are while it runs.
      StepTutorials::TutorialHandle& handle = tutorial.cachedHandles[index];
      // The timer is not set back in here, so a tutorial step that takes 60 ticks ends the run
      // through the running flag.
      while (running && handle.data.flags != StepTutorials::TutorialData::kDone) {
        if (handle.botAction && handle.tutorial) {
          co_await handle.tutorial->Next(handle);
          // Cleared only after Next has finished, so one request gives one step.
          handle.botAction = false;
        }
        co_await EndOfFrame();
      }
      co_await EndOfFrame();
      continue;
    }
    UIManager& screens = *G::ui;
    if (screens.currentState == ScreenState::Gameplay || screens.currentState == ScreenState::GameState_Count) {
      if (screens.currentPopupState == PopupState::PopupState_Count) {
        // Play without a popup counts as progress on every pass, with no change of state needed.
        timer = 0;
        co_await G::OnAutoPlay();
      } else {
        if (screens.currentPopupState != lastPopupState) {
          timer = 0;
          lastPopupState = screens.currentPopupState;
        }
        setState(EnumName(screens.currentPopupState));
        if (const Ref<ZoqUI> popup = screens.CurrentPopup()) co_await popup->Next();
      }
    } else {
      if (screens.currentState != lastGameState) {
        timer = 0;
        lastGameState = screens.currentState;
      }
      setState(EnumName(screens.currentState));
      if (const Ref<ZoqUI> screen = screens.CurrentScreen()) co_await screen->Next();
    }
    co_await EndOfFrame();
  }
}

Task<void> AutoPlayBot::TickTimer() {
  while (timerRunning) {
    co_await Delay(TICK);
    timer += TICK;
    if (timer >= DURATION_TOLERANCE) {
      StopBot();
      timerRunning = false;
    }
  }
}
