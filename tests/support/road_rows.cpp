#include "support/road_rows.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/on_screen.h"
#include "engine/ui/screen_space.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/front_window.h"

HowFar HowFarNow() {
  const SagaMapService& saga = *G::sagaMapService;
  return {saga.GetMaxTotalUnlockedLevel(), G::userData->Progress.SagaChestClaimedId,
          saga.GetMaxTotalUnlockedLevelWithSublevel()};
}

std::map<std::string, ShownUnderHerLine> ShownAsEachLessonIsToldInTheLobby(DrivenGame& game, int roadsEnd,
                                                                           const std::function<std::string()>& shown) {
  std::map<std::string, ShownUnderHerLine> onTheRoad;
  const EachFrameWatch watching(game, [&] {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    if (lesson.empty() || onTheRoad.contains(lesson) || !dialog || !ScreenSpace::IsVisible(dialog) || FrontWindow() ||
        !G::dialogUiFactory->KeepClearOf)
      return;
    onTheRoad[lesson] = {G::sagaMapService->GetMaxTotalUnlockedLevel(), shown()};
  });
  PlayTo(game, roadsEnd);
  return onTheRoad;
}

void HoldEachLobbyRowAgainstTheRoad(DrivenGame& game, int roadsEnd, const std::function<std::string()>& shown,
                                    const std::function<void(const LessonMet&, const std::string&)>& hold) {
  StartAt(game, 1);
  const auto onTheRoad = ShownAsEachLessonIsToldInTheLobby(game, roadsEnd, shown);
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto road = onTheRoad.find(met.tutorial);
    if (met.keyless || road == onTheRoad.end() || road->second.level != met.level) continue;
    ++rows;
    hold(met, road->second.shown);
  }
  EXPECT_GT(rows, 0);
}
