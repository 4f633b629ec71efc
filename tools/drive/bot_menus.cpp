#include "app/g.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "engine/core/text.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "simulation/tutorials/tutorial_highlight_ui.h"

namespace {

// The bot reads a button's name the way a player reads its caption. Earlier words win.
// A tutorial's dark screen and a dialog box go on with a tap anywhere on them.
constexpr std::string_view kWanted[] = {"claim",      "collect", "taparea", "dialog", "tutorialhighlight",
                                        "levelintro", "resume",  "play",    "next",   "retry",
                                        "continue",   "ok",      "close",   "tap",    "giveup"};
constexpr std::string_view kShunned[] = {"buy", "purchase", "price", "gem",  "shop",    "video",    "playon",
                                         "rv",  "adbutton", "pause", "quit", "restart", "settings", "booster"};

// What is neither wanted nor shunned comes last: it may be all that a tutorial leaves uncovered.
std::optional<int> RankOf(const Ref<SceneObject>& object) {
  const auto button = object->GetComponent<Button>();
  if (!object->GetComponent<IPointerClickHandler>() || (button && !button->interactable)) return std::nullopt;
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
  return OnScreen::RectOf(object)->Center();
}

}  // namespace

std::vector<BotMove> MenuMoves(bool inLevel) {
  std::multimap<int, BotMove> ranked;
  for (const auto& object : OnScreen::Touchables()) {
    const auto rank = RankOf(object);
    if (!rank || (inLevel && (IsPartOfPlay(object) || *rank == std::ssize(kWanted)))) continue;
    ranked.emplace(*rank, BotMove{object, PointFor(object)});
  }
  std::vector<BotMove> moves;
  for (const auto& [rank, move] : ranked) moves.push_back(move);
  return moves;
}
