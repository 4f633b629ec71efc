// A level with its treatments taken, a customer waiting and an item in hand, as a player would see it.
#include "drive/on_screen.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "events/win_streak/win_streak_buff_timer_ui.h"
#include "presentation/customers/customer_companion_ui.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/customers/customer_ui.h"
#include "presentation/customers/patience_animation_view.h"
#include "presentation/customers/requested_state_view.h"
#include "presentation/hud/customer_status_buff_timer_ui.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/combo_ui.h"
#include "presentation/stations/income_animation_view.h"
#include "presentation/stations/station_presentation_factory.h"
#include "presentation/stations/station_timer_ui.h"
#include "simulation/customers/customer.h"
#include "simulation/customers/customer_companion.h"
#include "simulation/customers/customer_factory.h"
#include "simulation/level_events/control_events.h"
#include "simulation/level_events/item_events.h"
#include "simulation/level_events/level_event_controllers.h"
#include "simulation/staff/assistant.h"
#include "simulation/staff/assistant_factory.h"
#include "simulation/stations/customer_register_queue.h"
#include "simulation/stations/customer_station.h"
#include "simulation/stations/station_factory.h"
#include "simulation/stations/waiting_station.h"
#include "support/game_test.h"

namespace {

class CrowdedLevelTest : public GameTest {
 protected:
  static void Perform(const Ref<LevelEvent>& event) { Detach(G::levelEventControllers->GetController(event)->Run({})); }

  // Starts that level from the lobby past its intro, and lets it run that many seconds.
  void OpenLevel(int level, int seconds) {
    Play(
        fmt::format("start-at {}\nuntil playButton\ntap playButton\nwait 2\ntap playButton\nuntil PauseButton", level));
    if (seconds > 0) Play(fmt::format("wait {}", seconds));
  }

  // No customer loses patience from now on.
  static void KeepEveryonesPatience() {
    const auto calm = New<ToggleInfinitePatience>();
    calm->freezePatience = true;
    Perform(calm);
  }

  // Customers come until that many stand in line at the register, and the line comes to rest: everybody who sits down
  // without wanting something brought wants only to pay.
  static void LineUpAtTheRegister(int count) {
    StepUntil(
        [&] {
          G::customerFactory->SpawnCustomer();
          for (const auto& customer : G::customerFactory->customers) {
            if (customer->IsAtWaitingArea() && !customer->IsMovingToRegisterQueue &&
                customer->requestedStations.empty())
              customer->requestedStations = {StationType::CashRegister};
          }
          return G::customerRegisterQueue->NumberInQueue() >= count;
        },
        60);
    StepSeconds(3);
  }

  // The fifth level has two treatments and a counter.
  void Crowd() {
    Play("play-to 5\ntap LevelIntro\nwait 2");
    for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>()) {
      if (station->IsRegister()) continue;
      const auto seat = New<SpawnAndAssignNextCustomer>();
      seat->assignStation = station->StationType();
      Perform(seat);
      StepSeconds(1);
    }
    Perform(New<SpawnNextCustomer>());
    const auto item = New<ItemAddedEvent>();
    item->itemType = ItemType::Smoothie;
    Perform(item);
    StepSeconds(6);
  }
};

TEST_F(CrowdedLevelTest, TheHeroineWaitsWhereNoStationsWidgetCoversHer) {
  Boot();
  Crowd();
  const auto heroine = OnScreen::RectOf(G::assistantFactory->GetPlayer()->Owner());
  ASSERT_TRUE(heroine);
  int widgets = 0;
  for (const auto& timer : G::stationPresentationFactory->stationTimers) {
    if (!timer || !timer->Owner()->ActiveInHierarchy()) continue;
    const auto widget = OnScreen::RectOf(timer->Owner());
    if (!widget) continue;
    ++widgets;
    const bool apart = widget->max.x < heroine->min.x || heroine->max.x < widget->min.x ||
                       widget->max.y < heroine->min.y || heroine->max.y < widget->min.y;
    EXPECT_TRUE(apart) << timer->Owner()->name;
  }
  EXPECT_GT(widgets, 0);
}

bool Apart(const Rect& a, const Rect& b) {
  return a.max.x < b.min.x || b.max.x < a.min.x || a.max.y < b.min.y || b.max.y < a.min.y;
}

constexpr const char* kIcons[] = {"customerStatusEffectUI", "customerStatusWarning", "warningIcon"};
// A guest's state must read at a glance on the smallest screen too.
constexpr float kSmallestIconPixels = 20;

// Three customers wait side by side, each with a trait, a status and a warning shown, each big enough to read.
TEST_F(CrowdedLevelTest, TheIconsBesideABubbleOnTheWaitingSeatsAreReadableAndKeepClearOfTheNextBubble) {
  OpenLevel(15, 20);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    const std::string size = fmt::format("{}x{}", width, height);
    std::vector<Ref<CustomerUI>> widgets;
    for (const auto& seat : G::stationFactory->StationsOfKind<WaitingStation>())
      if (seat->Customer) widgets.push_back(G::customerPresentationFactory->WidgetOf(seat->Customer));
    ASSERT_GE(widgets.size(), 2) << size;
    for (const auto& widget : widgets)
      for (const char* icon : kIcons) widget->Owner()->FindDescendant(icon)->SetActive(true);
    StepFrames(2);
    Play(fmt::format("shot {}", PicturePath(fmt::format("guest_icons_{}.png", size))));
    for (const auto& widget : widgets) {
      for (const char* icon : kIcons) {
        const auto rect = OnScreen::RectOf(widget->Owner()->FindDescendant(icon));
        ASSERT_TRUE(rect) << icon;
        EXPECT_GE(rect->Height(), kSmallestIconPixels) << size << ": " << icon;
      }
      for (const auto& other : widgets) {
        if (other == widget) continue;
        const auto bubble = OnScreen::RectOf(other->Owner()->FindDescendant("defaultLook"));
        ASSERT_TRUE(bubble);
        for (const char* icon : kIcons) {
          const auto rect = OnScreen::RectOf(widget->Owner()->FindDescendant(icon));
          ASSERT_TRUE(rect) << icon;
          EXPECT_TRUE(Apart(*rect, *bubble)) << size << ": " << icon;
        }
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The twenty-fifth level's register stands at the front, with the heroine behind it.
TEST_F(CrowdedLevelTest, TheCashAndTipOfACheckoutRiseClearOfTheHeroineAtTheRegisterOfABusyLevel) {
  OpenLevel(25, 1);
  Play("tap station_cash_register_0\nwait 4");
  const auto heroine = G::assistantFactory->GetPlayer();
  const auto register_ = G::stationFactory->GetCashRegisterStation();
  ASSERT_EQ(heroine->currentStation.Get(), register_.Get());
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Detach(G::stationPresentationFactory->StartStationIncomeUI(register_, 40, 7, false, false));
    int seen = 0;
    for (float time = 0; time < 3.5f; time += 0.1f) {
      StepSeconds(0.1f);
      const auto her = OnScreen::RectOf(heroine->Owner());
      ASSERT_TRUE(her);
      for (const auto& popup : G::stationPresentationFactory->incomeAnimationViews) {
        const auto rect = popup ? OnScreen::RectOf(popup->Owner()) : std::nullopt;
        if (!rect) continue;
        ++seen;
        EXPECT_TRUE(Apart(*rect, *her)) << width << "x" << height << " at " << time << " s";
      }
    }
    EXPECT_GT(seen, 10);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace

Rect RectIn(const Ref<SceneObject>& root, const char* part) {
  const auto rect = OnScreen::RectOf(root->FindDescendant(part));
  return rect ? *rect : Rect{};
}

// The twenty-fifth level's register stands at the front, so its combo and its checkouts rise into open floor.
TEST_F(CrowdedLevelTest, TheComboOfTheRegisterStandsBesideTheCashAndTipOfItsCheckouts) {
  OpenLevel(25, 1);
  Play("tap station_cash_register_0\nwait 4");
  const auto register_ = G::stationFactory->GetCashRegisterStation();
  const auto& popups = *G::stationPresentationFactory;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Detach(G::stationPresentationFactory->StartStationIncomeUI(register_, 40, 7, false, false));
    G::stationPresentationFactory->OnComboIncomeCollected(register_, 3, 30, 1);
    int seen = 0;
    for (float time = 0; time < 3.5f; time += 0.1f) {
      StepSeconds(0.1f);
      const auto combo = popups.popupParent->GetComponentInChildren<ComboUI>();
      const auto comboRect = combo ? OnScreen::RectOf(combo->Owner()->FindDescendant("Float")) : std::nullopt;
      if (!comboRect) continue;
      for (const auto& popup : popups.incomeAnimationViews) {
        const auto rect = popup ? OnScreen::RectOf(popup->Owner()->FindDescendant("Float")) : std::nullopt;
        if (!rect) continue;
        ++seen;
        EXPECT_TRUE(Apart(*rect, *comboRect)) << width << "x" << height << " at " << time << " s";
      }
    }
    EXPECT_GT(seen, 10);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The hot tub seats two side by side, closer than two bubbles are wide; the heroine is to serve both.
TEST_F(CrowdedLevelTest, TwoInTheTubAskApartAndNeitherFaceIsCoveredByTheHeroinesMarksOrWork) {
  OpenLevel(122, 1);
  const auto tub = New<SpawnAndAssignNextCustomer>();
  tub->assignStation = StationType::HotTub;
  Perform(tub);
  StepSeconds(1);
  Perform(tub);
  StepSeconds(8);

  auto& factory = *G::stationPresentationFactory;
  std::vector<Ref<CustomerStation>> seats;
  for (const auto& seat : G::stationFactory->StationsOfKind<CustomerStation>())
    if (seat->StationType() == StationType::HotTub && seat->Customer) seats.push_back(seat);
  ASSERT_EQ(seats.size(), 2);
  for (const auto& seat : seats) {
    // Both ask for something at once.
    G::customerPresentationFactory->WidgetOf(seat->Customer)->ShowPatience(true);
    factory.StartStationQueueUI(seat, G::assistantFactory->GetPlayer()->Info());
    factory.CreateAssistTimer(seat->Owner(), 5, *seat);
  }
  StepFrames(2);

  const auto marks = factory.stationIconParent->Children();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepFrames(2);
    const std::string size = fmt::format("{}x{}", width, height);
    const auto bubbleOf = [](const Ref<CustomerStation>& seat) {
      return RectIn(G::customerPresentationFactory->WidgetOf(seat->Customer)->Owner(), "defaultLook");
    };
    EXPECT_TRUE(Apart(bubbleOf(seats[0]), bubbleOf(seats[1]))) << size;
    int checked = 0;
    for (const auto& seat : seats) {
      const Rect face = RectIn(seat->Customer->Owner(), "Skull");
      for (const auto& mark : marks) {
        if (mark->name.find("QueueMarker") == std::string::npos && mark->name.find("AssistTimer") == std::string::npos)
          continue;
        const auto rect = OnScreen::RectOf(mark);
        if (!rect) continue;
        ++checked;
        EXPECT_TRUE(Apart(*rect, face)) << size << ": " << mark->name;
      }
    }
    EXPECT_GE(checked, 8) << size;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Children first come to Grand Thermae with the level that brings them in; each stands at the front of its parent's
// seat.
TEST_F(CrowdedLevelTest, AChildsBubbleLeavesTheFaceOfItsWaitingParentClear) {
  OpenLevel(122, 0);
  Ref<Customer> parent;
  ASSERT_TRUE(StepUntil([&parent] {
    for (const auto& seat : G::stationFactory->StationsOfKind<WaitingStation>()) {
      if (seat->Customer && seat->Customer->HasCompanion() && seat->Customer->IsAtWaitingArea())
        parent = seat->Customer;
    }
    return parent != nullptr;
  }));
  StepSeconds(3);
  const Ref<CustomerCompanion> child = parent->companion;
  G::customerPresentationFactory->ShowCustomerCompanionBubbleToddler(child, true, false);
  Ref<SceneObject> bubble;
  for (const auto& widget : G::canvas->Owner()->GetComponentsInChildren<CustomerCompanionUI>()) {
    if (const auto found = widget->Owner()->FindDescendant("rootBubbleToddler"); found && found->ActiveInHierarchy())
      bubble = found;
  }
  ASSERT_TRUE(bubble);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepSeconds(0.5f);                                     // The bubble pops up.
    const auto rect = OnScreen::RectOf(bubble->Child(0));  // Its disc.
    ASSERT_TRUE(rect);
    const Rect face = RectIn(parent->Owner(), "Skull");
    EXPECT_TRUE(Apart(*rect, face)) << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A chain of checkouts pays faster than a popup rises out of the way.
TEST_F(CrowdedLevelTest, TheCashOfCheckoutsInQuickSuccessionStacksRatherThanOverlaps) {
  OpenLevel(25, 1);
  Play("tap station_cash_register_0\nwait 4");
  const auto register_ = G::stationFactory->GetCashRegisterStation();
  const auto& popups = G::stationPresentationFactory->incomeAnimationViews;
  Detach(G::stationPresentationFactory->StartStationIncomeUI(register_, 40, 0, false, false));
  StepSeconds(0.3f);
  Detach(G::stationPresentationFactory->StartStationIncomeUI(register_, 25, 0, false, false));
  int seen = 0;
  for (float time = 0; time < 0.8f; time += 0.1f) {
    StepSeconds(0.1f);
    std::vector<Rect> shown;
    for (const auto& popup : popups) {
      if (const auto rect = popup ? OnScreen::RectOf(popup->Owner()->FindDescendant("Float")) : std::nullopt)
        shown.push_back(*rect);
    }
    if (shown.size() < 2) continue;
    ++seen;
    EXPECT_TRUE(Apart(shown[0], shown[1])) << "at " << time << " s";
  }
  EXPECT_GT(seen, 3);
}

void CollectNamed(const Ref<SceneObject>& root, std::string_view name, std::vector<Ref<SceneObject>>& found) {
  for (const auto& child : root->Children()) {
    if (child->name == name) found.push_back(child);
    CollectNamed(child, name, found);
  }
}

// Grand Thermae's hot tub stands in the back corner under the goal, and its waiting seats under the clock: a VIP
// there keeps its hearts and its crown in sight.
TEST_F(CrowdedLevelTest, TheHeartsAndCrownOfAVipOnTheBackRowStayClearOfTheHud) {
  OpenLevel(140, 1);
  const auto tub = New<SpawnAndAssignNextCustomer>();
  tub->assignStation = StationType::HotTub;
  Perform(tub);
  for (int i = 0; i < 4; ++i) Perform(New<SpawnNextCustomer>());
  StepSeconds(12);

  std::vector<Ref<CustomerUI>> widgets;
  for (const auto& customer : G::customerFactory->customers) {
    const auto widget = G::customerPresentationFactory->WidgetOf(customer);
    if (!widget || customer->IsMoving()) continue;
    widget->ShowPatience(true);
    widget->Bubble()->Patience()->SetVip(true);
    widgets.push_back(widget);
  }
  ASSERT_GE(widgets.size(), 2);  // The tub's and a waiting seat's.
  const auto hud = G::hudPresentationFactory->Owner();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    const std::string size = fmt::format("{}x{}", width, height);
    StepFrames(2);
    for (const auto& widget : widgets) {
      std::vector<Ref<SceneObject>> hearts;
      CollectNamed(widget->Owner(), "patienceHearts", hearts);
      ASSERT_EQ(hearts.size(), 3);
      const auto crown = OnScreen::RectOf(widget->Owner()->FindDescendant("Crown"));
      ASSERT_TRUE(crown);
      for (const char* panel : {"Goals", "Limits", "pause"}) {
        const auto covered = OnScreen::RectOf(hud->FindDescendant(panel));
        ASSERT_TRUE(covered) << panel;
        for (const auto& heart : hearts) {
          const auto rect = OnScreen::RectOf(heart);
          ASSERT_TRUE(rect);
          EXPECT_TRUE(Apart(*rect, *covered)) << size << ": a heart under " << panel;
        }
        // The tips of a crown on the last seat before the door may tuck under the clock, the crown itself not.
        const Vec2 middle = crown->Center();
        EXPECT_FALSE(middle.x > covered->min.x && middle.x < covered->max.x && middle.y > covered->min.y &&
                     middle.y < covered->max.y)
            << size << ": the crown under " << panel;
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

void Unite(const Ref<SceneObject>& root, std::optional<Rect>& all) {
  for (const auto& child : root->Children()) {
    if (!child->ActiveInHierarchy()) continue;
    if (const auto rect = OnScreen::RectOf(child); rect && rect->Width() > 0 && rect->Height() > 0)
      all = all ? Rect{glm::min(all->min, rect->min), glm::max(all->max, rect->max)} : *rect;
    Unite(child, all);
  }
}

// Whatever is shown of a customer's request: the bubble, its hearts and its crown.
Rect BubbleOf(const Ref<Customer>& customer) {
  std::optional<Rect> all;
  Unite(G::customerPresentationFactory->WidgetOf(customer)->Bubble()->Owner(), all);
  return all.value_or(Rect{});
}

class RegisterLineTest : public CrowdedLevelTest, public testing::WithParamInterface<int> {};

// The line at the register stands closer together than a bubble is wide, and reaches from the counter towards a wall.
TEST_P(RegisterLineTest, TheBubblesOfALineAtTheRegisterStayApartInSightAndClearOfItsCash) {
  const int level = GetParam();
  OpenLevel(level, 1);
  KeepEveryonesPatience();
  LineUpAtTheRegister(4);
  const auto line = G::customerRegisterQueue->customersInQueue;
  ASSERT_GE(line.size(), 3) << level;
  // The one who pays may be a VIP, whose bubble is the widest.
  G::customerPresentationFactory->WidgetOf(line[0])->Bubble()->Patience()->SetVip(true);

  const auto hud = G::hudPresentationFactory->Owner();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepFrames(2);
    const std::string size = fmt::format("level {} at {}x{}", level, width, height);
    const Rect screen{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    for (const auto& customer : line) {
      const Rect bubble = BubbleOf(customer);
      ASSERT_GT(bubble.Width(), 0) << size;
      EXPECT_TRUE(bubble.min.x >= 0 && bubble.min.y >= 0 && bubble.max.x <= screen.max.x &&
                  bubble.max.y <= screen.max.y)
          << size;
      for (const auto& other : G::customerFactory->customers) {
        const auto widget = G::customerPresentationFactory->WidgetOf(other);
        if (other == customer || !widget || !widget->Bubble()->Owner()->ActiveInHierarchy()) continue;
        EXPECT_TRUE(Apart(bubble, BubbleOf(other)))
            << size << ": the bubbles of places " << std::ranges::find(line, customer) - line.begin() << " and "
            << std::ranges::find(line, other) - line.begin() << " of the line";
      }
      for (const char* panel : {"Goals", "Limits", "pause"}) {
        const auto covered = OnScreen::RectOf(hud->FindDescendant(panel));
        if (covered) EXPECT_TRUE(Apart(bubble, *covered)) << size << ": under " << panel;
      }
    }
    // The one at the counter pays: its cash and tip rise beside the register, away from the line.
    Detach(G::stationPresentationFactory->StartStationIncomeUI(G::stationFactory->GetCashRegisterStation(), 40, 7,
                                                               false, false));
    for (float time = 0; time < 3.5f; time += 0.1f) {
      StepSeconds(0.1f);
      for (const auto& popup : G::stationPresentationFactory->incomeAnimationViews) {
        const auto rect = popup ? OnScreen::RectOf(popup->Owner()->FindDescendant("Float")) : std::nullopt;
        if (!rect) continue;
        for (const auto& customer : line)
          EXPECT_TRUE(Apart(*rect, BubbleOf(customer)))
              << size << " at " << time << " s: cash over the bubble of place "
              << std::ranges::find(line, customer) - line.begin();
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Seen from the camera the line of the first of these spas runs to the left of its counter, that of Grand Thermae to
// the right.
INSTANTIATE_TEST_SUITE_P(Spas, RegisterLineTest, testing::Values(60, 140));

// Grand Thermae's hot tub stands in the back corner on the left, where a room's bubbles come nearest the HUD's corner.
TEST_F(CrowdedLevelTest, TheBuffTimersOfTheHudLeaveTheBubblesInTheBackCornerClear) {
  OpenLevel(140, 1);
  const auto tub = New<SpawnAndAssignNextCustomer>();
  tub->assignStation = StationType::HotTub;
  Perform(tub);
  StepSeconds(1);
  Perform(tub);
  StepSeconds(8);
  std::vector<Ref<Customer>> bathers;
  for (const auto& seat : G::stationFactory->StationsOfKind<CustomerStation>()) {
    if (seat->StationType() != StationType::HotTub || !seat->Customer) continue;
    bathers.push_back(seat->Customer);
    G::customerPresentationFactory->WidgetOf(seat->Customer)->ShowPatience(true);
  }
  ASSERT_EQ(bathers.size(), 2);
  // A win streak's two buffs and both of a VIP's at once.
  const auto& hud = *G::hudPresentationFactory;
  const std::vector<Ref<SceneObject>> buffs = {
      hud.winStreakBuffItemDuration->Owner(), hud.winStreakBuffStationDuration->Owner(),
      hud.customerStatusPlayerBoostSpeedDuration->Owner(), hud.customerStatusReduceServiceTimeDuration->Owner()};
  for (const auto& buff : buffs) buff->SetActive(true);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepFrames(3);
    const std::string size = fmt::format("{}x{}", width, height);
    for (const auto& buff : buffs) {
      const auto ring = OnScreen::RectOf(buff);
      ASSERT_TRUE(ring) << size;
      for (const auto& bather : bathers) EXPECT_TRUE(Apart(*ring, BubbleOf(bather))) << size << ": " << buff->name;
      for (const char* panel : {"levelProgress", "Limits", "pause"}) {
        const auto beside = OnScreen::RectOf(hud.Owner()->FindDescendant(panel));
        if (beside) EXPECT_TRUE(Apart(*ring, *beside)) << size << ": " << buff->name << " on " << panel;
      }
    }
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The thought cloud of a customer, or its bubble: whichever shows.
Rect HeadWidgetOf(const Ref<Customer>& customer) {
  const auto widget = G::customerPresentationFactory->WidgetOf(customer);
  if (const auto cloud = widget->Owner()->FindDescendant("thinkingIcon"); cloud->ActiveInHierarchy())
    return OnScreen::RectOf(cloud).value_or(Rect{});
  return BubbleOf(customer);
}

// Two copies of a treatment stand side by side, and the waiting seats closer still. A customer pays as it starts to
// think of its next wish.
TEST_F(CrowdedLevelTest, TheCashThatACustomerPaysRisesClearOfTheThoughtsAndBubblesBesideIt) {
  OpenLevel(140, 1);
  KeepEveryonesPatience();
  std::map<StationType, int> copies;
  for (const auto& seat : G::stationFactory->StationsOfKind<CustomerStation>())
    if (!seat->IsRegister()) ++copies[seat->StationType()];
  std::vector<Ref<CustomerStation>> pair;
  for (const auto& seat : G::stationFactory->StationsOfKind<CustomerStation>()) {
    if (seat->IsRegister() || copies[seat->StationType()] != 2 || seat->StationType() == StationType::HotTub) continue;
    if (pair.empty() || pair[0]->StationType() == seat->StationType()) pair.push_back(seat);
  }
  ASSERT_EQ(pair.size(), 2);
  const auto treated = New<SpawnAndAssignNextCustomer>();
  treated->assignStation = pair[0]->StationType();
  Perform(treated);
  StepSeconds(1);
  Perform(treated);
  for (int i = 0; i < 3; ++i) {
    Perform(New<SpawnNextCustomer>());
    StepSeconds(1);
  }
  StepSeconds(10);
  ASSERT_TRUE(pair[0]->Customer && pair[1]->Customer);
  const std::vector<Ref<Customer>> treatments = {pair[0]->Customer, pair[1]->Customer};
  std::vector<Ref<Customer>> seated;
  for (const auto& seat : G::stationFactory->StationsOfKind<WaitingStation>())
    if (seat->Customer && seat->Customer->IsAtWaitingArea() && !seat->Customer->IsMoving())
      seated.push_back(seat->Customer);
  ASSERT_GE(seated.size(), 2);

  // Pays one customer of a row, while it and its neighbours think or ask, and follows the cash as it rises.
  // The signs beside the treatments, which show what each is for.
  std::vector<Ref<SceneObject>> signs;
  for (const auto& seat : pair)
    for (const auto& sign : seat->Owner()->GetComponentsInChildren<SpriteRenderer>()) signs.push_back(sign->Owner());
  ASSERT_EQ(signs.size(), 2);
  const auto expectTheCashClearOfTheRow = [&signs](const std::vector<Ref<Customer>>& row, size_t payer,
                                                   bool neighboursThink) {
    for (size_t i = 0; i < row.size(); ++i) {
      const auto widget = G::customerPresentationFactory->WidgetOf(row[i]);
      widget->ShowThinking(i == payer || neighboursThink);
      if (i != payer && !neighboursThink) widget->ShowPatience(true);
    }
    const auto paying = G::customerPresentationFactory->WidgetOf(row[payer]);
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      StepFrames(2);
      const std::string size =
          fmt::format("{}x{}, customer {} pays{}", width, height, payer, neighboursThink ? " among thinkers" : "");
      paying->ShowIncome(120, 0, false, 1, false);
      int seen = 0;
      for (float time = 0; time < 1.5f; time += 0.1f) {
        StepSeconds(0.1f);
        const auto cash = OnScreen::RectOf(paying->Owner()->FindDescendant("Float"));
        if (!cash) continue;
        ++seen;
        for (const auto& customer : row) {
          const Rect head = HeadWidgetOf(customer);
          ASSERT_GT(head.Width(), 0) << size;
          EXPECT_TRUE(Apart(*cash, head))
              << size << " at " << time << " s, beside customer " << std::ranges::find(row, customer) - row.begin();
        }
        // The payer's own treatment is still taken while it pays; the sign of the next one is for a customer to go to.
        for (const auto& sign : signs) {
          const Ref<CustomerStation> own = row[payer]->occupiedStation;
          if (own && sign->IsChildOf(own->Owner())) continue;
          EXPECT_TRUE(Apart(*cash, ScreenSpace::RectOf(sign))) << size << " at " << time << " s: a neighbour's sign";
        }
      }
      EXPECT_GT(seen, 8) << size;
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  };
  for (const bool think : {false, true}) {
    for (size_t payer = 0; payer < 2; ++payer) expectTheCashClearOfTheRow(treatments, payer, think);
    for (size_t payer = 0; payer < seated.size(); ++payer) expectTheCashClearOfTheRow(seated, payer, think);
  }
}

namespace {

Rect ExtentOf(const Ref<SceneObject>& root) {
  std::optional<Rect> all;
  Unite(root, all);
  return all.value_or(Rect{});
}

class RegisterComboTest : public CrowdedLevelTest, public testing::WithParamInterface<int> {};

// The register of the twenty-fifth level stands to the right of two counters, that of the seven hundred and eightieth
// near the room's left wall: a combo set off to one side of it covers a counter's timer or leaves the screen.
TEST_P(RegisterComboTest, TheComboOfTheRegisterStaysOnTheScreenAndOffTheTimersOfTheStations) {
  const int level = GetParam();
  OpenLevel(level, 4);
  const auto register_ = G::stationFactory->GetCashRegisterStation();
  auto& factory = *G::stationPresentationFactory;
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepFrames(2);
    const std::string size = fmt::format("level {} at {}x{}", level, width, height);
    std::vector<std::pair<std::string, Rect>> timers;
    for (const auto& timer : factory.stationTimers) {
      if (!timer || !timer->Owner()->ActiveInHierarchy()) continue;
      if (const Rect ring = ExtentOf(timer->Owner()); ring.Width() > 0) timers.emplace_back(timer->Owner()->name, ring);
    }
    ASSERT_GE(timers.size(), 1) << size;
    factory.OnComboIncomeCollected(register_, 3, 30, 1);
    int seen = 0;
    for (float time = 0; time < 1.5f; time += 0.1f) {
      StepSeconds(0.1f);
      const auto combo = factory.popupParent->GetComponentInChildren<ComboUI>();
      const auto rect = combo ? OnScreen::RectOf(combo->Owner()->FindDescendant("Float")) : std::nullopt;
      if (!rect) continue;
      ++seen;
      // What the screen's edge cuts off is not in the visible rectangle.
      const Rect whole = ScreenSpace::RectOf(combo->Owner()->FindDescendant("Float"));
      EXPECT_TRUE(whole.min.x >= 0 && whole.min.y >= 0 && whole.max.x <= width && whole.max.y <= height)
          << size << " at " << time << " s: the combo leaves the screen";
      for (const auto& [name, ring] : timers)
        EXPECT_TRUE(Apart(*rect, ring)) << size << " at " << time << " s: " << name;
    }
    EXPECT_GT(seen, 8) << size;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A late level of each spa, whose room has all its counters and treatments.
INSTANTIATE_TEST_SUITE_P(Rooms, RegisterComboTest,
                         testing::Values(13, 25, 58, 98, 138, 178, 218, 258, 298, 348, 408, 468, 528, 588, 648, 713,
                                         780, 833));

}  // namespace

namespace {

class QueueMarkerTest : public CrowdedLevelTest, public testing::WithParamInterface<int> {};

// The register of the seven hundred and eightieth level stands just in front of a massage bed of the back row. The
// heroine is to go to every treatment while a line waits at the register: the number of each of her stops stays clear
// of the bubbles of the line.
TEST_P(QueueMarkerTest, TheNumbersOfTheHeroinesStopsLeaveTheBubblesOfTheLineAtTheRegisterClear) {
  const int level = GetParam();
  OpenLevel(level, 1);
  KeepEveryonesPatience();
  std::vector<Ref<CustomerStation>> treatments;
  for (const auto& station : G::stationFactory->StationsOfKind<CustomerStation>())
    if (!station->IsRegister()) treatments.push_back(station);
  LineUpAtTheRegister(5);
  auto& factory = *G::stationPresentationFactory;
  for (const auto& station : treatments) factory.StartStationQueueUI(station, G::assistantFactory->GetPlayer()->Info());
  const auto line = G::customerRegisterQueue->customersInQueue;
  ASSERT_GE(line.size(), 2);

  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    StepSeconds(0.5f);  // The markers pop up.
    const std::string size = fmt::format("level {} at {}x{}", level, width, height);
    int markers = 0;
    for (const auto& mark : factory.stationIconParent->Children()) {
      if (mark->name != "QueueMarker") continue;
      const auto rect = OnScreen::RectOf(mark);
      if (!rect) continue;
      ++markers;
      for (std::size_t place = 0; place < line.size(); ++place)
        EXPECT_TRUE(Apart(*rect, BubbleOf(line[place]))) << size << ": the bubble of place " << place << " of the line";
    }
    EXPECT_EQ(markers, treatments.size()) << size;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A late level of each spa, whose room has all its treatments; in some of them the line at the register runs towards a
// treatment of the back row.
INSTANTIATE_TEST_SUITE_P(Rooms, QueueMarkerTest,
                         testing::Values(13, 25, 58, 98, 138, 178, 218, 258, 298, 348, 408, 468, 528, 588, 648, 713,
                                         780, 833));

}  // namespace

// Coral Cove's last bath stands at the right wall, where what its customer pays at its right would leave the screen.
TEST_F(CrowdedLevelTest, WhatACustomerPaysAtTheEdgeOfTheScreenIsSeenWhole) {
  OpenLevel(298, 1);
  KeepEveryonesPatience();
  Ref<CustomerStation> rightmost;
  float right = 0;
  for (const auto& seat : G::stationFactory->StationsOfKind<CustomerStation>()) {
    const float x = Camera::Main()->WorldToScreenPoint(seat->Owner()->Position()).x;
    if (!seat->IsRegister() && x > right) right = x, rightmost = seat;
  }
  ASSERT_TRUE(rightmost);
  const auto bather = New<SpawnAndAssignNextCustomer>();
  bather->assignStation = rightmost->StationType();
  for (int i = 0; i < 2 && !rightmost->Customer; ++i) {
    Perform(bather);
    StepSeconds(10);
  }
  ASSERT_TRUE(rightmost->Customer);
  const auto widget = G::customerPresentationFactory->WidgetOf(rightmost->Customer);
  const auto body = rightmost->Customer->Owner();
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    // It has stood up beside the bath, as near the edge as one comes.
    Vec3 place = rightmost->Owner()->Position();
    while (Camera::Main()->WorldToScreenPoint(place).x < width * 0.96f) place.x += 0.05f;
    body->SetPosition(place);
    StepFrames(2);
    widget->ShowIncome(90, 0, false, 1, false);
    int seen = 0;
    // The seat would draw it back.
    for (int frame = 0; frame < 84; ++frame) {
      body->SetPosition(place);
      StepFrames(1);
      const auto cash = widget->Owner()->FindDescendant("Float");
      if (!ScreenSpace::IsVisible(cash)) continue;
      ++seen;
      // What the screen's edge cuts off is not in the visible rectangle.
      const Rect whole = ScreenSpace::RectOf(cash);
      EXPECT_TRUE(whole.min.x >= 0 && whole.max.x <= width) << width << "x" << height << " at frame " << frame;
    }
    EXPECT_GT(seen, 50) << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}
