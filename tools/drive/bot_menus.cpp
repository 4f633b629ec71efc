#include "app/g.h"
#include "drive/bot_move.h"
#include "drive/on_screen.h"
#include "engine/core/text.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "presentation/hud/hud_presentation_factory.h"

namespace {

// The bot reads a button's name the way a player reads its caption. Earlier words win.
constexpr std::string_view kWanted[] = {"claim", "collect",  "taparea", "levelintro", "resume", "play",  "next",
                                        "retry", "continue", "ok",      "close",      "tap",    "giveup"};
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

bool IsPartOfPlay(const Ref<SceneObject>& object) {
  return object->layer != Layer::UI || object->IsChildOf(G::hudPresentationFactory->Owner());
}

}  // namespace

std::vector<BotMove> MenuMoves(bool inLevel) {
  std::multimap<int, BotMove> ranked;
  for (const auto& object : OnScreen::Touchables()) {
    const auto rank = RankOf(object);
    if (!rank || (inLevel && (IsPartOfPlay(object) || *rank == std::ssize(kWanted)))) continue;
    ranked.emplace(*rank, BotMove{object, OnScreen::RectOf(object)->Center()});
  }
  std::vector<BotMove> moves;
  for (const auto& [rank, move] : ranked) moves.push_back(move);
  return moves;
}
