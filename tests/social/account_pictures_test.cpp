// The account's windows in each language at the widest and the squarest screen, each reached as a player reaches it
// from the settings, against the game's own server: signing in, the choice between two saves on a second device, the
// check that failed with the network cut, signing out, and the deletion with its questions, its failure and its end.

#include "app/g.h"
#include "app/game_support.h"
#include "drive/frozen_folder.h"
#include "engine/graphics/screen.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "platform/storage/database.h"
#include "social/social_handler.h"
#include "support/window_pictures.h"

namespace {

using local_server::Fault;

class AccountPictures : public WindowPicturesTest {
 protected:
  void TearDown() override {
    if (const auto server = local_server::EmbeddedServer::Running()) server->faults.Clear();
    WindowPicturesTest::TearDown();
  }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }
  static std::string Text(const char* key) { return Quoted(Zoq::Copy()->GetCopy(key)); }

  void OpenSettings() { Play("tap settingsButton\nuntil Settings\nwait 1"); }
};

TEST_P(AccountPictures, SigningInTheChoiceOfSavesItsFailedCheckAndSigningOut) {
  StartAt(12);
  OpenSettings();
  Pictured("account_settings", {"connectButton", "deleteAccountButton", "txtPlayerId"});
  Play("tap connectButton\nwait 5");
  Pictured("account_settings_signed_in", {"connectButton"});
  Play("tap connectButton\nuntil GenericPopup/yesButton\nwait 1");
  Pictured("account_sign_out_question", {"GenericPopup/yesButton", "GenericPopup/noButton"});
  Play("tap GenericPopup/noButton\nuntil-gone GenericPopup");

  MoveToAnotherDevice();
  StartAt(7);
  OpenSettings();
  Play("tap connectButton\nuntil LoadDataPopup\nwait 1");
  Pictured("account_load_data", {"localButton", "serverButton"});

  MoveToAnotherDevice();
  StartAt(8);
  OpenSettings();
  Server().faults.Add("storage/read", Fault::Unreachable);
  Play("tap connectButton\nuntil " + Text("Popup_CloudSave_CheckFailed"));
  Server().faults.Clear();
  EXPECT_FALSE(Sees("LoadDataPopup"));
  AlertKeepsOff("Settings/Header");
  Pictured("account_cloud_check_failed");
}

TEST_P(AccountPictures, TheDeletionItsQuestionsItsFailureAndItsEnd) {
  StartAt(30);
  OpenSettings();
  Play("tap deleteAccountButton\nuntil GenericPopup/yesButton\nwait 1");
  Pictured("account_delete_question", {"GenericPopup/yesButton"});
  Play("tap GenericPopup/yesButton\nwait 1");
  Pictured("account_delete_confirmation", {"GenericPopup/yesButton"});

  Server().faults.Add("", Fault::Unreachable);
  Play("tap GenericPopup/yesButton\nuntil " + Text("Popup_DeleteAcc_Failed"));
  Server().faults.Clear();
  AlertKeepsOff("GenericPopup/Header");
  Pictured("account_delete_failed");

  Play("wait 4\ntap GenericPopup/yesButton\nuntil " + Text("Popup_DeleteAcc_Success_Title") + "\nwait 1");
  Pictured("account_deleted", {"GenericPopup/yesButton"});
  Play("tap GenericPopup/yesButton\nuntil ForceQuitPopup\nwait 1");
  Pictured("account_force_quit", {"btnConfirm"});
}

// The same windows where the device can neither save nor forget its data, as while another program holds the store in
// a folder that takes no rename: on the least window too, where the failed save's notice has the least room beside
// the question.
class AccountPicturesOnAHeldDevice : public AccountPictures {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

// The notice of a failed save stands clear of the question, in its column beside it where it has one, and a deletion
// that the device cannot carry out closes the question, back to the settings, and says that nothing was changed,
// where the question once stayed open under that notice, offering Delete again.
TEST_P(AccountPicturesOnAHeldDevice, TheDeletionThatTheDeviceCannotCarryOut) {
  StartAt(30);
  OpenSettings();
  const std::filesystem::path data = game.Options().dataFolder;
  Database other(data / "preferences.db");
  other.RunScript("BEGIN IMMEDIATE");
  const FrozenFolder frozen(data);
  if (!frozen.Holds()) GTEST_SKIP() << "this machine lets no folder be made read-only";
  Play("tap deleteAccountButton\nuntil GenericPopup/yesButton\nwait 1");
  G::Save(true);
  Play("until " + Text("Save_CannotWriteNow") + "\nwait 1");
  AlertKeepsOff("GenericPopup/Frame");
  Pictured("account_delete_unsaved", {"GenericPopup/yesButton", "ErrorAlert"});

  Play("tap GenericPopup/yesButton\nwait 1\ntap GenericPopup/yesButton\nuntil " + Text("Popup_Account_DataKept") +
       "\nwait 1");
  EXPECT_FALSE(Sees("GenericPopup")) << "the question stays open under the notice";
  EXPECT_TRUE(Sees("Settings/closeButton"));
  AlertKeepsOff("Settings/Header");
  Pictured("account_delete_kept", {"deleteAccountButton"});
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(AccountPicturesOnAHeldDevice);

// Another device signed in to the same account: the server's notice ends this one.
TEST_P(AccountPictures, TheNoticeOfAnotherDevice) {
  StartAt(12);
  ASSERT_TRUE(G::gameSupport->socialHandler->OnNotificationReceived(
      {.id = "signed-in-elsewhere", .code = NotificationCode::MultipleSessions}));
  Play("until ForceQuitPopup\nwait 1");
  Pictured("account_other_device", {"btnConfirm"});
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(AccountPictures);

}  // namespace
