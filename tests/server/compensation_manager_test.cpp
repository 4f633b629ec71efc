#include "server/compensation_manager.h"

#include "data/save/user_data.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "server/social_manager.h"
#include "support/game_test.h"

namespace {

using local_server::Fault;

class CompensationTest : public GameTest {
 protected:
  void Start() {
    game.Quit();
    Boot();
    StepSeconds(1);
  }
  static local_server::Faults& Faults() { return local_server::EmbeddedServer::Running()->faults; }
  static void Owe(std::vector<CompensationData> entries) {
    Await(Zoq::Social()->SendPlayerCompensation(RequestHandle::New(),
                                                ToJson(CompensationDataWrapper{std::move(entries)})));
  }
  static bool ServerHasHeard() {
    return Await(Zoq::Social()->GetPlayerCompensation(RequestHandle::New())).find("claimed") != std::string::npos;
  }
  static int64_t Gems() { return G::userData->Currencies.Gems; }
};

TEST_F(CompensationTest, IsPaidOnceAlthoughTheClaimIsLost) {
  Start();
  const int64_t before = Gems();
  Owe({{"Gems", "5"}, {"Gems", "7"}, {"Gems", "100", true}});
  Faults().Add("claim_compensation", Fault::Hang);
  Await(G::compensationManager->TryClaimCompensation());
  EXPECT_EQ(Gems(), before + 12);
  Play("until CompensationPopup");

  Start();
  EXPECT_EQ(Gems(), before + 12);
  EXPECT_FALSE(Sees("CompensationPopup"));
  EXPECT_EQ(Faults().CountOf("claim_compensation"), 1);
}

// An entry of a type that this version does not know ends the pass: what comes before it is paid, once, without a
// popup, and nothing is claimed, so that the list waits for a version that knows the type.
TEST_F(CompensationTest, AnUnknownTypeEndsThePassAndTheListWaitsUnclaimed) {
  Start();
  const int64_t before = Gems();
  Owe({{"Gems", "5"}, {"Unicorns", "1"}, {"Gems", "7"}});
  Await(G::compensationManager->TryClaimCompensation());
  StepSeconds(2);
  EXPECT_EQ(Gems(), before + 5);
  EXPECT_FALSE(Sees("CompensationPopup"));
  EXPECT_EQ(Faults().CountOf("claim_compensation"), 0);
  EXPECT_FALSE(ServerHasHeard());

  Start();
  StepSeconds(2);
  EXPECT_EQ(Gems(), before + 5);
  EXPECT_FALSE(Sees("CompensationPopup"));
  EXPECT_FALSE(ServerHasHeard());
}

TEST_F(CompensationTest, TheClaimIsSentAgainUntilTheServerHearsIt) {
  Start();
  Owe({{"Gems", "5"}});
  Faults().Add("claim_compensation", Fault::Crash, 1);
  Await(G::compensationManager->TryClaimCompensation());
  EXPECT_FALSE(ServerHasHeard());
  StepSeconds(35);
  EXPECT_TRUE(ServerHasHeard());
}

// A server may drop the entries that it has seen claimed, which moves the rest up the list.
TEST_F(CompensationTest, AnEntryIsKnownByItsIdWhereverItMoves) {
  Start();
  const int64_t before = Gems();
  Faults().Add("claim_compensation", Fault::Hang);
  const auto answer = [](std::vector<CompensationData> entries) {
    Faults().Answer("get_compensation", ToJson(CompensationDataWrapper{std::move(entries)}), 1);
    Await(G::compensationManager->TryClaimCompensation());
  };
  answer(
      {{"Coins", "9", true, "a"}, {"Gems", "7", false, "b"}, {"Gems", "5", false, "c"}, {"Gems", "1"}, {"Gems", "1"}});
  EXPECT_EQ(Gems(), before + 14);
  // Entries without an id are told apart by how many alike come before them.
  answer({{"Gems", "7", false, "b"}, {"Gems", "5", false, "c"}, {"Gems", "1"}, {"Gems", "1"}, {"Gems", "1"}});
  EXPECT_EQ(Gems(), before + 15);
}

// Only the console may owe a player anything; a player's own session may not.
TEST_F(CompensationTest, APlayerCannotOweThemselves) {
  Start();
  const auto handle = RequestHandle::New();
  Await(Zoq::Social()->StorageWriteObject(handle, "compensation", "compensationData",
                                          ToJson(CompensationDataWrapper{{{"Gems", "500"}}}), 1));
  EXPECT_TRUE(handle->Failed());
  EXPECT_FALSE(ServerHasHeard());
  EXPECT_EQ(Await(Zoq::Social()->GetPlayerCompensation(RequestHandle::New())), "{}");
}

}  // namespace
