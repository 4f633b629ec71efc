#include "app/parameter.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

using local_server::Fault;

class StartUpTest : public GameTest {
 protected:
  static local_server::Faults& Faults() { return local_server::EmbeddedServer::Running()->faults; }
  static UserData Stored() { return *Zoq::Save()->GetData<UserData>(Parameter::USERDATA_KEY); }
};

TEST_F(StartUpTest, OkRetriesForAsLongAsTheServerIsDown) {
  game.Boot();
  Faults().Add("", Fault::Unreachable);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play(
        "until NoInternetWindow\nexpect NoInternetWindow/Title \"No internet connection!\"\n"
        "expect NoInternetWindow/descText \"Please enable your internet connection.\"\n"
        "expect NoInternetWindow/closeButton \"Ok\"");
    Play("tap NoInternetWindow/closeButton\nwait 0.5");
  }
  Play("until NoInternetWindow");
  Faults().Clear();
  Play("tap NoInternetWindow/closeButton");
  game.WaitUntilReady();

  EXPECT_EQ(G::userData->Currencies.Energy, 5);
  EXPECT_EQ(G::userData->Currencies.Gems, 0);
}

TEST_F(StartUpTest, AMissingCopyHeaderOffersARetry) {
  game.Boot();
  Faults().Add(Parameter::S3_COPY_FILENAME, Fault::Refuse);
  Play("until NoInternetWindow");
  Faults().Clear();
  Play("tap NoInternetWindow/closeButton");
  game.WaitUntilReady();
}

TEST_F(StartUpTest, SuspendingSavesEvenWithoutATrustedClock) {
  Boot();
  G::time->synced = false;
  G::userData->playerPoint = 77;
  Scene::Pause(true);
  EXPECT_EQ(Stored().playerPoint, 77);
}

}  // namespace
