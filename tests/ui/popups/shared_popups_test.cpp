/*
 * Drives alerts and windows in a booted game as a player would: scripts given to Play tap parts by
 * name and wait for them to come or go, and the checks then read the scene, the window slots on
 * G::uiRoot or the user data. SharedPopupsTest boots the game before each test, and Open readies a
 * window through its slot; the reward and no-internet windows have opening calls of their own.
 * Many checks rest on elapsed time, so the lengths of the waits matter. The address check at the
 * end is static and runs without a game.
 */
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "support/game_test.h"
#include "ui/alerts/alert_service.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/generic_reward_window.h"
#include "ui/popups/no_internet_reason.h"
#include "ui/popups/no_internet_window.h"
#include "ui/popups/rate_us_window.h"
#include "ui/popups/support_window.h"

namespace {

class SharedPopupsTest : public GameTest {
 protected:
  void SetUp() override { Boot(); }
  template <class Window>
  static void Open(AddressableUI<Window>& slot) {
    // Setup comes before Show at each opening, so a window shown a second time is prepared again.
    slot.GetWindow()->Setup();
    Await(slot.GetWindow()->Show());
  }
};

TEST_F(SharedPopupsTest, ATextIsAlertedOnceAtATime) {
  const auto showing = [] { return Scene::FindAll<AlertView>().size(); };
  Detach(G::alertService->ShowGameAlert("Not enough gems", AlertType::Error));
  // The repeat comes back already finished and adds no view, which is why two alerts are counted
  // below and not three.
  EXPECT_TRUE(G::alertService->ShowGameAlert("Not enough gems", AlertType::Error).IsDone());
  Detach(G::alertService->ShowGameAlert("Saved", AlertType::Normal));
  // Both alerts are still up at 2.9 seconds and gone by 3.1, which brackets their time at about
  // three seconds.
  StepSeconds(2.9f);
  EXPECT_EQ(showing(), 2);
  StepSeconds(0.2f);
  EXPECT_EQ(showing(), 0);
  // A text is held back only while it is showing: once gone, the same words can be raised again.
  Detach(G::alertService->ShowGameAlert("Saved", AlertType::Normal));
  EXPECT_EQ(showing(), 1);
}

// An alert raised over a window goes when that window closes; one raised over a level with no window keeps its time.
TEST_F(SharedPopupsTest, AnAlertOverAWindowLeavesWithIt) {
  const auto showing = [](const char* text) {
    return std::ranges::count_if(Scene::FindAll<AlertView>(),
                                 [text](const auto& view) { return view->Title() == text; });
  };
  Open(G::uiRoot->RateUs);
  Detach(G::alertService->ShowGameAlert("The purchase did not go through.", AlertType::Normal));
  Play("tap RateUsWindow/_later\nuntil-gone RateUsWindow\nwait 0.2");
  EXPECT_EQ(showing("The purchase did not go through."), 0);

  // The order is what differs here: this alert is raised before the window opens, so the window's
  // closing must not take it along.
  Detach(G::alertService->ShowGameAlert("Saved", AlertType::Normal));
  Open(G::uiRoot->RateUs);
  Play("tap RateUsWindow/_later\nuntil-gone RateUsWindow\nwait 0.2");
  EXPECT_EQ(showing("Saved"), 1);
}

TEST_F(SharedPopupsTest, TheRewardWindowShowsOnlyItsLatestRewards) {
  F::OpenGenericRewardWindow({{.Items = {{CurrencyType::Gems, 10}, {CurrencyType::Coins, 1500}}}}, true);
  Play("until GenericRewardWindow/Ribbon\ntap claimButton\nuntil-gone GenericRewardWindow");
  // The second opening differs in both arguments, so a ribbon or an item left from the first would
  // show.
  F::OpenGenericRewardWindow({{.Items = {{CurrencyType::Gems, 25}}}}, false);
  Play("until claimButton");
  EXPECT_FALSE(Sees("GenericRewardWindow/Ribbon"));
  const auto views =
      G::uiRoot->GenericRewardWindow.GetWindow()->Owner()->GetComponentsInChildren<CurrencyDisplayView>();
  // Leftovers would make this two or three views. The assertion also stops the test before
  // views[0] is read from an empty list.
  ASSERT_EQ(views.size(), 1);
  EXPECT_EQ(views[0]->currency.count, 25);
}

TEST_F(SharedPopupsTest, OnlyAGoodRatingClosesAtOnceAndEachOpeningStartsAfresh) {
  Open(G::uiRoot->RateUs);
  Play("tap Star4\ntap _rate");
  EXPECT_FALSE(G::uiRoot->RateUs.IsOpen());
  EXPECT_TRUE(G::userData->Stats.RateUsSubmitted);

  Open(G::uiRoot->RateUs);
  // No star is tapped this time. Had the four stars of the first opening been kept, the window
  // would close at once and fail the check at 1.5 seconds; instead it closes by itself before 2.2.
  Play("tap _rate\nwait 1.5");
  EXPECT_TRUE(G::uiRoot->RateUs.IsOpen());
  StepSeconds(0.7f);
  EXPECT_FALSE(G::uiRoot->RateUs.IsOpen());

  Open(G::uiRoot->RateUs);
  // _later closes the window while the delayed close that follows a low rating is still due. The
  // window is opened again and watched for 3 seconds, longer than that delay, so a close left over
  // from the earlier opening would show.
  Play("tap Star2\ntap _rate\ntap _later");
  Open(G::uiRoot->RateUs);
  StepSeconds(3);
  EXPECT_TRUE(G::uiRoot->RateUs.IsOpen());
}

TEST_F(SharedPopupsTest, TheSupportFormNeedsTenCharacters) {
  Open(G::uiRoot->Support);
  // The wait outlasts the alert's three seconds or so, so the first objection is gone before the
  // next is looked for.
  Play("tap send\nuntil \"Please write a message.\"\nwait 3.5");
  // These are nine characters but 27 bytes in UTF-8, so a check that counted bytes would let the
  // message through.
  Play(
      "tap messageInput\ntype たすけてくださいね\ntap send\nuntil \"Please write at least 10 characters.\"\nwait "
      "1");
  // The one character added to the nine makes ten, the least that is accepted.
  Play("tap messageInput\ntype !\ntap send");
  EXPECT_FALSE(G::uiRoot->Support.IsOpen());
  // A sent form says so, over the settings that open in its place, and stays said once the form has gone.
  Play("until \"Thank you! Your message is ready to go to our team.\"\nuntil-gone SupportWindow\nwait 0.5");
  EXPECT_TRUE(Sees("\"Thank you! Your message is ready to go to our team.\""));
  EXPECT_TRUE(G::uiRoot->SettingsUI.IsOpen());
  // The settings stand as tall as a wide screen: the word then stands beside them, not over their top row.
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 0.3");
    EXPECT_TRUE(SeesWhole("NormalAlert")) << width << "x" << height;
    for (const char* part : {"musicButton", "soundButton", "changeLangButton", "privacyButton", "closeButton"})
      EXPECT_FALSE(Overlap("NormalAlert", part)) << part << " at " << width << "x" << height;
  }
  // The loop leaves the screen at 1024x768, so the default size is put back.
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The form's objection is one at a time, goes once the player types, and does not outlast the form.
TEST_F(SharedPopupsTest, TheSupportFormsObjectionGoesOnceItNoLongerHolds) {
  Open(G::uiRoot->Support);
  const char* empty = "\"Please write a message.\"";
  const char* badAddress = "\"That email address does not look right.\"";
  // With both fields empty the objection is to the message, since an empty address is valid. Once
  // "abc" is typed, the next objection is to the address although the message is still empty.
  Play("tap send\nuntil " + std::string(empty) + "\ntap emailInput\ntype abc\nwait 0.2");
  EXPECT_FALSE(Sees(empty)) << "typing answers it";
  Play("tap send\nuntil " + std::string(badAddress) + "\ntap send\nwait 0.2");
  EXPECT_TRUE(Sees(badAddress)) << "the same objection, shown again at once";
  Play("tap close\nuntil-gone SupportWindow\nwait 0.2");
  EXPECT_FALSE(Sees(badAddress)) << "it goes with the form";
}

// A retry that fails at once opens the window again from inside the call; the new retry must not be lost with the old.
TEST_F(SharedPopupsTest, ARetryThatFailsAtOnceAsksAgainAndRetriesAgain) {
  auto retries = std::make_shared<int>(0);
  std::function<void()> retry;
  // The function captures itself by reference because it is still empty at this point: a copy
  // taken now would stay empty. The reference holds as long as the test's frame does.
  retry = [retries, &retry] {
    // The first two calls count 1 and 2 and open the window again; the third counts 3 and leaves
    // it closed.
    if (++*retries < 3) G::uiRoot->OpenNoInternetPopup(NoInternetReason::NoInternet, retry);
  };
  G::uiRoot->OpenNoInternetPopup(NoInternetReason::NoInternet, retry);
  for (const int expected : {1, 2, 3}) {
    Play("until NoInternetWindow/closeButton\nwait 0.5\ntap NoInternetWindow/closeButton\nwait 2");
    EXPECT_EQ(*retries, expected);
  }
  EXPECT_FALSE(G::uiRoot->NoInternetUI.IsOpen());
}

// On the widest and the squarest screen alike, each window shows its whole frame and its buttons.
TEST_F(SharedPopupsTest, EachWindowFitsTheScreen) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    F::OpenGenericRewardWindow({{.Items = {{CurrencyType::Gems, 10}, {CurrencyType::Coins, 1500}}}}, true);
    Play("until claimButton\nwait 1");
    EXPECT_TRUE(SeesWhole("rewardContainer")) << width;
    EXPECT_TRUE(SeesWhole("claimButton")) << width;
    Play("tap claimButton\nuntil-gone GenericRewardWindow");

    Open(G::uiRoot->RateUs);
    Play("wait 1");
    for (const char* part : {"RateUsWindow/Window", "Star1", "Star5", "_later", "_rate"})
      EXPECT_TRUE(SeesWhole(part)) << part << " " << width;
    // Five stars close the window without the delay of a lower rating, leaving the screen free for
    // the next one.
    Play("tap Star5\ntap _rate\nuntil-gone RateUsWindow");

    // The retry does nothing, so the tap on closeButton closes the window for good.
    G::uiRoot->OpenNoInternetPopup(NoInternetReason::NoInternet, [] {});
    Play("until NoInternetWindow/closeButton\nwait 1");
    EXPECT_TRUE(SeesWhole("NoInternetWindow/closeButton")) << width;
    Play("tap NoInternetWindow/closeButton\nuntil-gone NoInternetWindow");
  }
}

TEST(SupportWindowTest, ChecksTheAddress) {
  // The address may be left empty, may lack a dot after the @, and may have a name before it in
  // angle brackets or spaces around it.
  for (const char* good : {"", "ann@spa.example", "a.b+c@spa", "Ann Lee <ann@spa.example>", " ann@spa.example "})
    EXPECT_TRUE(SupportWindow::IsEmailsValid(good)) << good;
  // A lone space is not taken as empty. The rest lack a part beside the @, have two of them, a
  // doubled dot or an unopened bracket.
  for (const char* bad : {"ann", " ", "@spa.example", "ann@", "a@b@c", "ann@spa..example", "ann@spa.example>"})
    EXPECT_FALSE(SupportWindow::IsEmailsValid(bad)) << bad;
}

}  // namespace
