/*
 * Plays the road with the bot while a watcher looks at every frame, and keeps what the lobby
 * showed when each lesson was first told. The lobby rows are then held against those readings,
 * matched by lesson and by level. The road is played once, before any row is held, so the callback
 * is free to restart the game.
 */
#include "support/road_rows.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "drive/bot.h"
#include "drive/on_screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/screen_space.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/alerts/fade_screen.h"
#include "ui/hub/front_window.h"

HowFar HowFarNow() {
  const SagaMapService& saga = *G::sagaMapService;
  // The order is the one HowFar names, level, chests, then sub-levels; readings are looked up by
  // the whole tuple, so a swap would match the wrong lobby.
  return {saga.GetMaxTotalUnlockedLevel(), G::userData->Progress.SagaChestClaimedId,
          saga.GetMaxTotalUnlockedLevelWithSublevel()};
}

bool UnderAWholeCover() {
  for (const Ref<FadeScreen>& cover : Scene::FindAll<FadeScreen>()) {
    const Ref<CanvasGroup> group = cover->Owner()->GetComponent<CanvasGroup>();
    // A cover in mid-fade, say at alpha 0.5, does not count, since the lobby can be seen through
    // it.
    if (group && group->alpha >= 1) return true;
  }
  return false;
}

std::map<std::string, ShownUnderHerLine> ShownAsEachLessonIsToldInTheLobby(DrivenGame& game, int roadsEnd,
                                                                           const std::function<std::string()>& shown,
                                                                           ReadUnderHerLine when) {
  std::map<std::string, ShownUnderHerLine> onTheRoad;
  // The watcher has to be in place before PlayTo below, as the readings are taken while the bot
  // plays.
  const EachFrameWatch watching(game, [&] {
    const std::string lesson = G::tutorialService ? G::tutorialService->ActiveTutorial : std::string();
    const Ref<SceneObject> dialog = OnScreen::Find("Dialog");
    const bool asAsked =
        when == ReadUnderHerLine::AsHerLineShows ? !UnderAWholeCover() : bool(G::dialogUiFactory->KeepClearOf);
    // A lesson already in the map is passed over, which keeps its first reading. Frames with a
    // front window are passed over too, so a line told over a window is not taken for one over the
    // lobby.
    if (lesson.empty() || onTheRoad.contains(lesson) || !dialog || !ScreenSpace::IsVisible(dialog) || FrontWindow() ||
        !asAsked)
      return;
    onTheRoad[lesson] = {G::sagaMapService->GetMaxTotalUnlockedLevel(), shown()};
  });
  PlayTo(game, roadsEnd);
  return onTheRoad;
}

void HoldEachLobbyRowAgainstTheRoad(DrivenGame& game, int roadsEnd, const std::function<std::string()>& shown,
                                    const std::function<void(const LessonMet&, const std::string&)>& hold,
                                    ReadUnderHerLine when) {
  StartAt(game, 1);
  const auto onTheRoad = ShownAsEachLessonIsToldInTheLobby(game, roadsEnd, shown, when);
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    const auto road = onTheRoad.find(met.tutorial);
    // A row counts only where the road told the lesson at the row's own level: a row for level 16
    // is skipped if the road first told it at 14.
    if (met.keyless || road == onTheRoad.end() || road->second.level != met.level) continue;
    ++rows;
    hold(met, road->second.shown);
  }
  // Without a single matching row the loop would check nothing and still pass.
  EXPECT_GT(rows, 0);
}
