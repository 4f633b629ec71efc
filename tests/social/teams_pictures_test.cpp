// The teams window and the friends' windows in each language at the widest and the squarest screen. The team store
// answers every question with nothing, so the rows, the chosen team and the player's team are handed to the views
// here, as a team service would hand them, to see that a full window reads well.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/ui/text_input.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/sdk/social_network.h"
#include "social/fb_handler.h"
#include "social/teams/my_team_info_tab.h"
#include "social/teams/profile_create_edit_window.h"
#include "social/teams/team_banner_view.h"
#include "social/teams/team_create_tab.h"
#include "social/teams/team_data_store.h"
#include "social/teams/team_info_join_view.h"
#include "social/teams/team_info_view.h"
#include "social/teams/team_list_tabs.h"
#include "social/teams/team_operation_handler.h"
#include "social/teams/team_player_list_view.h"
#include "social/teams/teams_main_view.h"
#include "social/teams/teams_team_list.h"
#include "social/teams/yes_no_popup.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"
#include "ui/lists/pooled_scroller.h"

namespace {

class TeamsPictures : public WindowPicturesTest {
 protected:
  void SetUp() override {
    StartAt(40);
    G::userData->Team = {.Profile = {.Name = "Lotus Lou", .BadgeIndex = 2}, .TeamsTutorialPlayer = true};
    G::teamDataStore->MyTeam = nullptr;
    window = G::uiRoot->Teams.GetWindow();
  }

  static std::vector<TeamInfo> Teams() {
    return {{.Id = 4012,
             .Name = "Lotus Lovers",
             .Description = "We steam together every evening",
             .Badge = "badge_2",
             .TotalMembers = 37},
            {.Id = 4388,
             .Name = "Cedar Sauna Club",
             .Description = "Calm players, big bingo",
             .Badge = "badge_5",
             .TotalMembers = 50},
            {.Id = 5120,
             .Name = "Moonlit Bathers",
             .Description = "Night owls welcome",
             .Badge = "badge_7",
             .TotalMembers = 12}};
  }
  static std::vector<TeamMembership> Members() {
    return {
        {.PlayerId = "p1",
         .Role = TeamMemberRole::Owner,
         .Stats = {.Name = "Ada Brightwater",
                   .Picture = "profile_picture_4",
                   .TotalChipsCalled = 412,
                   .CollectionsCompleted = 3}},
        {.PlayerId = G::userData->Identity.PlayerId,
         .Stats = {.Name = "Lotus Lou", .Picture = "profile_picture_2", .TotalChipsCalled = 96}},
        {.PlayerId = "p3",
         .Stats = {
             .Name = "Bo Fernsby", .Picture = "profile_picture_6", .TotalChipsCalled = 58, .CollectionsCompleted = 1}}};
  }
  static GetTeamDetailsResponse Details() {
    return {.Team = std::make_shared<TeamInfo>(Teams().front()),
            .Members = std::make_shared<std::vector<TeamMembership>>(Members())};
  }
  template <class View>
  Ref<View> Find() const {
    return window->Owner()->GetComponentInChildren<View>(/*includeInactive=*/true);
  }
  void ShowMembers(const Ref<TeamPlayerListView>& list) {
    Detach(list->scroll->Initialize(list.Get()));
    Detach(list->SetMembers(Members()));
    Play("wait 0.5");
  }
  // What the window shows for a player in a team once the store names it.
  void AsInTeam() {
    const TeamInfo team = Teams().front();
    window->teamBannerView->Show(true, &team);
    for (const auto& object : window->objectsWhenInTeam) object->SetActive(true);
    for (const auto& object : window->objectsWhenNotInTeam) object->SetActive(false);
  }
  void Question(const Ref<YesNoPopup>& question, const std::string& name) {
    Task<bool> answer = question->Show();
    Play("wait 1");
    Pictured(name);
    Play("tap noButton\nwait 0.5");
    EXPECT_TRUE(answer.IsDone() && !answer.Result()) << name;
  }

  Ref<TeamsMainView> window;
};

TEST_P(TeamsPictures, TheTeamsToJoinAndAChosenTeam) {
  Detach(window->Open(TeamsMainView::Tab::List));
  Play("until TeamsWindow\nwait 1");
  const auto list = Find<TeamsTeamList>();
  Detach(list->SetTeams(Teams()));
  Play("wait 1");
  EXPECT_FALSE(Sees(fmt::format("\"{}\"", Zoq::Copy()->GetCopy("Teams_List_Empty")))) << "there are teams";
  Pictured("teams_list");

  const auto join = list->joinView;
  join->Owner()->SetActive(true);
  join->teamToJoin = Teams().front().Id;
  join->teamInfoView->Fill(Details());
  ShowMembers(join->teamPlayerListView);
  Pictured("teams_join");
  Question(join->leaveCurrentTeam, "teams_join_leave_question");
  Question(join->leaveCurrentTeamDelete, "teams_join_leave_last_question");
  Play("tap joinViewBack\nwait 0.5\ntap createTab\nwait 1");
  Pictured("teams_create");
  Play("tap chooseBadgeButton\nwait 1");
  Pictured("teams_badges");
}

TEST_P(TeamsPictures, TheTeamsMembersAndInfoAndTheLeaveQuestions) {
  Detach(window->Open(TeamsMainView::Tab::MyTeamMembers));
  Play("until TeamsWindow\nwait 1");
  AsInTeam();
  // The window opened outside a team falls back on the teams to join; the members' tab is chosen as a player would.
  Play("tap membersTab\nwait 0.5");
  ShowMembers(Find<MyTeamMembersTab>()->playerListView);
  EXPECT_TRUE(Sees("\"Ada Brightwater\"")) << "the members' page shows, not the teams to join";
  EXPECT_FALSE(Sees("joinButton")) << "no team to join from one's own team's members";
  Pictured("teams_members");

  Play("tap infoTab\nwait 1");
  const auto info = Find<MyTeamInfoTab>();
  AsInTeam();
  info->infoView->Fill(Details());
  Play("wait 0.5");
  Pictured("teams_info");
  Question(info->areYouSure, "teams_leave_question");
  Question(info->areYouSureDelete, "teams_leave_last_question");
}

// The server's own teams as a player finds and joins one, and that team's bingo.
TEST_P(TeamsPictures, TheServersStandingTeamsAndTheBingoOfOneJoined) {
  Play("tap teamButton\nuntil TeamsWindow\nuntil \"Pine Hollow\"\nwait 1");
  Pictured("teams_standing_list");
  Play("tap joinButton\nuntil joinTeamButton\nwait 1");
  Pictured("teams_standing_join");
  Play("tap joinTeamButton\nuntil yesButton\nwait 1");
  Pictured("teams_standing_joined");
  // The first team's reward taken, the game goes on to the team's bingo, and from it to the team.
  Play("tap yesButton\nuntil BingoWindow/bingoCallButton\nwait 1");
  Pictured("bingo_in_team");
  Play("tap bingoTeamMembersButton\nuntil TeamsWindow\nuntil infoTab\nwait 1");
  // The teams window stands over the bingo nearly edge to edge: one close button shows, its own.
  EXPECT_FALSE(Sees("BingoWindow/closeButton")) << "the bingo's close button shows beside the teams' one";
  Pictured("teams_standing_members");
  Play("tap infoTab\nwait 1");
  Pictured("teams_standing_info");
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\nuntil BingoWindow/closeButton");
  Play("tap BingoWindow/closeButton\nuntil-gone BingoWindow");
  Await(G::teamDataStore->LeaveTeam());
}

// A closed team takes a request to join: the player is told so and goes on among the teams, in none yet, with the
// first team's reward still to come. A quarter of an hour on, its leader takes them in: the player, still in the
// window, hears so, sees the team and is welcomed with the reward.
TEST_P(TeamsPictures, AClosedTeamTakesARequestToJoin) {
  Play("tap teamButton\nuntil TeamsWindow\nuntil \"Jade Mist\"\nwait 1");
  const auto listed = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
  const auto closed = std::ranges::find(*listed.Teams, TeamJoinType::Closed, &TeamInfo::JoinType);
  ASSERT_NE(closed, listed.Teams->end());
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  Detach(Find<TeamsTeamList>()->joinView->Show(closed->Id));
  Play(fmt::format("until joinTeamButton\nwait 1\ntap joinTeamButton\nuntil \"{}\"\nwait 1",
                   Zoq::Copy()->GetCopy("Teams_Requested_Title")));
  Pictured("teams_join_requested");
  Play("tap TeamsWindow/yesButton\nwait 1");
  EXPECT_FALSE(G::teamDataStore->IsInTeam());
  EXPECT_FALSE(G::userData->Team.JoinTeamTutorialPlayed);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems) << "no team, no first team's reward";
  EXPECT_TRUE(Sees("listTab")) << "the teams stay open";

  Play("skip 960");
  Detach(G::teamDataStore->Update());
  Play(fmt::format("until \"{}\"\nwait 1", Zoq::Copy()->GetCopy("Teams_Welcome_Title")));
  Pictured("teams_request_accepted");
  Play("tap TeamsWindow/yesButton\nwait 1");
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Name, closed->Name);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 20);
  Pictured("teams_request_accepted_members");

  // Asked again and taken in while the player is back in the lobby, they are told in a line.
  Await(G::teamDataStore->LeaveTeam());
  Await(G::teamDataStore->JoinTeam(closed->Id));
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\nskip 960");
  Detach(G::teamDataStore->Update());
  const std::string accepted = CopyUtil::Format(Zoq::Copy()->GetCopy("Alert_Teams_RequestAccepted"), "0", closed->Name);
  // The lobby's badges settle in their columns while the line comes in.
  Play(fmt::format("until {}\nwait 1", Quoted(accepted)));
  // The line stands under the lobby's top row: every button there keeps its caption readable.
  const auto line = OnScreen::RectOf(OnScreen::Find(fmt::format("\"{}\"", accepted))->Parent());
  ASSERT_TRUE(line);
  // Nor does a long line reach the side columns, as the dollar dash's disc beside the top row.
  std::vector<std::string> clear = {"dollarDashBadgeButton"};
  for (const char* caption : {"Lobby_Friends", "Lobby_Team", "Lobby_Cards"})
    clear.push_back(fmt::format("\"{}\"", Zoq::Copy()->GetCopy(caption)));
  for (const std::string& name : clear) {
    const auto seen = OnScreen::RectOf(OnScreen::Find(name));
    ASSERT_TRUE(seen) << name;
    EXPECT_TRUE(seen->max.y <= line->min.y || seen->min.y >= line->max.y || seen->max.x <= line->min.x ||
                seen->min.x >= line->max.x)
        << "the line covers " << name;
  }
  Pictured("teams_request_accepted_lobby");
  Await(G::teamDataStore->LeaveTeam());

  // The line of a leader who turned the player down, as another player leading a closed team may.
  Play("wait 5");
  Detach(G::teamOperationHandler->JoinRequestAnswered(closed->Name, /*accepted=*/false));
  Play("until " + Quoted(CopyUtil::Format(Zoq::Copy()->GetCopy("Alert_Teams_RequestRefused"), "0", closed->Name)));
  Pictured("teams_request_refused_lobby");
}

// Taken in while back in the lobby, the player hears so in a line, and the team button, which leads a player in a team
// to the bingo, first opens the teams window on the new team with its welcome and the first team's reward.
TEST_P(TeamsPictures, APlayerTakenInFromTheLobbyIsWelcomedByTheTeamButton) {
  Play("tap teamButton\nuntil TeamsWindow\nuntil \"Jade Mist\"\nwait 1");
  const auto listed = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
  const auto closed = std::ranges::find(*listed.Teams, TeamJoinType::Closed, &TeamInfo::JoinType);
  ASSERT_NE(closed, listed.Teams->end());
  Await(G::teamDataStore->JoinTeam(closed->Id));
  ASSERT_FALSE(G::teamDataStore->IsInTeam());
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\nskip 960");
  Detach(G::teamDataStore->Update());
  Play(fmt::format("until {}\nwait 4.5",
                   Quoted(CopyUtil::Format(Zoq::Copy()->GetCopy("Alert_Teams_RequestAccepted"), "0", closed->Name))));
  ASSERT_TRUE(G::teamDataStore->IsInTeam());

  Play(fmt::format("tap teamButton\nuntil TeamsWindow\nuntil \"{}\"\nwait 1",
                   Zoq::Copy()->GetCopy("Teams_Welcome_Title")));
  Pictured("teams_welcome_from_lobby");
  Play("tap TeamsWindow/yesButton\nwait 1");
  EXPECT_TRUE(G::userData->Team.JoinTeamTutorialPlayed);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 20);
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow\ntap teamButton\nuntil BingoWindow\nwait 1");
  EXPECT_FALSE(Sees("TeamsWindow")) << "welcomed once, the button goes to the team's bingo";
  Play("tap BingoWindow/closeButton\nuntil-gone BingoWindow");
  Await(G::teamDataStore->LeaveTeam());
}

TEST_P(TeamsPictures, TheFirstVisitTheProfileAndTheWelcome) {
  G::userData->Team = {};
  Detach(window->Open());
  Play("until TeamsWindow/yesButton\nwait 1");
  Pictured("teams_first_visit");
  Play("tap yesButton\nuntil profileOkButton\nwait 1");
  Pictured("teams_profile");
  Play(
      "tap profileNameInput\ntype Abcdef\ntap profileOkButton\nwait 1\ntap createTab\ntap teamNameInput\ntype \"Lotus "
      "Lovers\"\ntap teamDescriptionInput\ntype \"We steam together\"\ntap createTeamButton\nuntil "
      "TeamsWindow/yesButton\nwait 1");
  Pictured("teams_welcome");
  // The same panel when a player edits the profile they have, with its way out.
  Play("tap TeamsWindow/yesButton\nuntil TeamsWindow/yesButton\ntap TeamsWindow/yesButton\nwait 1");
  window->profileEdit->Show(/*canExit=*/true);
  Play("wait 1");
  Pictured("teams_profile_edit", {"profileExitButton", "profileOkButton"});
  Play("tap profileExitButton\nwait 0.5");
  EXPECT_FALSE(Sees("profileOkButton"));
}

// What the window says when the player's input is refused or the server fails, each alert over the window that it
// is about; a team made, the teams beside one's own, and a list with no team to join.
TEST_P(TeamsPictures, TheRefusalsAndFailuresTheTeamMadeAndTheOtherTeams) {
  const auto alert = [](const char* key) { return "until " + Quoted(Zoq::Copy()->GetCopy(key)); };
  G::userData->Team = {.TeamsTutorialPlayer = true};
  Detach(window->Open());
  Play("until profileOkButton\ntap profileNameInput\ntype Abcd\ntap profileOkButton\n" +
       alert("Alert_Profile_NameLength"));
  AlertKeepsOff("ProfileHeader");
  Pictured("teams_profile_name_length");
  Play("tap profileNameInput\ntype \" e\"\ntap profileOkButton\n" + alert("Alert_Profile_NameMustIncludeAlphanumeric"));
  AlertKeepsOff("ProfileHeader");
  Pictured("teams_profile_name_characters");
  window->profileEdit->nameInput->SetText("Lotus_Lou");
  Play("wait 3\ntap profileOkButton\nuntil-gone profileOkButton");

  Play("until TeamsWindow\nuntil \"Pine Hollow\"\ntap joinButton\nuntil joinTeamButton\nwait 2");
  local_server::EmbeddedServer::Running()->faults.Add("join_club", local_server::Fault::Unreachable);
  Play("tap joinTeamButton\nuntil " + Quoted(TeamOperationHandler::kJoinFailed));
  local_server::EmbeddedServer::Running()->faults.Clear();
  AlertKeepsOff("TeamsWindow/Header");
  Pictured("teams_join_failed");

  Play("tap joinViewBack\nwait 0.5\ntap createTab\nwait 1\ntap createTeamButton\nuntil " +
       Quoted(TeamCreateTab::kNoDescription));
  AlertKeepsOff("TeamsWindow/Header");
  Pictured("teams_create_no_description");
  Play("tap teamDescriptionInput\ntype \"We steam together\"\ntap createTeamButton\nuntil " +
       Quoted(TeamCreateTab::kNoName));
  Pictured("teams_create_no_name");
  local_server::EmbeddedServer::Running()->faults.Add("create_club", local_server::Fault::Unreachable);
  Play("tap teamNameInput\ntype \"Lotus Lovers\"\ntap createTeamButton\nuntil " +
       Quoted(TeamOperationHandler::kCreateFailed));
  local_server::EmbeddedServer::Running()->faults.Clear();
  AlertKeepsOff("TeamsWindow/Header");
  Pictured("teams_create_failed");
  Play("wait 3\ntap createTeamButton\nuntil TeamsWindow/yesButton\ntap TeamsWindow/yesButton\nuntil " +
       Quoted(Zoq::Copy()->GetCopy("TeamCreatedPopupTitle")) + "\nwait 1");
  Pictured("teams_team_created");
  Play("tap TeamsWindow/yesButton\nwait 1\ntap otherTeamsTab\nwait 3");
  Pictured("teams_other_teams");
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow");
  Await(G::teamDataStore->LeaveTeam());

  G::teamDataStore->MyTeam = nullptr;
  local_server::EmbeddedServer::Running()->faults.Add("", local_server::Fault::Unreachable);
  Detach(window->Open(TeamsMainView::Tab::List));
  Play("until TeamsWindow\n" + alert("Alert_Teams_LoadFailed"));
  local_server::EmbeddedServer::Running()->faults.Clear();
  EXPECT_FALSE(Sees("teamBannerView")) << "the team of an earlier opening is not shown as the player's";
  AlertKeepsOff("TeamsWindow/Header");
  Pictured("teams_load_failed");
  Play("wait 3\ntap TeamsWindow/closeButton\nuntil-gone TeamsWindow");

  Detach(window->Open(TeamsMainView::Tab::List));
  Play("until TeamsWindow\nuntil \"Pine Hollow\"");
  Detach(Find<TeamsTeamList>()->SetTeams({}));
  Play("wait 1");
  EXPECT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("Teams_List_Empty"))));
  EXPECT_FALSE(Sees("\"Pine Hollow\"")) << "the rows of the list before go with it";
  Pictured("teams_list_empty");
}

TEST_P(TeamsPictures, TheFriendsMilestonesAndTheSocialNetworksSheet) {
  Play("tap friendsButton\nuntil InviteFriendsWindow\nwait 1");
  Pictured("friends_invite");
  G::gameSupport->fbHandler->Login();
  Play("wait 1");
  ASSERT_TRUE(SocialNetworkSdk::IsSheetShowing());
  Pictured("social_network_sheet");
  SocialNetworkSdk::AnswerSheet(false);
  Play("wait 1\ntap InviteFriendsWindow/closeBtn\nuntil-gone InviteFriendsWindow");

  // Friends who came: the first milestone claimed, the second to claim, and the one after to invite for.
  G::userData->FriendsCache = {.ClaimedFriends = {1}, .MaxClaimableId = 2};
  Play("tap friendsButton\nuntil InviteFriendsWindow\nwait 1");
  Pictured("friends_invite_claims");
  Play("tap " + Quoted(Zoq::Copy()->GetCopy("Popup_Invite_Friends_Claim")) + "\nwait 2");
  Pictured("friends_invite_claimed");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(TeamsPictures);

}  // namespace
