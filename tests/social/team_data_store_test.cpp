// The team store: what it holds after each answer, when a change is stamped, a leave that waits on game time, and the
// club service's answers read with that service's own spelling.
#include "social/teams/team_data_store.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/json.h"
#include "social/teams/guild_results.h"
#include "support/game_test.h"

namespace {

class TeamDataStoreTest : public GameTest {
 protected:
  void SetUp() override {
    Play("start-at 40\nuntil playButton");
    G::teamDataStore->MyTeam = nullptr;
  }
  void TearDown() override { Frame::SetTimeScale(1); }
  static DateTime Stamp() { return G::userData->Team.TimeUpdated; }
};

TEST_F(TeamDataStoreTest, AnUpdateReplacesTheHeldTeamUnstampedWhileAJoinIsStamped) {
  const DateTime before = Stamp();
  Task<std::shared_ptr<GetTeamDetailsResponse>> first = G::teamDataStore->Update();
  Task<std::shared_ptr<GetTeamDetailsResponse>> second = G::teamDataStore->Update();
  ASSERT_TRUE(first.IsDone() && second.IsDone());
  ASSERT_TRUE(first.Result() && second.Result());
  EXPECT_NE(first.Result(), second.Result());
  EXPECT_EQ(G::teamDataStore->MyTeam, second.Result());
  EXPECT_FALSE(second.Result()->Team || second.Result()->Members || second.Result()->BingoInfo);
  EXPECT_EQ(Stamp(), before) << "an update is no change of team";

  Play("wait 2");
  Detach(G::teamDataStore->JoinTeam(7));
  EXPECT_GT(Stamp(), before);
  EXPECT_NE(G::teamDataStore->MyTeam, second.Result());
}

TEST_F(TeamDataStoreTest, ALeaveWaitsWhileGameTimeStandsStill) {
  Detach(G::teamDataStore->JoinTeam(7));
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
