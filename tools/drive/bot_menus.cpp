#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "data/save/live_event_records.h"
#include "data/save/user_data.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "engine/core/text.h"
#include "engine/input/event_system.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "events/spa_pass/spa_pass_window.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/tls_saga_map_chest_view.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/widgets/custom_button.h"

namespace {

// The bot reads a button's name the way a player reads its caption. Earlier words win.
// A tutorial's dark screen and a dialog box go on with a tap anywhere on them.
// Asked for a rating, the bot answers later, as most players do.
constexpr std::string_view kWanted[] = {"claim",  "collect", "taparea", "dialog", "tutorialhighlight", "levelintro",
                                        "resume", "play",    "next",    "retry",  "continue",          "ok",
                                        "close",  "later",   "tap",     "giveup"};
constexpr std::string_view kShunned[] = {"buy", "purchase", "price", "gem",  "shop",    "video",    "playon",
                                         "rv",  "adbutton", "pause", "quit", "restart", "settings", "booster"};

// A player going on through the saga taps the pin of the next level, never one already won; so too on the event
// spa's map, whose pins count the event's own levels.
bool IsPinBehind(const Ref<SceneObject>& object) {
  const auto pin = object->GetComponentInParent<SagaMapLevelView>();
  if (!pin) return false;
  if (object->GetComponentInParent<TLSSagaMapWindow>()) return pin->Level < TimeLimitedSpaManager::Data().currentLevel;
  const int level = G::sagaMapService->ConvertToLevelIndex({pin->Location - 1, pin->Level - 1, 0}) + 1;
  return level < G::sagaMapService->GetMaxTotalUnlockedLevel();
}

// What a lesson's dark screen leaves open is what the lesson asks for, even a booster, which the bot would otherwise
// leave alone: with the rest covered, nothing else would take the lesson on.
bool IsPointedAtByALesson(const Ref<SceneObject>& object) {
  const auto rect = OnScreen::RectOf(object);
  if (!rect) return false;
  return std::ranges::any_of(Scene::FindAll<TutorialHighlightUI>(), [&](const Ref<TutorialHighlightUI>& overlay) {
    return overlay->Owner()->ActiveInHierarchy() && overlay->IsInCutOut(rect->Center());
  });
}

// What is neither wanted nor shunned comes last: it may be all that a tutorial leaves uncovered.
std::optional<int> RankOf(const Ref<SceneObject>& object) {
  const auto button = object->GetComponent<Button>();
  if (!object->GetComponent<IPointerClickHandler>() || (button && !button->interactable)) return std::nullopt;
  if (IsPinBehind(object)) return std::nullopt;
  if (IsPointedAtByALesson(object)) return std::ranges::find(kWanted, "tutorialhighlight") - std::begin(kWanted);
  const auto isInName = [name = ToLower(object->name)](std::string_view word) { return Contains(name, word); };
  if (std::ranges::any_of(kShunned, isInName)) return std::nullopt;
  return std::ranges::find_if(kWanted, isInName) - std::begin(kWanted);
}

// What is cloned into the interface at run time keeps its template's layer, so the canvas above it tells.
bool IsPartOfPlay(const Ref<SceneObject>& object) {
  const bool inInterface = object->layer == Layer::UI || object->GetComponentInParent<Canvas>();
  return !inInterface || object->IsChildOf(G::hudPresentationFactory->Owner());
}

// A tutorial's dark screen is tapped where it points, which reaches what it shows and also goes on.
Vec2 PointFor(const Ref<SceneObject>& object) {
  if (const auto overlay = object->GetComponent<TutorialHighlightUI>()) {
    for (const auto& cutOut : overlay->Highlights()) {
      if (const auto rect = OnScreen::RectOf(cutOut)) return rect->Center();
    }
  }
  return *OnScreen::TouchPoint(object);
}

// A full chest on the map bars the next level, and Play only swings the map over to it: a player opens it, once the
// lobby has shown all that it had queued. One off the screen is looked for with a drag of the map. What merely lies
// over the chest, such as its pointing hand, does not stop the tap; a window does, and is dealt with first.
std::optional<BotMove> TapIfUncovered(const Ref<SceneObject>& chest, const Ref<SceneObject>& button) {
  const auto rect = OnScreen::RectOf(button);
  if (!rect) return std::nullopt;
  const auto hits = EventSystem::RaycastAll(rect->Center());
  if (hits.empty() || !(hits[0].object == chest || hits[0].object->IsChildOf(chest))) return std::nullopt;
  return BotMove{button, rect->Center()};
}

// The event spa's map keeps its full chest in view, where it bars the next block of levels.
std::optional<BotMove> OpenFullEventChest() {
  if (G::sceneLoader->StageType != StageType::Lobby || !G::tlsSagaMapWindow ||
      !G::tlsSagaMapWindow->Owner()->ActiveInHierarchy() || !G::timeLimitedSpaManager->IsCurrentChestClaimable()) {
    return std::nullopt;
  }
  const auto chest = G::tlsSagaMapWindow->GetChestView(TimeLimitedSpaManager::Data().chestClaimedId + 1);
  return chest ? TapIfUncovered(chest->Owner(), chest->button->Owner()) : std::nullopt;
}

// An event spa whose every level and chest is had holds nothing more to play, and its Play only tells that the spa
// stays open: a player goes back to the saga.
std::optional<BotMove> LeaveFinishedEvent() {
  if (G::sceneLoader->StageType != StageType::Lobby || !G::tlsSagaMapWindow ||
      !G::tlsSagaMapWindow->Owner()->ActiveInHierarchy()) {
    return std::nullopt;
  }
  const auto& event = TimeLimitedSpaManager::Data();
  if (!event.hasCompleted || event.chestClaimedId < G::timeLimitedSpaManager->ChestCount()) return std::nullopt;
  for (const auto& object : OnScreen::Touchables()) {
    if (object->name == "eventSpaBackButton") return BotMove{object, *OnScreen::TouchPoint(object)};
  }
  return std::nullopt;
}

std::optional<BotMove> OpenFullChest() {
  if (auto eventChest = OpenFullEventChest()) return eventChest;
  if (auto leave = LeaveFinishedEvent()) return leave;
  const SagaMapService& saga = *G::sagaMapService;
  if (G::sceneLoader->StageType != StageType::Lobby || !G::sagaMapWindow || !G::lobbyQueue->allowClickChest ||
      !saga.IsCurrentChestClaimable()) {
    return std::nullopt;
  }
  const auto chest = G::sagaMapWindow->GetChestView(G::userData->Progress.SagaChestClaimedId + 1);
  if (!chest) return std::nullopt;
  const Ref<SceneObject> button = chest->button->Owner();
  if (OnScreen::RectOf(button)) return TapIfUncovered(chest->Owner(), button);
  const auto touchables = OnScreen::Touchables();
  const auto map = std::ranges::find(touchables, "Strip", &SceneObject::name);
  if (map == touchables.end()) return std::nullopt;
  const Rect mapRect = *OnScreen::RectOf(*map);
  const Vec2 from = mapRect.Center();
  const Vec2 reach = 0.4f * (mapRect.max - mapRect.min);
  // The map hides what lies far off, so the chest's own place is the guide.
  const Vec2 shift = glm::clamp(from - ScreenSpace::RectOf(chest->Owner()).Center(), -reach, reach);
  return BotMove{*map, from, from + shift};
}

// The spa pass's window counts its header up to the points just earned as it opens, and takes no tap meanwhile: a
// player watches it count before she claims what it unlocked, where a tap then would be lost.
bool IsTheSpaPassCounting() {
  return std::ranges::any_of(Scene::FindAll<SpaPassWindow>(), [](const Ref<SpaPassWindow>& window) {
    return window && window->Owner()->ActiveInHierarchy() && window->IsAnimating();
  });
}

}  // namespace

std::vector<BotMove> MenuMoves(bool inLevel) {
  std::multimap<int, BotMove> ranked;
  if (!inLevel && IsTheSpaPassCounting()) return {};
  if (const auto chest = inLevel ? std::nullopt : OpenFullChest()) return {*chest};
  for (const auto& object : OnScreen::Touchables()) {
    const auto rank = RankOf(object);
    if (!rank || (inLevel && (IsPartOfPlay(object) || *rank == std::ssize(kWanted)))) continue;
    ranked.emplace(*rank, BotMove{object, PointFor(object)});
  }
  std::vector<BotMove> moves;
  for (const auto& [rank, move] : ranked) moves.push_back(move);
  return moves;
}
