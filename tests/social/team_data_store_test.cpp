// The team store against the game's own server: its standing teams, joining, founding and leaving one, what survives a
// restart, a server that is away, a leave that waits on game time, and the club service's answers in its own spelling.
#include "social/teams/team_data_store.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "social/teams/guild_results.h"
#include "support/game_test.h"

namespace {

using local_server::Fault;

class TeamDataStoreTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start-at 40\nuntil playButton");
    G::teamDataStore->MyTeam = nullptr;
  }
  void TearDown() override {
    Server().faults.Clear();
    Frame::SetTimeScale(1);
  }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }
  static DateTime Stamp() { return G::userData->Team.TimeUpdated; }
  // The first of the server's standing teams that takes anyone who asks.
  static TeamInfo OpenStandingTeam() {
    const GetTeamListResponse list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
    EXPECT_TRUE(list.Teams && list.Teams->size() >= 4) << "a new player finds teams to join";
    for (const TeamInfo& team : *list.Teams) {
      if (team.JoinType == TeamJoinType::Open && team.TotalMembers > 0) return team;
    }
    ADD_FAILURE() << "no open team with members";
    return {};
  }

  static bool HasMember(const GetTeamDetailsResponse& details, const std::string& name) {
    return details.Members && std::ranges::any_of(*details.Members, [&](const TeamMembership& member) {
             return member.Stats.Name == name;
           });
  }
};

TEST_F(TeamDataStoreTest, AnUpdateReplacesTheHeldTeamUnstampedWhileAJoinIsStamped) {
  const DateTime before = Stamp();
  const auto first = Await(G::teamDataStore->Update());
  const auto second = Await(G::teamDataStore->Update());
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(G::teamDataStore->MyTeam, second);
  EXPECT_FALSE(second->Team || second->Members || second->BingoInfo) << "a new player is in no team";
  EXPECT_EQ(Stamp(), before) << "an update is no change of team";

  Play("wait 2");
  Await(G::teamDataStore->JoinTeam(OpenStandingTeam().Id));
  EXPECT_GT(Stamp(), before);
  EXPECT_NE(G::teamDataStore->MyTeam, second);
}

// The server's own teams describe themselves in the player's language; a player's team shows its own words.
TEST_F(TeamDataStoreTest, TheStandingTeamsAreDescribedInThePlayersLanguage) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    const GetTeamListResponse list = Await(G::teamDataStore->GetTeamList({.PageSize = 20}));
    ASSERT_TRUE(list.Teams && list.Teams->size() >= 5);
    for (const TeamInfo& team : *list.Teams) {
      std::string key = "Teams_Standing_" + team.Name;
      std::ranges::replace(key, ' ', '_');
      EXPECT_EQ(team.Description, Zoq::Copy()->GetCopy(key)) << team.Name << " in " << EnumName(language);
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  G::userData->Team.Profile = {.Name = "Veikko", .BadgeIndex = 1};
  Await(G::teamDataStore->TryCreateTeam({.Name = "Sisu", .Description = "@Teams_Standing_Moonwater, says I"}));
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Description, "@Teams_Standing_Moonwater, says I");
  Await(G::teamDataStore->LeaveTeam());
}

TEST_F(TeamDataStoreTest, AJoinedTeamListsThePlayerAmongItsMembersUntilTheyLeaveAlsoAfterARestart) {
  G::userData->Team.Profile = {.Name = "Saana", .BadgeIndex = 3};
  const TeamInfo team = OpenStandingTeam();
  const GetTeamDetailsResponse before = Await(G::teamDataStore->GetTeamDetails({.TeamId = team.Id}));
  ASSERT_TRUE(before.Team && before.Members);
  EXPECT_EQ(before.Team->Name, team.Name);
  EXPECT_FALSE(HasMember(before, "Saana"));
  EXPECT_EQ(std::ranges::count(*before.Members, TeamMemberRole::Owner, &TeamMembership::Role), 1);

  Await(G::teamDataStore->JoinTeam(team.Id));
  ASSERT_TRUE(G::teamDataStore->IsInTeam());
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->Name, team.Name);
  EXPECT_TRUE(HasMember(*G::teamDataStore->MyTeam, "Saana"));
  EXPECT_EQ(G::teamDataStore->MyTeam->Team->TotalMembers, team.TotalMembers + 1);
  const auto self = std::ranges::find(*G::teamDataStore->MyTeam->Members, "Saana",
                                      [](const TeamMembership& member) { return member.Stats.Name; });
  EXPECT_EQ(self->Stats.Picture, "profile_picture_3");
  EXPECT_EQ(self->Role, TeamMemberRole::Member);

  KillAndBoot();
  G::teamDataStore->MyTeam = nullptr;
  const auto held = Await(G::teamDataStore->Update());
  ASSERT_TRUE(held && held->Team) << "the membership outlives the game";
  EXPECT_EQ(held->Team->Name, team.Name);

  Await(G::teamDataStore->LeaveTeam());
  EXPECT_FALSE(G::teamDataStore->MyTeam);
  KillAndBoot();
  const auto after = Await(G::teamDataStore->Update());
  EXPECT_FALSE(after->Team) << "a leave outlives the game too";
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
  EXPECT_TRUE(Await(G::teamDataStore->GetTeamList({.SearchTerm = "Sauna Seven"})).Teams->empty());
}

TEST_F(TeamDataStoreTest, AServerThatIsAwayFailsEachRequestAndChangesNothing) {
  const TeamInfo team = OpenStandingTeam();
  const DateTime before = Stamp();
  Server().faults.Add("", Fault::Unreachable);
  EXPECT_THROW(Await(G::teamDataStore->Update()), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->GetTeamList({.PageSize = 20})), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->GetTeamDetails({.TeamId = team.Id})), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->JoinTeam(team.Id)), std::exception);
  EXPECT_THROW(Await(G::teamDataStore->TryCreateTeam({.Name = "Offline Spa", .Description = "x"})), std::exception);
  EXPECT_FALSE(G::teamDataStore->MyTeam);
  EXPECT_EQ(Stamp(), before);
  Server().faults.Clear();
  EXPECT_FALSE(Await(G::teamDataStore->Update())->Team) << "nothing was joined meanwhile";
}

TEST_F(TeamDataStoreTest, ALeaveWaitsWhileGameTimeStandsStill) {
  Await(G::teamDataStore->JoinTeam(OpenStandingTeam().Id));
  ASSERT_TRUE(G::teamDataStore->MyTeam);
  Frame::SetTimeScale(0);
  Task<> leave = G::teamDataStore->LeaveTeam();
  Play("wait 3");
  EXPECT_FALSE(leave.IsDone());
  EXPECT_TRUE(G::teamDataStore->MyTeam);
  Frame::SetTimeScale(1);
  Play("wait 1.5");
  EXPECT_TRUE(leave.IsDone());
  EXPECT_FALSE(G::teamDataStore->MyTeam);
}

TEST_F(TeamDataStoreTest, AnUnknownTeamCannotBeJoined) {
  EXPECT_THROW(Await(G::teamDataStore->JoinTeam(987654)), std::exception);
  EXPECT_FALSE(G::teamDataStore->MyTeam);
}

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
