// The player's account against the game's own server, as a player meets it from the settings: signing in with the
// games service on a second device offers the first one's cloud save, and a network cut while it is read uploads
// nothing over it; deleting the account keeps everything while the server is away, and wipes both sides once it is
// back, each time saying so.

#include "app/g.h"
#include "app/game_version.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "meta/saga/saga_map_service.h"
#include "platform/storage/preferences.h"
#include "server/social_manager.h"
#include "support/game_test.h"

namespace {

using local_server::Fault;

class AccountTest : public GameTest {
 protected:
  void TearDown() override {
    if (const auto server = local_server::EmbeddedServer::Running()) server->faults.Clear();
  }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }
  static int Level() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }

  void SignIn() { Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone \"Sign in\"\nwait 5"); }
  void DeleteAccount() {
    Play("tap settingsButton\nuntil Settings\ntap deleteAccountButton\ntap yesButton\ntap yesButton\nwait 3");
  }
};

TEST_F(AccountTest, ASecondDeviceIsOfferedTheCloudSaveAndACutNetworkUploadsNothingOverIt) {
  Play("start-at 12\nuntil playButton");
  SignIn();  // The account has no save yet, so this device's becomes it.

  MoveToAnotherDevice();
  Play("start-at 7\nuntil playButton");
  // The network drops as the account's save is read.
  Server().faults.Add("storage/read", Fault::Unreachable);
  Play(
      "tap settingsButton\nuntil Settings\ntap connectButton\nuntil \"Your cloud save could not be checked. Please try "
      "again later.\"");
  Server().faults.Clear();
  EXPECT_FALSE(Sees("LoadDataPopup"));
  // The game goes on with this device's own progress, and what it saves from now on is no longer the account's.
  Play("wait 4");
  if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  EXPECT_EQ(Level(), 7);
  G::Save(true);
  KillAndBoot();
  Play("until playButton\nwait 3");
  G::Save(true);
  Play("wait 5");

  // Signing in again, with the network whole, finds the first device's save as it was.
  Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil LoadDataPopup");
  Play("expect LoadDataPopup \"Level 7\"\nexpect LoadDataPopup \"Level 12\"");
  MoveToAnotherDevice();
  Play("start-at 8\nuntil playButton");
  Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil LoadDataPopup\nexpect LoadDataPopup \"Level 12\"");
}

TEST_F(AccountTest, DeletingWithTheServerDownKeepsBothSidesAndWithItUpWipesBoth) {
  Play("start-at 30\nuntil playButton");
  const std::string login = Preferences::GetString("authId");
  const std::string account = Zoq::Social()->GetNakamaId();
  ASSERT_FALSE(account.empty());

  Server().faults.Add("", Fault::Unreachable);
  DeleteAccount();
  EXPECT_TRUE(Sees("\"Your account could not be deleted. Please try again.\""));
  Server().faults.Clear();
  KillAndBoot();
  EXPECT_EQ(Level(), 30) << "the local save is kept";
  EXPECT_EQ(Preferences::GetString("authId"), login);
  Play("wait 3");
  EXPECT_EQ(Zoq::Social()->GetNakamaId(), account) << "and so is the account";

  DeleteAccount();
  Play("until \"Account Deleted\"\ntap yesButton\nuntil ForceQuitPopup");
  KillAndBoot();
  Play("wait 3");
  EXPECT_LT(Level(), 30) << "the local save is gone";
  EXPECT_NE(Preferences::GetString("authId"), login);
  EXPECT_NE(Zoq::Social()->GetNakamaId(), account) << "a new account, since the old one is gone";
  const auto handle = RequestHandle::New();
  Await(Zoq::Social()->GetPlayerProfile(handle, fmt::format(R"({{"userId": "{}"}})", account)));
  EXPECT_FALSE(handle->Succeeded()) << "the server knows the old account no more";
}

// Once the server has deleted the account, nothing of it is left on the device: not in a save made while the player
// reads "Account Deleted", nor after a kill there, and so no later sign-in, here or on another device, uploads it or
// offers it in the choice of progress.
TEST_F(AccountTest, ADeletedAccountsSaveComesBackNeitherAfterAKillNorInAnyChoice) {
  Play("start-at 30\nuntil playButton");
  SignIn();  // The games service's account takes this device's save.
  if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  const std::string account = Zoq::Social()->GetNakamaId();

  DeleteAccount();
  Play("until \"Account Deleted\"\nwait 25");  // long enough for the autosave
  EXPECT_NE(Zoq::Social()->GetNakamaId(), account);
  KillAndBoot();
  Play("wait 3");
  EXPECT_LT(Level(), 30) << "the deleted account's progress came back with the kill";
  EXPECT_NE(Zoq::Social()->GetNakamaId(), account);

  MoveToAnotherDevice();
  Play("start-at 8\nuntil playButton");
  SignIn();
  EXPECT_FALSE(Sees("LoadDataPopup")) << "the deleted account's save is offered";
  EXPECT_EQ(Level(), 8);
}

// Signing in makes the games service's account the player's: the settings still open name that account, the one that
// support would look up, rather than the one the device played under before.
TEST_F(AccountTest, TheOpenSettingsNameTheAccountSignedInto) {
  Play("start-at 12\nuntil playButton");
  const std::string before = Zoq::Social()->GetNakamaId();
  SignIn();
  const std::string account = Zoq::Social()->GetNakamaId();
  ASSERT_NE(account, before);
  const std::string line = Format(Zoq::Copy()->GetCopy("Popup_Settings_Button_PlayerID"), account);
  Play(fmt::format("expect txtPlayerId \"{}:{}:v{}\"", line, G::gameConfig->configId, GameVersion::bundleVersion));
}

}  // namespace
