// The lives widget: the count, the countdown that goes with each state, and the add sign while lives are missing.
#include "ui/energy/energy_display_ui.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "framework/time_manager.h"
#include "support/game_test.h"

namespace {

// Spawns the widget by itself and hands it its data directly, so the player's real lives play no
// part.
class EnergyDisplayTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    widget = Spawn("<EnergyDisplay/>")->GetComponent<EnergyDisplayUI>();
  }
  // The named child and its text must exist, as neither is checked here.
  std::string TextOf(const char* name) const {
    return widget->Owner()->FindDescendant(name)->GetComponent<Text>()->GetText();
  }
  // Reads the child's own switch, whatever its parents' are.
  bool Shows(const char* name) const { return widget->Owner()->FindDescendant(name)->ActiveSelf(); }

  Ref<EnergyDisplayUI> widget;
};

// One widget goes through the states in turn, so each must also undo the looks of the one before.
TEST_F(EnergyDisplayTest, EachStateShowsItsCountCountdownAndAddSign) {
  using State = EnergyDisplayUI::EnergyState;
  const DateTime now = G::time->NowDateTime();
  // An end time equal to now means that nothing runs: no refill and no unlimited energy.
  widget->SetUp({.Energy = 5, .MaxEnergy = 5, .RefillTime = now, .InfiniteEnergy = now});
  EXPECT_EQ(widget->State(), State::Full);
  EXPECT_EQ(TextOf("countText"), "5");
  EXPECT_EQ(TextOf("timerText"), "Full");
  EXPECT_FALSE(Shows("addButton"));

  widget->SetUp({.Energy = 3, .MaxEnergy = 5, .RefillTime = now.AddSeconds(125), .InfiniteEnergy = now});
  EXPECT_EQ(widget->State(), State::Partial);
  EXPECT_EQ(TextOf("countText"), "3");
  EXPECT_NE(TextOf("timerText"), "Full");
  EXPECT_TRUE(Shows("addButton"));

  widget->SetUp({.Energy = 0, .MaxEnergy = 5, .RefillTime = now.AddSeconds(60), .InfiniteEnergy = now});
  EXPECT_EQ(widget->State(), State::None);
  EXPECT_TRUE(Shows("emptyLook"));

  // Lives and refill are the same as in the full case. Only the hour of unlimited energy differs,
  // and it takes precedence: the count goes blank, and the add sign that was on for zero lives
  // goes away.
  widget->SetUp({.Energy = 5, .MaxEnergy = 5, .RefillTime = now, .InfiniteEnergy = now.AddSeconds(3600)});
  EXPECT_EQ(widget->State(), State::Infinite);
  EXPECT_EQ(TextOf("countText"), "");
  EXPECT_TRUE(Shows("infiniteLook"));
  EXPECT_FALSE(Shows("addButton"));
}

}  // namespace
