// The teams window as a player meets it: the profile first, then a team made on the create tab, whose first-team
// reward is paid once per save.
#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/cloud_save_data.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/user_data.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "local_server/embedded_server.h"
#include "server/request_handle.h"
#include "social/social_handler.h"
#include "social/teams/my_team_info_tab.h"
#include "social/teams/profile_create_edit_window.h"
#include "social/teams/profile_name_rule.h"
#include "social/teams/team_create_tab.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_entry_view.h"
#include "social/teams/team_player_entry.h"
#include "social/teams/team_player_list_view.h"
#include "social/teams/teams_main_view.h"
#include "social/teams/teams_team_list.h"
#include "social/teams/yes_no_popup.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lists/pooled_scroller.h"
#include "ui/tabs/tab_orchestrator.h"

namespace {

class TeamsWindowTest : public GameTest {
 protected:
  // The bingo's team check at start-up keeps the store's empty answer as the team, which sends the button to the
  // bingo; these tests begin from a player whom the store knows nothing of.
  void OpenTeams() {
    G::teamDataStore->MyTeam = nullptr;
    Play(R"(until teamButton
tap teamButton
until TeamsWindow
tap yesButton)");
  }
  void CreateTeam() {
    Play(R"(tap createTab
tap teamNameInput
type "Lotus Lovers"
tap teamDescriptionInput
type "We steam together"
tap createTeamButton)");
  }
  // On the profile panel: a name of four letters is refused, and a fifth letter makes it one to keep.
  void RefuseFourLettersThenKeepFive() {
    Play(R"(until profileOkButton
tap profileNameInput
type Abcd
tap profileOkButton
wait 0.5)");
    EXPECT_TRUE(Sees("\"Your name must be 5 to 15 characters long.\""));
    EXPECT_TRUE(Sees("profileOkButton"));
    EXPECT_TRUE(G::userData->Team.Profile.Name.empty());
    Play(R"(tap profileNameInput
type e
tap profileOkButton
until-gone profileOkButton)");
    EXPECT_EQ(G::userData->Team.Profile.Name, "Abcde");
  }
  static int64_t Count(CurrencyType type) { return G::playerCurrencyService->GetCount(type); }
};

TEST_F(TeamsWindowTest, AProfileNameOfFourLettersIsRefusedAndOneOfFiveKept) {
  Play("start-at 40");
  OpenTeams();
  RefuseFourLettersThenKeepFive();
}

// A player who would rather not choose a name yet closes the whole teams window over the profile panel, and meets the
// panel again on coming back.
TEST_F(TeamsWindowTest, ThePlayerLeavesTheTeamsFromTheProfileWithoutANameAndMeetsItAgain) {
  Play("start-at 40");
  OpenTeams();
  Play(R"(until profileOkButton
tap profileOkButton
tap TeamsWindow/closeButton
until-gone TeamsWindow)");
  G::teamDataStore->MyTeam = nullptr;
  Play("tap teamButton\nuntil TeamsWindow\nuntil profileOkButton");
  EXPECT_TRUE(G::userData->Team.Profile.Name.empty());
}

// A new player's team button goes to the bingo, which the store's empty answer counts as a team's; the bingo's own
// team button then opens the teams, where the profile comes first.
TEST_F(TeamsWindowTest, ANewPlayersTeamButtonGoesByTheBingoToTheProfile) {
  Play("start-at 40\nuntil teamButton\nwait 1");
  ASSERT_TRUE(G::teamDataStore->MyTeam) << "the bingo's check at start-up keeps the store's answer";
  Play(R"(tap teamButton
until BingoWindow
tap bingoTeamButton
until TeamsWindow
tap yesButton)");
  RefuseFourLettersThenKeepFive();
}

TEST_F(TeamsWindowTest, TheFirstTeamPaysItsRewardOnceAlsoAfterARestart) {
  Play("start-at 40\nuntil teamButton");
  G::userData->Team.Profile = {.Name = "Abcde", .BadgeIndex = 2};
  const int64_t gems = Count(CurrencyType::Gems), coins = Count(CurrencyType::Coins);
  const int64_t tokens = Count(CurrencyType::BingoToken);
  OpenTeams();
  CreateTeam();
  Play(R"(until "You're in a team!"
tap yesButton
until "Team created!"
tap yesButton
wait 1)");
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  EXPECT_EQ(Count(CurrencyType::Coins), coins + 2000);
  EXPECT_EQ(Count(CurrencyType::BingoToken), tokens + 100);
  EXPECT_TRUE(G::teamDataStore->HasTeam());

  KillAndBoot();
  EXPECT_TRUE(G::userData->Team.JoinTeamTutorialPlayed);
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  // The team is the server's, so it is still the player's after the restart; leaving lets them found another.
  const auto held = Await(G::teamDataStore->Update());
  ASSERT_TRUE(held && held->Team);
  EXPECT_EQ(held->Team->Name, "Lotus Lovers");
  Await(G::teamDataStore->LeaveTeam());
  G::teamDataStore->MyTeam = nullptr;
  Play(R"(until teamButton
tap teamButton
until TeamsWindow)");
  CreateTeam();
  Play(R"(until "Team created!"
tap yesButton
wait 1)");
  EXPECT_FALSE(Sees("\"You're in a team!\""));
  EXPECT_EQ(Count(CurrencyType::Gems), gems + 20);
  EXPECT_EQ(Count(CurrencyType::BingoToken), tokens + 100);
}

// The first team's reward is the account's at once: the save that holds it goes up to the server as it is paid, so
// another device signed in to the account finds it there.
TEST_F(TeamsWindowTest, TheFirstTeamsRewardIsUploadedAsItIsPaid) {
  Play("start-at 40\nuntil teamButton");
  Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone \"Sign in\"\nwait 5");
  Play("tap Settings/closeButton\nuntil-gone Settings\nwait 1");
  G::userData->Team.Profile = {.Name = "Abcde", .BadgeIndex = 2};
  const int64_t gems = Count(CurrencyType::Gems);
  OpenTeams();
  CreateTeam();
  Play("until \"You're in a team!\"\ntap yesButton\nwait 3");
  ASSERT_EQ(Count(CurrencyType::Gems), gems + 20);
  const auto cloud = Await(G::gameSupport->socialHandler->cloudSaveHandler->DownloadCloudSave(RequestHandle::New()));
  ASSERT_TRUE(cloud);
  EXPECT_TRUE(cloud->userData.Team.JoinTeamTutorialPlayed);
  EXPECT_EQ(cloud->userData.Currencies.Gems, gems + 20);
}

// With the server away the window cannot fill, so it says so and keeps its close button instead of loading for ever;
// once the server is back, the next opening lists its teams.
TEST_F(TeamsWindowTest, WithTheServerAwayTheWindowSaysSoAndStillCloses) {
  Play("start-at 40\nuntil teamButton");
  G::teamDataStore->MyTeam = nullptr;
  local_server::EmbeddedServer::Running()->faults.Add("", local_server::Fault::Unreachable);
  Play("tap teamButton\nuntil TeamsWindow\nuntil \"The teams can't be reached now, please try again later!\"");
  const auto window = G::uiRoot->Teams.GetWindow();
  EXPECT_FALSE(window->loading->ActiveInHierarchy());
  EXPECT_TRUE(window->exitButton->ActiveInHierarchy());
  Play("tap closeButton\nuntil-gone TeamsWindow");

  local_server::EmbeddedServer::Running()->faults.Clear();
  OpenTeams();
  EXPECT_TRUE(Sees("\"Birch Sauna\""));
}

// A join or a create that the server does not answer is told in an alert and ends at the press, with the window
// usable and nothing logged as an error; the same press works once the server is back.
TEST_F(TeamsWindowTest, AJoinOrACreateThatTheServerFailsIsToldAndEndsThere) {
  Play("start-at 40\nuntil teamButton");
  G::userData->Team.Profile = {.Name = "Abcde", .BadgeIndex = 2};
  OpenTeams();
  auto& faults = local_server::EmbeddedServer::Running()->faults;
  faults.Add("join_club", local_server::Fault::Unreachable);
  Play(
      "until \"Pine Hollow\"\ntap joinButton\nuntil joinTeamButton\nwait 2\ntap joinTeamButton\n"
      "until \"Unable to join the team now, please try again later!\"");
  EXPECT_FALSE(G::teamDataStore->IsInTeam());
  faults.Clear();

  Play("tap joinViewBack\nwait 0.5");
  faults.Add("create_club", local_server::Fault::Unreachable);
  CreateTeam();
  Play("until \"Unable to create a team now, please try again later!\"\nwait 3");
  EXPECT_FALSE(G::teamDataStore->IsInTeam());
  faults.Clear();
  Play("tap createTeamButton\nuntil \"You're in a team!\"");
  EXPECT_TRUE(G::teamDataStore->IsInTeam());
}

// A refusal's alert keeps off the window's title on each screen, also when the screen changes its size while the
// alert shows and the window lays itself out again.
TEST_F(TeamsWindowTest, ARefusalsAlertKeepsOffTheTitleAsTheScreenChangesItsSize) {
  Play("start-at 40\nuntil teamButton");
  G::userData->Team.Profile = {.Name = "Abcde", .BadgeIndex = 2};
  OpenTeams();
  Play("tap createTab\nwait 1\ntap createTeamButton\nuntil \"Please fill out a description for your team!\"");
  for (const auto& [width, height] : {std::pair{2436, 1125}, {1024, 768}, {1218, 562}, {2436, 1125}}) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    EXPECT_TRUE(Sees("ErrorAlert")) << width << "x" << height;
    EXPECT_FALSE(Overlap("ErrorAlert", "TeamsWindow/Header")) << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

TEST(ProfileNameRule, CountsPhoneUnitsAndTakesWordCharactersOfAnyScript) {
  struct Case {
    std::string_view name;
    std::string_view problem;
  };
  const Case cases[] = {
      {"Abcd", "Alert_Profile_NameLength"},
      {"Abcde", ""},
      {"Abcdefghijklmno", ""},
      {"Abcdefghijklmnop", "Alert_Profile_NameLength"},
      {"Ab cdef", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"a-b", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"", "Alert_Profile_NameMustIncludeAlphanumeric"},
      {"さくらの湯だよ", ""},
      {"Zoë_42", ""},
      {"🌸🌸🌸", "Alert_Profile_NameMustIncludeAlphanumeric"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(ProfileCreateEditWindow::NameProblem(test.name), test.problem) << test.name;
  }
  // A character beyond the first plane counts twice, as a phone counts it.
  EXPECT_EQ(ProfileNameRule::Utf16Length("𠀋𠀋𠀋"), 6);
}

TEST(TeamCreateTab, TheBadgeIsAskedForFirstThenTheDescriptionThenTheName) {
  EXPECT_EQ(TeamCreateTab::RequestProblem({}), "Please select a badge for your team!");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Badge = "badge_1"}), "Please fill out a description for your team!");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Description = "d", .Badge = "badge_1"}),
            "Please fill out a name for your team!");
  EXPECT_EQ(TeamCreateTab::RequestProblem({.Name = "n", .Description = "d", .Badge = "badge_1"}), "");
}

}  // namespace

namespace {

class TeamViewsTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start-at 40\nuntil teamButton");
    G::userData->Team = {.Profile = {.Name = "Abcde"}, .TeamsTutorialPlayer = true};
    window = G::uiRoot->Teams.GetWindow();
  }
  Ref<TeamsMainView> window;
};

TEST_F(TeamViewsTest, ARowShowsItsTeamAndOffersAJoinUnlessItIsThePlayersOwn) {
  Detach(window->Open());
  Play("until TeamsWindow\nwait 1");
  const auto list = window->Owner()->GetComponentInChildren<TeamsTeamList>();
  const auto row = list->scroll->PrototypeCell->GetComponent<TeamEntryView>();
  list->teamInfos = {{.Id = 4, .Name = "Lotus", .Badge = "badge_2", .TotalMembers = 7},
                     {.Id = 9, .Name = "Cedar", .TotalMembers = 50}};
  list->myTeamId = 9;
  list->OnFill(0, row);
  EXPECT_EQ(row->Name->GetText(), "Lotus");
  EXPECT_EQ(row->MemberCount->GetText(), "7/50");
  EXPECT_TRUE(row->JoinButtonGroup->ActiveSelf());
  list->OnFill(1, row);
  EXPECT_FALSE(row->JoinButtonGroup->ActiveSelf());
  list->OnFill(2, row);
  EXPECT_EQ(row->Name->GetText(), "Cedar");
}

TEST_F(TeamViewsTest, TheOwnersRowIsMarkedAndAMemberWithoutAPictureShowsTheFirstOne) {
  Detach(window->Open());
  Play("until TeamsWindow\nwait 1");
  const auto members = window->Owner()->GetComponentInChildren<TeamPlayerListView>(/*includeInactive=*/true);
  const auto row = members->scroll->PrototypeCell->GetComponent<TeamPlayerEntry>();
  members->members = {{.Role = TeamMemberRole::Owner, .Stats = {.Name = "Ada", .TotalChipsCalled = 12}},
                      {.Stats = {.Name = "Bo", .Picture = "profile_picture_3", .CollectionsCompleted = 2}}};
  members->OnFill(0, row);
  EXPECT_TRUE(row->leaderIcon->ActiveSelf());
  EXPECT_EQ(row->chipsCalled->GetText(), "12");
  EXPECT_EQ(row->profileImage->sprite, G::asset->GetSprite("profile_picture_0"));
  members->OnFill(1, row);
  EXPECT_FALSE(row->leaderIcon->ActiveSelf());
  EXPECT_EQ(row->setsCompleted->GetText(), "2");
  EXPECT_EQ(row->profileImage->sprite, G::asset->GetSprite("profile_picture_3"));
}

// The bingo's buttons ask for the player's own team; outside a team they show the teams to join, not an empty team
// with a button to leave it.
TEST_F(TeamViewsTest, OutsideATeamTheTabsOfTheOwnTeamShowTheTeamsToJoinAndAQuestionAnswersByItsButton) {
  for (const auto tab : {TeamsMainView::Tab::MyTeamInfo, TeamsMainView::Tab::MyTeamMembers}) {
    Detach(window->Open(tab));
    Play("until TeamsWindow\nuntil teamList\nwait 1");
    EXPECT_FALSE(Sees("leaveTeamButton")) << static_cast<int>(tab);
    EXPECT_TRUE(Sees("listTab"));
    Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow");
  }
  // The leave question, on the info page of a team.
  Detach(window->Open(TeamsMainView::Tab::MyTeamInfo));
  Play("until TeamsWindow\nwait 1");
  const auto info = window->Owner()->GetComponentInChildren<MyTeamInfoTab>(/*includeInactive=*/true);
  Detach(window->tabOrchestrator->SetActive(static_cast<int>(TeamsMainView::Tab::MyTeamInfo)));
  Play("wait 0.5");

  Task<bool> answer = info->areYouSure->Show();
  Play("tap noButton\nwait 0.5");
  ASSERT_TRUE(answer.IsDone());
  EXPECT_FALSE(answer.Result());
  answer = info->areYouSure->Show();
  Play("tap yesButton\nwait 0.5");
  EXPECT_TRUE(answer.Result());
  EXPECT_FALSE(info->areYouSure->Owner()->ActiveSelf());
}

}  // namespace
