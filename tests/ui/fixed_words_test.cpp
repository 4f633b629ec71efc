// Words that the game's design writes out for a window are shown as written, in English, whatever the player's
// language; the words round them may be copy texts that a French or Japanese window translates.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/shop/shop_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/ui/text.h"
#include "events/daily_calendar/daily_calendar_handler.h"
#include "events/daily_calendar/daily_calendar_window.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "presentation/hud/earnings_ui.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_player_entry.h"
#include "social/teams/teams_main_view.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/near_miss/about_to_lose_window.h"

#include <map>
#include <regex>

namespace {

const LangSupport kLanguages[] = {LangSupport::EN, LangSupport::FR, LangSupport::JA};

// Each place with the words it shows in English, French and Japanese, as patterns: all three are the same.
const struct Row {
  // The key under which the texts are filed. It must equal the name given to Saw to the letter, or
  // the row finds no texts and fails.
  const char* place;
  // Regular expressions that must match a whole text, so "Restart" does not accept "Restart
  // level".
  const char *english, *french, *japanese;
} kRows[] = {
    {"a team's owner in its member list", "Owner", "Owner", "Owner"},
    {"a team's member in its member list", "Member", "Member", "Member"},
    {"the leader of the player's own team", "You", "You", "You"},
    {"a team's creation that the server fails", "Unable to create a team now, please try again later!",
     "Unable to create a team now, please try again later!", "Unable to create a team now, please try again later!"},
    {"a join that the server fails", "Unable to join the team now, please try again later!",
     "Unable to join the team now, please try again later!", "Unable to join the team now, please try again later!"},
    {"the card chest's count of cards", R"(X \d+)", R"(X \d+)", R"(X \d+)"},
    {"the calendar's time left", R"(\d+d \d+h \d+m)", R"(\d+d \d+h \d+m)", R"(\d+d \d+h \d+m)"},
    {"the warning's button before a restart", "Restart", "Restart", "Restart"},
    {"the end screen's earnings", R"(Earnings: \d+)", R"(Earnings: \d+)", R"(Earnings: \d+)"},
    {"a card chest's price of thousands", "12,345", "12,345", "12,345"},
};

// Each Meet method brings up one part of the game in the current language, files the texts it
// finds and puts the game back so that the next language can do the same. Nothing is compared with
// the table until all are gathered.
class FixedWordsTest : public GameTest {
 protected:
  // What each place shows in each language, as the player meets it.
  std::map<std::string, std::map<LangSupport, std::vector<std::string>>> shown;

  // Files the texts under the language set at this moment, in place of any filed before for the
  // same place and language.
  void Saw(const char* place, std::vector<std::string> texts) {
    shown[place][Zoq::Copy()->GetCurrentLanguageEnum()] = std::move(texts);
  }
  static std::vector<std::string> Alerts() { return OnScreen::TextsOf(OnScreen::Find("Alerts")); }
  // The embedded server must be running. A fault added here stays until Clear.
  static local_server::Faults& Faults() { return local_server::EmbeddedServer::Running()->faults; }

  // The member lists of a standing team, a join of it and a creation that the server fails, and the team made.
  void MeetTheTeams() {
    // Each language begins without a team: the save gets a bare profile with the tutorial marked
    // as played, and the store forgets its team.
    G::userData->Team = {.Profile = {.Name = "Lotus Lou", .BadgeIndex = 2}, .TeamsTutorialPlayer = true};
    G::teamDataStore->MyTeam = nullptr;
    Play(R"(tap teamButton
until TeamsWindow
until "Pine Hollow"
wait 1
tap joinButton
until joinTeamButton
wait 1)");
    // Gathers the role of each row that can be seen.
    std::vector<std::string> roles;
    const auto window = G::uiRoot->Teams.IfOpen();
    ASSERT_TRUE(window);
    for (const auto& row : window->Owner()->GetComponentsInChildren<TeamPlayerEntry>())
      if (Sees(row->Owner()->Path())) roles.push_back(row->role->GetText());
    Saw("a team's owner in its member list", roles);
    // The same list serves both rows of the table, as each needs only one matching text among
    // them.
    Saw("a team's member in its member list", roles);

    Faults().Add("join_club", local_server::Fault::Unreachable);
    Play("tap joinTeamButton");
    // The alert comes a moment after the tap, so this waits up to two seconds for it. An alert
    // left from before would end the wait too early.
    ASSERT_TRUE(game.WaitUntil([] { return !Alerts().empty(); }, 2));
    Saw("a join that the server fails", Alerts());
    Faults().Clear();

    // The first three seconds let the join's alert go, so that the next wait can't take it for the
    // creation's.
    Play(
        "wait 3\ntap joinViewBack\nwait 0.5\ntap createTab\nwait 1\ntap teamNameInput\ntype \"Lotus Lovers\"\n"
        "tap teamDescriptionInput\ntype \"We steam together\"");
    Faults().Add("create_club", local_server::Fault::Unreachable);
    Play("tap createTeamButton");
    ASSERT_TRUE(game.WaitUntil([] { return !Alerts().empty(); }, 2));
    Saw("a team's creation that the server fails", Alerts());
    // With the fault gone, the same button is tapped again below, and this time the team is made.
    Faults().Clear();

    // The first team's welcome and reward come once a save; the team's own tabs follow.
    Play("wait 3\ntap createTeamButton\nwait 2");
    while (Sees("TeamsWindow/yesButton")) Play("tap TeamsWindow/yesButton\nwait 1");
    Play("until infoTab\ntap infoTab\nwait 1");
    Saw("the leader of the player's own team", OnScreen::TextsOf(OnScreen::Find("TeamsWindow/leaderName")));
    Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow");
    // Waits for the leaving to finish, so that the next language's round does not start inside
    // this team.
    Await(G::teamDataStore->LeaveTeam());
  }

  void MeetTheCardChest() {
    std::vector<ShopButtonData> chests;
    G::shopService->FillShopData(chests, ProductType::Chest);
    ASSERT_FALSE(chests.empty());
    // The callback does nothing, as the test only reads the window and never buys.
    F::OpenChestCardWindow(chests.back(), [](ShopButtonData) {});
    Play("until CardsChestWindow/buyButton\nwait 1");
    Saw("the card chest's count of cards", OnScreen::TextsOf(OnScreen::Find("CardsChestWindow/CardCount")));
    Play("tap CardsChestWindow/closeButton\nuntil-gone CardsChestWindow");
    // A chest dearer than any the shop sells, for a price in the thousands.
    ShopButtonData dear = chests.back();
    // The thousands are set off by a comma in every language, though French would usually write a
    // space.
    dear.PriceData.Currency.count = 12'345;
    // The window is closed and opened again because it takes its data on opening.
    F::OpenChestCardWindow(dear, [](ShopButtonData) {});
    Play("until CardsChestWindow/buyButton\nwait 1");
    Saw("a card chest's price of thousands", OnScreen::TextsOf(OnScreen::Find("CardsChestWindow/buyButton")));
    Play("tap CardsChestWindow/closeButton\nuntil-gone CardsChestWindow");
  }

  void MeetTheCalendar() {
    Detach(G::dailyCalendarHandler->OpenShortDailyCalendar());
    Play("until DailyShortCalendarWindow\nwait 1");
    const auto window = G::uiRoot->DailyShortCalendarWindow.IfOpen();
    ASSERT_TRUE(window);
    // Reads the timer's own text alone; something like "6d 23h 59m" matches.
    Saw("the calendar's time left", {window->_timer->GetText()});
    Play("tap DailyShortCalendarWindow/closeButton\nuntil-gone DailyShortCalendarWindow");
  }

  // The warning that the game gives before a restart loses what is at stake, over a running level.
  void MeetTheRestartWarning() {
    const auto warning = G::uiRoot->AboutToLose.GetWindow();
    // The setup is awaited before the window is shown, so it opens with its words in place. The
    // action is empty, and the window is left by its close button, so the level keeps running for
    // the next language.
    Await(warning->SetUp(AboutToLoseWindow::LoseAction::Restart, [] {}));
    Detach(warning->Show());
    Play("until AboutToLose/actionButton\nwait 1");
    Saw("the warning's button before a restart", OnScreen::TextsOf(OnScreen::Find("AboutToLose/actionButton")));
    Play("tap AboutToLose/closeButton\nuntil-gone AboutToLose");
  }

  // The end screen's total of the running level.
  void MeetTheEndScreensEarnings() {
    const Ref<SceneObject> total = SceneObject::Create("EndGameEarnings");
    // The right side runs first, so the text exists before the earnings component is added and
    // pointed at it.
    total->AddComponent<EndGameEarningsUI>()->text = total->AddComponent<Text>();
    // Gives the component time to write its total before it is read.
    Play("wait 0.1");
    Saw("the end screen's earnings", {total->GetComponent<Text>()->GetText()});
    // A new one is made for each language, so no words carry over from the last.
    Destroy(total);
  }
};

TEST_F(FixedWordsTest, AreShownAsWrittenInEveryLanguage) {
  Play("start-at 45\nuntil playButton\nwait 2");
  // These places are reached from the lobby, so they come before any level is started.
  for (const LangSupport language : kLanguages) {
    Zoq::Copy()->ChangeLanguage(language, false);
    MeetTheCalendar();
    MeetTheCardChest();
    MeetTheTeams();
  }
  // The last two places need a running level, which one start provides for all three languages.
  Play(
      "wait 3\ntap playButton\nuntil Classic/playButton\ntap Classic/playButton\nuntil LevelIntro\ntap LevelIntro\n"
      "until-gone LevelIntro");
  for (const LangSupport language : kLanguages) {
    Zoq::Copy()->ChangeLanguage(language, false);
    MeetTheRestartWarning();
    MeetTheEndScreensEarnings();
  }
  // The copy manager is shared, so the last language of the loop is not left set.
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);

  for (const Row& row : kRows) {
    const std::pair<LangSupport, const char*> columns[] = {
        {LangSupport::EN, row.english}, {LangSupport::FR, row.french}, {LangSupport::JA, row.japanese}};
    for (const auto& [language, words] : columns) {
      // A place that was never met gets an empty list here, in which nothing matches, so it fails
      // rather than passing unseen.
      const std::vector<std::string>& texts = shown[row.place][language];
      const std::regex pattern(words);
      // One matching text is enough, as a place may show others beside it; a failure prints all
      // that were seen.
      EXPECT_TRUE(std::ranges::any_of(texts, [&](const std::string& text) { return std::regex_match(text, pattern); }))
          << row.place << " in " << EnumName(language) << " shows " << testing::PrintToString(texts) << ", not "
          << words;
    }
  }
}

}  // namespace
