// The lobby's top row, which a lesson over the lobby reads twice a frame, is found by its parts' names once and again
// only when the scene's tree changed: what it answers is what a search of the tree would find in every state.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class LobbyTopRowTest : public GameTest {};

// The first object of each name in the lobby's tree that shows, as the lobby's own search finds them.
std::vector<Ref<SceneObject>> SearchedTopRow() {
  std::vector<Ref<SceneObject>> parts;
  for (const char* name : {"TopBar", "DailyButton", "CardsButton", "FriendsButton", "TeamButton"}) {
    const Ref<SceneObject> found = G::lobbyUI->Owner()->FindDescendant(name);
    if (found && found->ActiveInHierarchy()) parts.push_back(found);
  }
  return parts;
}

TEST_F(LobbyTopRowTest, TheTopRowIsWhatASearchOfTheLobbyFindsAsItsPartsHideShowAndAreReplaced) {
  StartAt(game, 30);
  Play("until playButton\nwait 1");
  const Ref<SceneObject> lobby = G::lobbyUI->Owner();
  const Ref<SceneObject> daily = lobby->FindDescendant("DailyButton");
  const Ref<SceneObject> cards = lobby->FindDescendant("CardsButton");
  ASSERT_TRUE(daily && cards && daily->ActiveInHierarchy() && cards->ActiveInHierarchy());
  Ref<SceneObject> stand;  // another "CardsButton", ahead of the lobby's own in the tree

  const std::array<std::pair<const char*, std::function<void()>>, 6> states{{
      {"as the lobby shows it", [] {}},
      {"with a part hidden", [&] { daily->SetActive(false); }},
      {"with that part shown again", [&] { daily->SetActive(true); }},
      {"with a part of the same name ahead of it",
       [&] {
         stand = SceneObject::Create("CardsButton", cards->Parent());
         stand->SetSiblingIndex(0);
       }},
      {"with that one destroyed", [&] { Destroy(stand); }},
      {"with the lobby hidden", [&] { lobby->SetActive(false); }},
  }};
  for (const auto& [state, change] : states) {
    // In the frame of the change, and in a later one, where what was destroyed is gone from the tree.
    change();
    EXPECT_EQ(G::lobbyUI->TopRowParts(), SearchedTopRow()) << state;
    Play("wait 0.1");
    EXPECT_EQ(G::lobbyUI->TopRowParts(), SearchedTopRow()) << state << ", a moment later";
  }
  EXPECT_TRUE(G::lobbyUI->TopRowParts().empty());
  lobby->SetActive(true);
}

}  // namespace
