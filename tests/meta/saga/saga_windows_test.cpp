// The saga's windows that count: item parts assembling, the spa rating's medal and the world map's cards.
#include <gmock/gmock.h>

#include "app/signals/f.h"
#include "commerce/currency/currency_type.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/saga/chapter_service.h"
#include "meta/saga/item_part_assemble.h"
#include "meta/saga/item_part_completed_window.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_world_entry_view.h"
#include "meta/saga/saga_world_map_window.h"
#include "meta/saga/sequential_particle_guider.h"
#include "meta/saga/spa_rank_medal.h"
#include "simulation/customers/customer_status_manager.h"
#include "support/game_test.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/ui_root.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/widgets/custom_button.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Handed over as the third argument of both currencies that Parts builds, so that what is held and
// what is gained count towards the same item.
constexpr CurrencyType kPart = CurrencyType::BoostCoins;  // Three parts make one.

// Each test drives a real window or widget in a booted game: it sets the state through the G
// globals, opens or spawns the piece, steps frames until its run ends, then reads labels, fills
// and scales back from the scene by object name. Renaming an object in a layout therefore breaks
// these tests as surely as changing a count.
class SagaWindowsTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
  // Held comes first, gained second. SetUp and PlayItemAssembles are given equal data in each
  // test, so the counts the window opens with and those it plays agree.
  static ItemPartData Parts(int64_t held, int64_t gained) {
    return {PlayerCurrency(CurrencyType::ItemPart, held, ToInt(kPart)),
            PlayerCurrency(CurrencyType::ItemPart, gained, ToInt(kPart))};
  }
  // Neither lookup is checked, so the name must belong to a descendant that carries the Text
  // itself, not to a parent of it.
  static std::string Label(const Ref<SceneObject>& root, std::string_view name) {
    return root->FindDescendant(name)->GetComponent<Text>()->GetText();
  }
};

// Parts held before the reward may already fill a bar, as chests leave them unassembled; the run must not wait for
// parts that never fly. The title says parts assembled only when they make an item: a single part towards the first
// read "Parts Assembled!" over a bar at 1/3.
TEST_F(SagaWindowsTest, PartsAssembleToTheirFinalCountsEvenWhenHeldPartsFillABar) {
  struct Case {
    int64_t held, gained;
    std::string bar, items;  // No items: none made.
  };
  // Bar and items are the remainder and quotient of held plus gained by three: 2 + 5 = 7 makes two
  // items and leaves 1/3, while 4 + 2 = 6 makes two and leaves 0/3. In the second case the four
  // held already exceed a bar before anything is gained.
  for (const Case& c :
       {Case{2, 5, "1/3", "+2"}, Case{4, 2, "0/3", "+2"}, Case{0, 2, "2/3", ""}, Case{0, 1, "1/3", ""}}) {
    const auto window = G::uiRoot->ItemPartCompletedUi.GetWindow();
    Await(window->SetUp({Parts(c.held, c.gained)}));
    Await(window->Show());
    // Kept rather than awaited, so that a run that never ends fails at the step limit below with
    // its case named.
    auto run = window->PlayItemAssembles({Parts(c.held, c.gained)});
    ASSERT_TRUE(StepUntil([&] { return run.IsDone(); }, 30)) << c.held << " held, " << c.gained << " gained";
    EXPECT_EQ(Label(window->Owner(), "progressCount"), c.bar);
    const bool made = !c.items.empty();
    EXPECT_EQ(window->Owner()->FindDescendant("itemCountContainer")->ActiveSelf(), made);
    if (made) EXPECT_EQ(Label(window->Owner(), "itemCount"), c.items);
    EXPECT_EQ(window->partAmount, 0);
    EXPECT_EQ(Label(window->Owner()->FindDescendant("Title"), "Label"), made ? "Parts Assembled!" : "New Parts!")
        << c.held << " held, " << c.gained << " gained";
    EXPECT_TRUE(window->Owner()->FindDescendant("closeButtonContainer")->ActiveSelf());
    StepFrames(2);
    // The overlap check after this says something only while the count is on screen.
    ASSERT_TRUE(Sees("ItemPartCompletedWindow/PartsHeld"));
    EXPECT_FALSE(Overlap("ItemPartCompletedWindow/PartsHeld", "ItemPartCompletedWindow/closeButton"))
        << "the count of parts held stands clear of the button";
    // The next case sets the same kind of window up again, so this one is closed first.
    Await(window->Hide());
  }
}

TEST_F(SagaWindowsTest, ASkipJumpsToTheEndOnce) {
  const auto window = G::uiRoot->ItemPartCompletedUi.GetWindow();
  // 1 + 7 = 8 parts: two items and 2/3 left on the bar.
  Await(window->SetUp({Parts(1, 7)}));
  Await(window->Show());
  auto run = window->PlayItemAssembles({Parts(1, 7)});
  StepFrames(5);
  window->OnSkip();
  // The second skip must change nothing: parts or items counted twice would show in the labels
  // below.
  window->OnSkip();
  ASSERT_TRUE(StepUntil([&] { return run.IsDone(); }, 2));
  EXPECT_EQ(Label(window->Owner(), "progressCount"), "2/3");
  EXPECT_EQ(Label(window->Owner(), "itemCount"), "+2");
  EXPECT_EQ(window->partAmount, 0);
}

TEST_F(SagaWindowsTest, APartThatLandsExactlyOnTheEndHasArrived) {
  // Start and end are the same node and the particles have no speed, so the distance left is zero
  // from the first frame. Nothing will carry a particle past the end, so arrival must accept a
  // distance of exactly zero.
  const auto guider =
      Spawn(R"(<SequentialParticleGuider particleSpawner="#Parts" startPosition="#End" endPosition="#End">
                                 <Node name="End"/><ParticleSystem name="Parts" speed="0 0" playOnEnable="false"/>
                               </SequentialParticleGuider>)")
          ->GetComponent<SequentialParticleGuider>();
  auto flight = guider->EmitParticles(2, 0, CancellationToken{});
  ASSERT_TRUE(StepUntil([&] { return flight.IsDone(); }, 2)) << "parts that start on the end arrive at once";
}

TEST_F(SagaWindowsTest, TheTopRankShowsAFullBarAndATapRunsTheLastHandlerOnce) {
  auto& status = *G::customerStatusManager;
  const auto medal = Spawn("<SpaRankMedal/>")->GetComponent<SpaRankMedal>();
  const auto& milestones = G::gameConfig->customerStatusConfig.streakMilestoneConfig;
  // With no milestones, back() would be undefined and the index below would come out as -1.
  ASSERT_FALSE(milestones.empty());
  // Four points past the last requirement: the bar must still read exactly 1, not more.
  status.vipWinStreakData->winStreakPoint = milestones.back().requiredPoint + 4;
  status.vipWinStreakData->currentWinStreakMilestoneIndex = static_cast<int>(milestones.size()) - 1;

  int first = 0, second = 0;
  medal->Setup([&] { ++first; });
  // A second Setup replaces the handler of the first instead of adding to it, hence 0 and 1 after
  // one click.
  medal->Setup([&] { ++second; });
  EXPECT_FLOAT_EQ(medal->Owner()->FindDescendant("fillBar")->GetComponent<Image>()->fillAmount, 1);
  EXPECT_EQ(medal->requiredPoint, 0) << "no separators at the top";
  medal->Owner()->FindDescendant("button")->GetComponent<CustomButton>()->onClick();
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SagaWindowsTest, AReusedCardTakesItsOwnMapsFaceAndSize) {
  G::userData->Progress.SageUnlockedMapId = 1;
  Await(G::sagaMapHandler->OpenSagaWorldMapPopup());
  Play("until SagaWorldMapWindow\nwait 1");
  const auto window = G::uiRoot->SagaWorldMapWindow.GetWindow();
  const auto pool = window->Owner()->FindDescendant("pooledScroller")->GetComponent<PooledScroller>();
  const auto first = pool->TryGetCellByIndex(0).As<SagaMapWorldEntryView>();
  ASSERT_TRUE(first);
  // Held across the rebinding below, so both scale checks read the same object and an enlarged
  // scale left over from the first map would be caught.
  const Ref<SceneObject> holder = first->Owner()->FindDescendant("elementsHolder");
  EXPECT_GT(holder->LocalScale().x, 1) << "the map in play stands out";

  // The same card bound to a locked map.
  window->SetCell(first, 2);
  Play("wait 0.5");
  EXPECT_FLOAT_EQ(holder->LocalScale().x, 1);
  EXPECT_TRUE(first->Owner()->FindDescendant("LockedFace")->ActiveInHierarchy());
  EXPECT_FALSE(first->Owner()->FindDescendant("ProgressFace")->ActiveInHierarchy());
}

// A card of a map that is not open yet, the next one whose keys are still to earn as well as one further on, shakes and
// says what opens it, and the world map stays open.
TEST_F(SagaWindowsTest, ATapOnAMapNotOpenYetSaysWhatOpensIt) {
  G::userData->Progress.SageUnlockedMapId = 1;
  Await(G::sagaMapHandler->OpenSagaWorldMapPopup());
  Play("until SagaWorldMapWindow\nwait 1");
  // Gathers the texts of every alert in the scene, so one stray or doubled alert is enough to fail
  // the exact match below.
  const auto alerts = [] {
    std::vector<std::string> texts;
    for (const auto& alert : Scene::FindAll<AlertView>()) {
      for (const auto& text : alert->Owner()->GetComponentsInChildren<Text>()) texts.push_back(text->GetText());
    }
    return texts;
  };
  for (const char* card : {"Cell_1", "Cell_3"}) {
    SCOPED_TRACE(card);
    // Guards the second card: an alert left from the first would otherwise pass for its own.
    ASSERT_THAT(alerts(), IsEmpty());
    Play(fmt::format("tap {}/mapButton\nwait 0.3", card));
    EXPECT_THAT(alerts(), ElementsAre("Collect all the keys of the map before it"));
    EXPECT_TRUE(Sees("SagaWorldMapWindow"));
    // Gives the alert time to go before the next card's check that none is showing.
    Play("wait 4");
  }
}

}  // namespace
