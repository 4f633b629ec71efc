// The player's account against the game's own server, as a player meets it from the settings: signing in with the
// games service on a second device offers the first one's cloud save, and a network cut while it is read uploads
// nothing over it; deleting the account keeps everything while the server is away, and wipes both sides once it is
// back, each time saying so.

#include <fstream>
#include <random>
#include <sstream>

#include "app/g.h"
#include "app/game_support.h"
#include "app/game_version.h"
#include "commerce/store/iap_handler.h"
#include "data/config/game_config.h"
#include "data/save/cloud_save_data.h"
#include "data/save/user_data.h"
#include "drive/frozen_folder.h"
#include "drive/script.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/native/native_wrapper.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "meta/saga/saga_map_service.h"
#include "offers/offer_handler.h"
#include "platform/settings.h"
#include "platform/storage/database.h"
#include "platform/storage/preferences.h"
#include "platform/store/store.h"
#include "server/social_manager.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;
using local_server::Fault;

class AccountTest : public GameTest {
 protected:
  void TearDown() override {
    if (const auto server = local_server::EmbeddedServer::Running()) server->faults.Clear();
  }
  static local_server::EmbeddedServer& Server() { return *local_server::EmbeddedServer::Running(); }
  static int Level() { return G::sagaMapService->GetMaxTotalUnlockedLevel(); }

  void SignIn() { Play("tap settingsButton\nuntil Settings\ntap connectButton\nuntil-gone \"Sign in\"\nwait 5"); }
  // Connects, and takes the save that the account holds in place of this device's.
  void TakeTheCloudSave() {
    Play(
        "tap settingsButton\nuntil Settings\ntap connectButton\nuntil LoadDataPopup\ntap serverButton\n"
        "until-gone LoadDataPopup\nwait 3");
  }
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

// A device that can neither empty its store nor rename it, as while another program holds it in a folder that the
// system keeps read-only, or on a full disk in such a folder, deletes nothing: signing out leaves the player signed in,
// the account's deletion is not asked of the server, and the player is told that nothing was changed. The next start
// is the same player on the same account, and once the store is free again each goes through.
TEST_F(AccountTest, ADeviceThatCannotForgetItsDataDeletesNothingAndSaysSo) {
  Play("start-at 30\nuntil playButton");
  SignIn();
  if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  const std::string login = Preferences::GetString("authId");
  const std::string account = Zoq::Social()->GetNakamaId();
  const fs::path data = game.Options().dataFolder;
  const std::string kept = Quoted(Zoq::Copy()->GetCopy("Popup_Account_DataKept"));
  const struct {
    const char* name;
    std::function<std::shared_ptr<void>()> hinder;
  } hindrances[] = {
      {"another program holding the store",
       [&] {
         auto other = std::make_shared<Database>(data / "preferences.db");
         other->RunScript("BEGIN IMMEDIATE");
         return other;
       }},
      {"a full disk", [] { return std::make_shared<FullDisk>(0); }},
  };
  const struct {
    const char* name;
    std::string taps;
  } deletions[] = {
      {"signing out", "tap settingsButton\nuntil Settings\ntap connectButton\nuntil GenericPopup\ntap yesButton\n"},
      {"deleting the account",
       "tap settingsButton\nuntil Settings\ntap deleteAccountButton\ntap yesButton\ntap yesButton\n"},
  };
  for (const auto& [name, hinder] : hindrances) {
    for (const auto& [deletion, taps] : deletions) {
      SCOPED_TRACE(fmt::format("{}, {}", deletion, name));
      {
        const std::shared_ptr<void> hindrance = hinder();
        const FrozenFolder frozen(data);
        if (!frozen.Holds()) GTEST_SKIP() << "this machine lets no folder be made read-only";
        Play(taps + "until " + kept + "\nwait 2");
        EXPECT_FALSE(Sees("ForceQuitPopup"));
        EXPECT_FALSE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_DeleteAcc_Success_Title"))));
        EXPECT_TRUE(G::gameSupport->nativeWrapper->IsPlatformServiceSignedIn());
        EXPECT_EQ(Level(), 30);
      }
      KillAndBoot();
      Play("wait 3");
      EXPECT_EQ(Level(), 30) << "the save is kept";
      EXPECT_EQ(Preferences::GetString("authId"), login);
      EXPECT_EQ(Zoq::Social()->GetNakamaId(), account) << "and so is the account";
      EXPECT_TRUE(G::gameSupport->nativeWrapper->IsPlatformServiceSignedIn());
    }
  }

  // Hindered only once the server is asked, the device says that the account is gone but its data not yet, holds
  // the game still and tries again, and goes on to the end once the store is free.
  Play(deletions[1].taps);
  {
    const std::shared_ptr<void> hindrance = hindrances[0].hinder();
    const FrozenFolder frozen(data);
    Play("until " + Quoted(Zoq::Copy()->GetCopy("Popup_DeleteAcc_DataStillOnDevice")) + "\nwait 3");
    EXPECT_FALSE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_DeleteAcc_Success_Title"))));
    EXPECT_TRUE(G::gameSupport->nativeWrapper->IsPlatformServiceSignedIn());
  }
  Play("until \"Account Deleted\"\ntap yesButton\nuntil ForceQuitPopup");
  KillAndBoot();
  Play("wait 3");
  EXPECT_LT(Level(), 30) << "with the store free again, the deletion goes through";
  EXPECT_NE(Zoq::Social()->GetNakamaId(), account);
}

// A record of a store request is this device's, as its store's order is, whichever save the device takes: with
// another device's cloud save taken, or the account deleted, while a parent's approval of a manager waits, the manager
// is not asked of the store again meanwhile, and the order, approved at the next start, brings that manager.
TEST_F(AccountTest, AnOrderAwaitingApprovalBringsWhatItWasAskedForAfterACloudSaveOrADeletion) {
  constexpr int64_t kSecondManagerOffer = 902;
  constexpr int kStoreTier = 1;
  const auto manager = [] { return G::userData->Currencies.PremiumManager.at(2); };
  const fs::path ask = tempFolder / "ask.json";
  std::ofstream(ask) << R"({"store": {"askToBuy": true}})";
  struct Way {
    std::string_view name;
    bool cloud;
  };
  for (const Way& way : {Way{"another device's cloud save taken", true}, Way{"the account deleted", false}}) {
    SCOPED_TRACE(way.name);
    if (way.cloud) {
      Play("start-at 12\nuntil playButton");
      SignIn();
    }
    MoveToAnotherDevice();
    Play("start-at 60\nuntil playButton\nwait 1");
    Settings::Load(ask);
    ASSERT_TRUE(G::offerHandler->TryPurchaseSpecialOffer(kSecondManagerOffer, kStoreTier, false));
    const std::string awaits = Quoted(Zoq::Copy()->GetCopy("FloatingText_Purchase_Postponed"));
    Play("until StoreSheet\nwait 1\ntap buyButton\nuntil " + awaits + "\nwait 4");
    ASSERT_EQ(Store::DeferredOrders().size(), 1u);
    if (way.cloud) {
      TakeTheCloudSave();
      ASSERT_EQ(Level(), 12) << "the cloud save taken";
      ASSERT_TRUE(G::offerHandler->TryPurchaseSpecialOffer(kSecondManagerOffer, kStoreTier, false));
      EXPECT_FALSE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the manager awaited, asked of the store again";
      if (Store::IsAsking()) Play("tap cancelButton\nuntil-gone StoreSheet");
    } else {
      DeleteAccount();
      Play("until \"Account Deleted\"\ntap yesButton\nuntil ForceQuitPopup");
    }
    Settings::Load({});
    KillAndBoot();
    Play("wait 8");
    EXPECT_EQ(manager(), 1) << "the manager asked for";
    EXPECT_TRUE(Store::DeferredOrders().empty());
    EXPECT_TRUE(Store::PendingOrders().empty());
    EXPECT_TRUE(G::userData->IapData.Purchases.empty());
  }
}

// A cloud save from a device whose manager awaits a parent's approval carries the mark of that request, which this
// device's store knows nothing of: the manager is on sale here all the same, and bought here, it is brought.
TEST_F(AccountTest, AnotherDevicesMarkOfAnOrderAwaitingApprovalHoldsNothingBackHere) {
  constexpr int64_t kSecondManagerOffer = 902;
  constexpr int kStoreTier = 1;
  std::ofstream(tempFolder / "ask.json") << R"({"store": {"askToBuy": true}})";
  Play("start-at 60\nuntil playButton\nwait 1");
  Settings::Load(tempFolder / "ask.json");
  ASSERT_TRUE(G::offerHandler->TryPurchaseSpecialOffer(kSecondManagerOffer, kStoreTier, false));
  Play("until StoreSheet\nwait 1\ntap buyButton\nwait 4");
  Settings::Load({});
  ASSERT_EQ(G::gameSupport->iapHandler->Awaited(true).size(), 1u);
  SignIn();  // The account takes this device's save, with the mark.

  MoveToAnotherDevice();
  Play("start-at 50\nuntil playButton\nwait 1");
  TakeTheCloudSave();
  ASSERT_EQ(Level(), 60) << "the cloud save taken";
  ASSERT_TRUE(G::offerHandler->TryPurchaseSpecialOffer(kSecondManagerOffer, kStoreTier, false));
  ASSERT_TRUE(StepUntil([] { return Store::IsAsking(); }, 3)) << "the manager on sale here";
  Play("wait 1\ntap buyButton\nwait 4");
  EXPECT_EQ(G::userData->Currencies.PremiumManager.at(2), 1);
  EXPECT_TRUE(G::gameSupport->iapHandler->Awaited(true).empty());
}

// Once the server has deleted the account, nothing of it is left on the device: not in a save made while the player
// reads "Account Deleted", nor after a kill there, nor in an upload that waited to be tried again; and so no later
// sign-in, here or on another device, uploads it or offers it in the choice of progress.
TEST_F(AccountTest, ADeletedAccountsSaveComesBackNeitherAfterAKillNorInAnyChoice) {
  Play("start-at 30\nuntil playButton");
  SignIn();  // The games service's account takes this device's save.
  if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  const std::string account = Zoq::Social()->GetNakamaId();
  const std::string login = Preferences::GetString("authId");
  // An upload that fails just before waits to be tried again.
  Server().faults.Add("write_storage", Fault::Refuse, 1);
  G::Save(true);
  Play("wait 1");
  ASSERT_EQ(Server().faults.CountOf("write_storage"), 2);

  DeleteAccount();
  Play("until \"Account Deleted\"\nwait 25");  // long enough for the autosave and the upload's second try
  EXPECT_NE(Zoq::Social()->GetNakamaId(), account);
  EXPECT_EQ(Server().faults.CountOf("write_storage"), 2) << "a save went up after the deletion";
  const auto signIn = Server().Server().Handle({"POST", "/v2/authenticate/device",
                                                wire::Basic(Settings::Text("servers.Production.nakamaSocketKey")),
                                                ToJson(api::AuthenticateDevice{.id = login, .create = false})});
  EXPECT_EQ(signIn.status, HttpStatus::kNotFound) << "the game signed in with the deleted account's login again";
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

// A cloud save that the server refuses, here since another device of the player's has filled their share of the
// server, is logged and told to the player, and goes up with the progress made since once there is room again.
TEST_F(AccountTest, ARefusedCloudSaveIsToldAndTriedAgainUntilItIsStored) {
  Play("start-at 12\nuntil playButton");
  SignIn();
  if (Sees("Settings/closeButton")) Play("tap Settings/closeButton\nuntil-gone Settings");
  std::vector<std::string> warnings;
  Log::SetHook([&](Log::Level level, std::string_view message) {
    if (level == Log::Level::Warning) warnings.emplace_back(message);
  });
  const std::shared_ptr<void> unhook(nullptr, [](void*) { Log::SetHook({}); });

  // The other device signs in with the same login, over the server's own calls.
  local_server::LocalServer& server = Server().Server();
  const auto call = [&](std::string path, std::string authorization, std::string body) {
    return server.Handle({"POST", std::move(path), std::move(authorization), std::move(body)});
  };
  const auto tokens = call("/v2/authenticate/device", wire::Basic(Settings::Text("servers.Production.nakamaSocketKey")),
                           ToJson(api::AuthenticateDevice{.id = Preferences::GetString("authId"), .create = false}));
  ASSERT_EQ(tokens.status, HttpStatus::kOk);
  const std::string session = wire::Bearer(wire::Parse<api::SessionTokens>(tokens.body).authToken);
  const auto stored = [&] {
    const auto read =
        call("/v2/storage/read", session,
             ToJson(api::ReadStorageObject{
                 .collection = "cloudSave", .key = "cloudSaveData", .userId = Zoq::Social()->GetNakamaId()}));
    const auto objects = wire::Parse<api::StorageObjectList>(read.body).objects;
    return objects.empty() ? std::string() : objects[0].value;
  };
  const auto keepPhotos = [&](size_t bytes) {
    return call("/v2/rpc/write_storage", session,
                fmt::format(
                    R"({{"data": {{"collection": "photos", "key": "album", "value": "{}"}}, "permissionRead": 1}})",
                    std::string(bytes, 'x')))
        .status;
  };
  const std::string before = stored();
  ASSERT_FALSE(before.empty());
  constexpr size_t kShare = 2 << 20;
  ASSERT_EQ(keepPhotos(kShare - before.size() - 16), HttpStatus::kOk);

  // A name that no compression shortens makes the next save longer than the room left.
  std::mt19937 letters(7);
  G::userData->Team.Profile.Name.clear();
  for (int i = 0; i < 600; ++i) G::userData->Team.Profile.Name += static_cast<char>('a' + letters() % 26);
  G::Save(true);
  Play("wait 1");
  EXPECT_TRUE(Sees(Quoted(Zoq::Copy()->GetCopy("Popup_CloudSave_UploadFailed"))));
  EXPECT_THAT(
      warnings,
      testing::Contains(testing::HasSubstr("The cloud save could not be uploaded (write_storage refused with 413")));
  EXPECT_TRUE(stored() == before) << "the refused save was stored";

  ASSERT_EQ(keepPhotos(16), HttpStatus::kOk);
  Play("wait 20");
  EXPECT_TRUE(stored() != before) << "the save was not tried again";
  EXPECT_EQ(Util::DecompressUserData(stored()).userData.Team.Profile.Name, G::userData->Team.Profile.Name);
}

// A cloud save chosen on another device brings its player's language, as a start on that save would show it: here
// a French player's save, taken on a Japanese phone, speaks French at once and not only from the next start.
TEST_F(AccountTest, ACloudSaveChosenOnAnotherDeviceSpeaksItsPlayersLanguage) {
  Play(
      "start-at 12\nuntil playButton\ntap settingsButton\ntap changeLangButton\ntap FR\n"
      "until-gone ChooseLanguagePopup\nuntil playButton\nwait 3");
  ASSERT_EQ(G::userData->currentLanguage, LangSupport::FR);
  SignIn();

  MoveToAnotherDevice();
  std::ofstream(tempFolder / "japanese.json") << R"({"device": {"locale": "ja_JP"}})";
  DrivenGame phone{{.dataFolder = game.Options().dataFolder, .settingsFile = tempFolder / "japanese.json"}};
  const auto play = [&phone](const std::string& script) {
    std::istringstream lines(script);
    Script(phone, 1).Run(lines, "script");
  };
  play("start-at 7\nuntil playButton\nwait 3");
  ASSERT_EQ(Zoq::Copy()->GetCurrentLanguageEnum(), LangSupport::JA);
  play(
      "tap settingsButton\nuntil Settings\ntap connectButton\nuntil LoadDataPopup\ntap serverButton\n"
      "until-gone LoadDataPopup\nuntil playButton\nwait 3");
  EXPECT_EQ(G::userData->currentLanguage, LangSupport::FR);
  EXPECT_EQ(Zoq::Copy()->GetCurrentLanguageEnum(), LangSupport::FR);
  play("tap settingsButton\nuntil Settings\nexpect Settings \"Réglages\"");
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
