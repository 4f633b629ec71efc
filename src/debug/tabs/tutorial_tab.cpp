// The tutorial tab: which tutorial plays, and the saved progress of every tutorial reset, skipped or finished by hand.
#include "app/g.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "framework/zoq.h"
#include "simulation/tutorials/tutorial_manager.h"
#include "simulation/tutorials/tutorial_service.h"

namespace {

const std::string kTab = "TUTORIAL";

// The older runner keeps a handle for each of its tutorials only once it has them all; without one nothing runs.
StepTutorials::TutorialHandle* HandleOf(TutorialEvent event) {
  std::vector<StepTutorials::TutorialHandle>& handles = G::tutorial->cachedHandles;
  const auto index = static_cast<size_t>(ToInt(event));
  return event != TutorialEvent::TutorialEvent_Count && index < handles.size() ? &handles[index] : nullptr;
}

}  // namespace

void DebugHandler::InitTutorialTab() {
  DebugManager* debug = Zoq::Debug();
  debug->AddInspector(
      "Current Tutorial", "DEBUGCurrentTutorial",
      [] { return G::gameReady ? G::tutorialService->ActiveTutorial : std::string(); }, kTab);
  debug->AddButton(
      "Reset Tutorial", "DEBUGResetTutorials",
      [] {
        G::userData->Tutorial.Entries.clear();
        G::userData->Tutorial.VerifyAllTutorialData();
      },
      kTab);
  debug->AddButton("Skip All Tutorial", "DEBUGSkipAllTutorial", [] { G::tutorial->SkipAllTutorial(); }, kTab);
  debug->AddButton("Finish Tutorial", "DEBUGFinishAllTutorial", [this] { DEBUGFinishAllTutorial(); }, kTab);
  debug->AddDropdown(
      "Select Tutorial", "DEBUGSelectTutorial", [this](int index) { selectedTutorial = index; },
      DebugTabText::EnumOptions<TutorialEvent>(), 0, kTab);
  debug->AddButton(
      "Show Tutorial", "DEBUGShowTutorial",
      [this] {
        if (const auto handle = HandleOf(static_cast<TutorialEvent>(selectedTutorial)))
          G::tutorial->ShowTutorial(*handle);
      },
      kTab);
}

void DebugHandler::DEBUGFinishAllTutorial() {
  TutorialManager& tutorial = *G::tutorial;
  if (const auto handle = HandleOf(tutorial.currTutorial)) tutorial.FinishTutorial(*handle);
  tutorial.StopCoroutine();
  tutorial.CleanUp();
}
