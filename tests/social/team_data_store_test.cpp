// The team store against the game's own server: its standing teams, joining, founding and leaving one, a leader's
// answer to a request and a founder's leave among others, what survives a restart, a server that is away, a leave that
// waits on game time, and the club service's answers in its own spelling.
#include "social/teams/team_data_store.h"

#include "app/g.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "server/protocol/clubs.pb.h"
#include "server/protocol/message_json.h"
#include "server/social_manager.h"
#include "social/teams/guild_results.h"
#include "social/teams/teams_main_view.h"
#include "support/game_test.h"
#include "support/other_players.h"
#include "ui/hub/ui_root.h"

namespace {

using local_server::Fault;

// Drives G::teamDataStore in a running game against the embedded server. The store's calls are
// awaited and leave their result in MyTeam, and a call that fails throws out of Await. Other
// players act through a SocialManager of their own, so the store learns of their deeds from the
// server alone.
class TeamDataStoreTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start-at 40\nuntil playButton");
    // Drops whatever the start has fetched, so a team held later was put there by the test's own
    // calls.
    G::teamDataStore->MyTeam = nullptr;
  }
  void TearDown() override {
    // The faults and the time scale live outside the fixture. Putting them back here also covers a
    // test that stopped early at a failed ASSERT.
    Server().faults.Clear();
    Frame::SetTimeScale(1);
  }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }
  // The time of the last change of team. Tests read it before and after a call to tell a change
  // from a mere refresh.
  static DateTime Stamp() { return G::userData->Team.TimeUpdated; }
  // The first of the server's standing teams that takes anyone who asks.
  static TeamInfo OpenStandingTeam() {
    const GetTeamListResponse list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
    EXPECT_TRUE(list.Teams && list.Teams->size() >= 4) << "a new player finds teams to join";
    for (const TeamInfo& team : *list.Teams) {
      // A closed team would not do, since joining it only leaves a request.
      if (team.JoinType == TeamJoinType::Open && team.TotalMembers > 0) return team;
    }
    // ADD_FAILURE because the function returns a value, which a fatal ASSERT does not allow.
    ADD_FAILURE() << "no open team with members";
    return {};
  }

  static bool HasMember(const GetTeamDetailsResponse& details, const std::string& name) {
    // A response without a member list counts as one without the member, so a default response
    // gives false.
    return details.Members && std::ranges::any_of(*details.Members, [&](const TeamMembership& member) {
             return member.Stats.Name == name;
           });
  }

  // Another player's club, as they found it; its id is the server's.
  static std::string FoundClub(SocialManager& founder, const std::string& name, gameServer::ClubType type) {
    // Goes past the store with the server's own message, so the club belongs to the other player.
    // If no club comes back, value() throws and the test fails.
    gameServer::RequestCreateClub request;
    request.set_userid(founder.GetNakamaId());
    request.set_name(name);
    request.set_clubtype(type);
    return Await(founder.GuildCreate(RequestHandle::New(), MessageToJson(request))).nk.value().id;
  }
  static std::string ClubNamed(SocialManager& player, const std::string& name) {
    // Takes the first match, and at(0) throws if there is none, so a test should give its club a
    // name that no other team has.
    return Await(player.GuildList(RequestHandle::New(), name)).at(0).nk.value().id;
  }
  static void JoinClub(SocialManager& player, const std::string& club) {
    gameServer::RequestJoinClub request;
    request.set_userid(player.GetNakamaId());
    request.set_clubid(club);
    const auto handle = RequestHandle::New();
    Await(player.GuildJoin(handle, MessageToJson(request)));
    // Ends this helper only and not the test that called it; the caller's member count would still
    // show a join that failed.
    ASSERT_TRUE(handle->Succeeded());
  }
  // Builds the expected alert from the game's own copy, with the team's name in placeholder 0, so
  // the tests do not repeat its wording.
  static std::string GameText(const char* key, const std::string& teamName) {
    return CopyUtil::Format(Zoq::Copy()->GetCopy(key), "0", teamName);
  }

  OtherPlayers others;
};

TEST_F(TeamDataStoreTest, AnUpdateReplacesTheHeldTeamUnstampedWhileAJoinIsStamped) {
  const DateTime before = Stamp();
  const auto first = Await(G::teamDataStore->Update());
  const auto second = Await(G::teamDataStore->Update());
  ASSERT_TRUE(first && second);
  // Compares the pointers, not the contents: an update puts a new object in MyTeam instead of
  // changing the held one.
  EXPECT_NE(first, second);
  EXPECT_EQ(G::teamDataStore->MyTeam, second);
  // Being in no team is a response without a Team, not a null MyTeam, so code that reads MyTeam
  // has to check both.
  EXPECT_FALSE(second->Team || second->Members || second->BingoInfo) << "a new player is in no team";
  EXPECT_EQ(Stamp(), before) << "an update is no change of team";

  // Lets the clock move on, so that the join's stamp is strictly later than the one read at the
  // start.
  Play("wait 2");
  Await(G::teamDataStore->JoinTeam(OpenStandingTeam().Id));
  EXPECT_GT(Stamp(), before);
  EXPECT_NE(G::teamDataStore->MyTeam, second);
}

// The server's own teams describe themselves in the player's language; a player's team shows its own words.
TEST_F(TeamDataStoreTest, TheStandingTeamsAreDescribedInThePlayersLanguage) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    // The list is fetched anew for each language, as the descriptions come with it.
    Zoq::Copy()->ChangeLanguage(language, false);
    const GetTeamListResponse list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
    ASSERT_TRUE(list.Teams && list.Teams->size() >= 5);
    for (const TeamInfo& team : *list.Teams) {
      // The copy key is made from the team's name with underscores for spaces: Moonwater gives
      // Teams_Standing_Moonwater.
      std::string key = "Teams_Standing_" + team.Name;
      std::ranges::replace(key, ' ', '_');
      EXPECT_EQ(team.Description, Zoq::Copy()->GetCopy(key)) << team.Name << " in " << EnumName(language);
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  G::userData->Team.Profile = {.Name = "Veikko", .BadgeIndex = 1};
  // The text holds the key of a standing team's description, yet it must come back letter for
  // letter, since a player wrote it.
  Await(G::teamDataStore->TryCreateTeam({.Name = "Sisu", .Description = "@Teams_Standing_Moonwater, says I"}));
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Description, "@Teams_Standing_Moonwater, says I");
  Await(G::teamDataStore->LeaveTeam());
}

TEST_F(TeamDataStoreTest, AJoinedTeamListsThePlayerAmongItsMembersUntilTheyLeaveAlsoAfterARestart) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 3};
  const TeamInfo team = OpenStandingTeam();
  // Taken before the join, to show that Saana was not a member already and that the team has
  // exactly one owner.
  const GetTeamDetailsResponse before = Await(G::teamDataStore->GetTeamDetails({.TeamId = team.Id}));
  ASSERT_TRUE(before.Team && before.Members);
  EXPECT_EQ(before.Team->Name, team.Name);
  EXPECT_FALSE(HasMember(before, "Saana"));
  EXPECT_EQ(std::ranges::count(*before.Members, TeamMemberRole::Owner, &TeamMembership::Role), 1);

  Await(G::teamDataStore->JoinTeam(team.Id));
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Name, team.Name);
  EXPECT_TRUE(HasMember(*G::teamDataStore->MyTeam, "Saana"));
  // `team` is a copy from before the join, so its count lacks the player.
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->TotalMembers, team.TotalMembers + 1);
  const auto self = std::ranges::find(*G::teamDataStore->MyTeam->Members, "Saana",
                                      [](const TeamMembership& member) { return member.Stats.Name; });
  // The picture's name is made from the profile's BadgeIndex, here 3.
  EXPECT_EQ(self->Stats.Picture, "profile_picture_3");
  EXPECT_EQ(self->Role, TeamMemberRole::Member);

  KillAndBoot();
  // Cleared after the restart, so that what Update returns must come from the server.
  G::teamDataStore->MyTeam = nullptr;
  const auto held = Await(G::teamDataStore->Update());
  ASSERT_TRUE(held && held->Team) << "the membership outlives the game";
  EXPECT_EQ(held->Team->Name, team.Name);

  Await(G::teamDataStore->LeaveTeam());
  // A leave empties MyTeam altogether; the next Update puts a response without a Team there.
  EXPECT_FALSE(G::teamDataStore->MyTeam);
  KillAndBoot();
  const auto after = Await(G::teamDataStore->Update());
  EXPECT_FALSE(after->Team) << "a leave outlives the game too";
  // The team may no longer be listed after the leave. Its details are then not asked for, and an
  // empty response stands in, in which HasMember finds nobody.
  const GetTeamDetailsResponse left = Await(G::teamDataStore->GetTeamList({.SearchTerm = team.Name})).Teams->empty()
                                          ? GetTeamDetailsResponse()
                                          : Await(G::teamDataStore->GetTeamDetails({.TeamId = team.Id}));
  EXPECT_FALSE(HasMember(left, "Saana"));
}

TEST_F(TeamDataStoreTest, AFoundedTeamIsLedByThePlayerAndGoesWithThemWhenTheyLeaveAlone) {
  G::userData->Team.Profile = {.Name = "Veikko", .BadgeIndex = 1};
  Await(G::teamDataStore->TryCreateTeam(
      {.Name = "Sauna Seven", .Description = "Hot", .Badge = "badge_4", .JoinType = TeamJoinType::Closed}));
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  // Refers into MyTeam, so it holds only until the next call that replaces or clears it.
  const TeamInfo& team = *G::teamDataStore->MyTeam->Team;
  EXPECT_EQ(team.Badge, "badge_4");
  EXPECT_EQ(team.JoinType, TeamJoinType::Closed);
  ASSERT_EQ(G::teamDataStore->MyTeam->Members->size(), 1u);
  EXPECT_EQ(G::teamDataStore->MyTeam->Members->front().Role, TeamMemberRole::Owner);
  // The server's id for the player is their account; their own row goes by their own id, which the team's info
  // ("Leader: You") and the bingo compare with.
  EXPECT_EQ(G::teamDataStore->MyTeam->Members->front().PlayerId, G::userData->Identity.PlayerId);

  EXPECT_THROW(Await(G::teamDataStore->TryCreateTeam({.Name = "Another One", .Description = "x"})), std::exception)
      << "a player is in one team at most";
  Await(G::teamDataStore->LeaveTeam());
  // The founder was the last member, so the team is gone from the search as well.
  EXPECT_TRUE(Await(G::teamDataStore->GetTeamList({.SearchTerm = "Sauna Seven"})).Teams->empty());
}

// A closed team's leader answers the player's requests: turned down, the player hears so and stays outside; taken
// in, they hear it, are in the team, and the teams window welcomes them with the first team's reward.
TEST_F(TeamDataStoreTest, ALeadersAnswerToARequestReachesThePlayerWhoAsked) {
  // Assigns the whole struct: what is not named here falls back to its default,
  // JoinTeamTutorialPlayed included, which the welcome is expected to set.
  G::userData->Team = {.Profile = {.Name = "Saana", .BadgeIndex = 3}, .TeamsTutorialPlayer = true};
  SocialManager& leader = *Await(others.SignIn("the-login-of-ada"));
  const std::string club = FoundClub(leader, "Quiet Steam", gameServer::Private);
  const auto listed = Await(G::teamDataStore->GetTeamList({.SearchTerm = "Quiet Steam"}));
  ASSERT_EQ(listed.Teams->size(), 1u);
  // The club goes by two ids: the store's number, used to join, and the server's text in `club`,
  // used in the leader's answers.
  const int64_t teamId = listed.Teams->front().Id;
  // Accepting and kicking take the same message, and a request is refused by kicking the player
  // who made it.
  const auto answer = [&](bool accepted) {
    gameServer::RequestAcceptKickClub request;
    request.set_clubid(club);
    request.add_userids(Zoq::Social()->GetNakamaId());
    const auto handle = RequestHandle::New();
    Await(accepted ? leader.GuildAcceptMembers(handle, MessageToJson(request))
                   : leader.GuildKickMembers(handle, MessageToJson(request)));
    EXPECT_TRUE(handle->Succeeded());
  };

  // Asking a closed team is no error, so JoinTeam returns normally and IsInTeam tells the
  // difference.
  Await(G::teamDataStore->JoinTeam(teamId));
  ASSERT_FALSE(G::teamDataStore->IsInTeam()) << "a closed team is only asked";
  answer(false);
  // The test does not call Update: the alert has to come from the leader's answer reaching the
  // running game.
  Play("until " + Quoted(GameText("Alert_Teams_RequestRefused", "Quiet Steam")));
  EXPECT_FALSE(G::teamDataStore->IsInTeam());

  Await(G::teamDataStore->JoinTeam(teamId));
  // Read after the request was made, so a later stamp can only be due to the answer.
  const DateTime asked = Stamp();
  Play("wait 2");
  answer(true);
  Play("until " + Quoted(GameText("Alert_Teams_RequestAccepted", "Quiet Steam")));
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Name, "Quiet Steam");
  EXPECT_GT(Stamp(), asked) << "being taken in is a change of team";

  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  // Detached, so that the script on the next line can step the game and tap in the window while it
  // opens.
  Detach(G::uiRoot->Teams.GetWindow()->Open(TeamsMainView::Tab::MyTeamMembers));
  Play(fmt::format("until \"{}\"\ntap TeamsWindow/yesButton\nwait 1", Zoq::Copy()->GetCopy("Teams_Welcome_Title")));
  // The welcome pays 20 gems when its button is tapped.
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gems + 20);
  EXPECT_TRUE(G::userData->Team.JoinTeamTutorialPlayed);
  Play("tap TeamsWindow/closeButton\nuntil-gone TeamsWindow");
  Await(G::teamDataStore->LeaveTeam());
}

// Nobody plays a standing team's leader, who takes in a player a quarter of an hour after they asked; the player
// hears of it when the game next looks for their team.
TEST_F(TeamDataStoreTest, AStandingClosedTeamTakesInWhoAskedAQuarterOfAnHourAgo) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 3};
  const GetTeamListResponse list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
  const auto closed = std::ranges::find(*list.Teams, TeamJoinType::Closed, &TeamInfo::JoinType);
  ASSERT_NE(closed, list.Teams->end());
  Await(G::teamDataStore->JoinTeam(closed->Id));
  ASSERT_FALSE(G::teamDataStore->IsInTeam());

  // 840 seconds are 14 minutes, one short of the quarter of an hour. The 120 after them make 16
  // minutes, and the next Update finds the player taken in.
  Play("skip 840");
  EXPECT_FALSE(Await(G::teamDataStore->Update())->Team) << "the leader has not looked yet";
  Play("skip 120");
  Await(G::teamDataStore->Update());
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Name, closed->Name);
  EXPECT_TRUE(HasMember(*G::teamDataStore->MyTeam, "Saana"));
  Play("until " + Quoted(GameText("Alert_Teams_RequestAccepted", closed->Name)));
  Await(G::teamDataStore->LeaveTeam());
}

// The teams name no admins, so a founder who leaves others behind hands the lead to the one who joined first.
TEST_F(TeamDataStoreTest, AFounderLeavesATeamOfOthersToTheFirstWhoJoined) {
  G::userData->Team.Profile = {.Name = "Veikko", .BadgeIndex = 1};
  Await(G::teamDataStore->TryCreateTeam({.Name = "Sauna Eight", .Description = "Hot", .Badge = "badge_2"}));
  SocialManager& first = *Await(others.SignIn("the-login-of-bo"));
  SocialManager& second = *Await(others.SignIn("the-login-of-cy"));
  const std::string club = ClubNamed(first, "Sauna Eight");
  // The order of these two joins decides who inherits the lead.
  JoinClub(first, club);
  JoinClub(second, club);
  // The founder and the two who joined.
  ASSERT_EQ(Await(G::teamDataStore->Update())->Members->size(), 3u);

  Await(G::teamDataStore->LeaveTeam());
  EXPECT_FALSE(G::teamDataStore->MyTeam);
  const auto handle = RequestHandle::New();
  // Read through the first player's session, as the founder is no longer in the club.
  const std::vector<GuildUserData> members = Await(first.GuildGetJoinedMember(handle, club));
  ASSERT_TRUE(handle->Succeeded());
  ASSERT_EQ(members.size(), 2u) << "the team goes on without its founder";
  // Dereferences the search result unchecked, so it may be asked only about players who are in
  // `members`.
  const auto roleOf = [&](const SocialManager& player) {
    return std::ranges::find(members, player.GetNakamaId(),
                             [](const GuildUserData& member) { return member.userData.nk->id; })
        ->role;
  };
  EXPECT_EQ(roleOf(first), gameServer::SUPERADMIN);
  EXPECT_EQ(roleOf(second), gameServer::MEMBER);
  // The lead is recorded twice, as a member's role and as the leader's id in the club's metadata,
  // and both must have moved.
  EXPECT_EQ(Await(first.GuildGetJoinedData(handle, first.GetNakamaId())).metadata.leaderid(), first.GetNakamaId());
}

TEST_F(TeamDataStoreTest, AServerThatIsAwayFailsEachRequestAndChangesNothing) {
  // Fetched while the server still answers, so the calls below fail for want of the server and not
  // for a bad id.
  const TeamInfo team = OpenStandingTeam();
  const DateTime before = Stamp();
  Server().faults.Add("", Fault::Unreachable);
  EXPECT_THROW(Await(G::teamDataStore->Update()), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->GetTeamList({.PageSize = 20})), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->GetTeamDetails({.TeamId = team.Id})), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->JoinTeam(team.Id)), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->TryCreateTeam({.Name = "Offline Spa", .Description = "x"})), std::exception);
  // MyTeam was null from the start and must stay so: a failed update does not leave an empty
  // response behind.
  EXPECT_FALSE(G::teamDataStore->MyTeam);
  EXPECT_EQ(Stamp(), before);
  Server().faults.Clear();
  // With the server back, a fresh update shows that neither the join nor the founding had got
  // through.
  EXPECT_FALSE(Await(G::teamDataStore->Update())->Team) << "nothing was joined meanwhile";
}

TEST_F(TeamDataStoreTest, ALeaveWaitsWhileGameTimeStandsStill) {
  Await(G::teamDataStore->JoinTeam(OpenStandingTeam().Id));
  ASSERT_TRUE(G::teamDataStore->MyTeam);
  Frame::SetTimeScale(0);
  // Kept as a task instead of awaited, because it cannot finish while the time scale is 0.
  Task<> leave = G::teamDataStore->LeaveTeam();
  Play("wait 3");
  // The script's own wait passes at time scale 0, but the leave does not get on, and the team
  // stays held until it is done.
  EXPECT_FALSE(leave.IsDone());
  EXPECT_TRUE(G::teamDataStore->MyTeam);
  Frame::SetTimeScale(1);
  Play("wait 1.5");
  EXPECT_TRUE(leave.IsDone());
  EXPECT_FALSE(G::teamDataStore->MyTeam);
}

TEST_F(TeamDataStoreTest, AnUnknownTeamCannotBeJoined) {
  // The id belongs to no team, so the join throws, unlike a request to a closed team, and leaves
  // nothing in MyTeam.
  EXPECT_THROW(Await(G::teamDataStore->JoinTeam(987654)), std::exception);
  EXPECT_FALSE(G::teamDataStore->MyTeam);
}

// The service's two answers differ: a join gives the club id as text and spells erroCode and
// erroMessage, while a creation gives a number and errorCode. The fields follow the service, so
// tidying up their names would break the reading.
TEST(GuildResults, ReadTheServicesSpellingAndItsTextClubId) {
  const auto joined =
      FromJson<GuildJoinResult>(R"({"success": true, "guildID": "42", "erroCode": "full", "erroMessage": "No room"})");
  ASSERT_TRUE(joined);
  EXPECT_TRUE(joined->success);
  EXPECT_EQ(joined->guildID, "42");
  EXPECT_EQ(joined->erroCode, "full");
  EXPECT_EQ(joined->erroMessage, "No room");
  const auto created = FromJson<CreateGuildResult>(R"({"success": false, "guildID": 42, "errorCode": "taken"})");
  ASSERT_TRUE(created);
  EXPECT_EQ(created->guildID, 42);
  EXPECT_EQ(created->errorCode, "taken");
}

}  // namespace
