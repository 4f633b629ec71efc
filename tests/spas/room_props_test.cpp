// A spa's room keeps its front row clear where the level's hand buttons stand at the widest screen: a lantern, a
// barrel or a fountain stood under them at the ends of the row, in the rooms of several spas.
#include <gtest/gtest.h>

#include "engine/graphics/screen.h"
#include "support/game_test.h"
#include "support/room_props.h"

namespace {

class SagaRoomProps : public GameTest, public testing::WithParamInterface<int> {
 protected:
  void TearDown() override { Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight); }
};

TEST_P(SagaRoomProps, NoPropStandsUnderTheHandButtons) {
  Screen::Resize(2436, 1125);
  Play(fmt::format("start-at {}\nuntil playButton\ntap playButton\nwait 2\ntap playButton\nuntil PauseButton\nwait 2",
                   GetParam()));
  ExpectNoPropUnderTheHandButtons(fmt::format("level {}", GetParam()));
}

// The first and the last level of spas whose rooms differ in width and in their ornaments.
INSTANTIATE_TEST_SUITE_P(Levels, SagaRoomProps,
                         testing::Values(12, 16, 40, 60, 100, 140, 180, 220, 300, 470, 591, 835));

}  // namespace
