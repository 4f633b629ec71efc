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
  Owe({{"Gems", "5"}, {"Unicorns", "1"}, {"Gems", "7"}, {"Gems", "100", true}});
  Faults().Add("claim_compensation", Fault::Hang);
  Await(G::compensationManager->TryClaimCompensation());
  EXPECT_EQ(Gems(), before + 12);
  Play("until CompensationPopup");

  Start();
  EXPECT_EQ(Gems(), before + 12);
  EXPECT_FALSE(Sees("CompensationPopup"));
  EXPECT_EQ(Faults().CountOf("claim_compensation"), 1);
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

}  // namespace
