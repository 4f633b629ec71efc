#include "data/data_test.h"
#include "data/save/cloud_save_handler.h"
#include "framework/util/payload.h"
#include "platform/device.h"

using testing::ElementsAre;

class SaveTest : public DataTest {
 protected:
  UserData& LoadText(std::string_view text) {
    store.SetString("userData", text);
    G::Load();
    return *G::userData;
  }
};

TEST_F(SaveTest, AFirstStartMakesANewPlayerWhoSurvivesARestart) {
  G::Load();
  EXPECT_TRUE(G::firstTimePlaying);
  EXPECT_FALSE(G::userData->updateUser || G::userData->isWhatsNewTarget);
  EXPECT_EQ(G::userData->Currencies.Energy, 5);
  EXPECT_EQ(G::userData->Tutorial.Entries.size(), 65u);
  EXPECT_EQ(G::userData->Tutorial.EntriesPremiumManager.size(), kLocationCount);

  const DateTime claimed = DateTime::FromDate(2026, 3, 1, 8, 30);
  G::userData->ClaimData.LastDailyGemClaimTime = claimed;
  G::userData->Progress.Levels = {3, 1};
  G::userData->SnapshotLastFailedLevel({0, 4, 1});
  const std::string saved = ToJson(*G::userData);

  G::Load();
  EXPECT_FALSE(G::firstTimePlaying);
  EXPECT_EQ(ToJson(*G::userData), saved);
  EXPECT_EQ(G::userData->lastFailedLevel, 5);
  EXPECT_EQ(G::userData->ClaimData.LastDailyGemClaimTime, claimed);
}

TEST_F(SaveTest, AnOlderTextKeepsItsEntriesAndGainsTheDefaults) {
  const UserData& user = LoadText(R"({"unknown":1,"Progress":{"StationUpgrades":[{"Type":0,"UpgradeAnim":true}]}})");
  EXPECT_EQ(user.Progress.DifficultyRating, 50);
  EXPECT_EQ(user.ClaimData.LastDailyGemClaimTime, DateTime());
  ASSERT_EQ(user.Progress.StationUpgrades.size(), 137u);
  EXPECT_TRUE(user.Progress.StationUpgrades[0].UpgradeAnim);
  EXPECT_EQ(user.Progress.StationUpgrades[136].Type, StationType::CustomerStatusBalloon);
}

TEST_F(SaveTest, AnUpdateAppliesTheStepsOfTheStoredVersion) {
  const UserData& user = LoadText(R"({"lastVersion":"1.1.19","Currencies":{"Stars":9}})");
  EXPECT_EQ(user.assetBundleVersion, "1.1.19");
  EXPECT_EQ(user.Currencies.Stars, 0);
  EXPECT_TRUE(user.updateUser && user.isWhatsNewTarget);
  EXPECT_EQ(user.lastVersion, Application::kVersion);
  EXPECT_EQ(G::lastCachedVersion, "1.1.19");

  const UserData& later = LoadText(R"({"lastVersion":"1.1.21","Currencies":{"Stars":9}})");
  EXPECT_EQ(later.assetBundleVersion, "");
  EXPECT_EQ(later.Currencies.Stars, 9);
}

TEST_F(SaveTest, TheRepairCarriesProgressAndBalancesIntoTheBackup) {
  store.SetString("userData.backup", R"({"Progress":{"MaxUnlockedLevel":9,"Levels":[1],"Attempts":[7,7]},
      "Currencies":{"Gems":1,"Stars":4},"AdData":{"NoAds":true}})");
  const UserData& user = LoadText(R"({"lastVersion":"1.1.23","Progress":{"Levels":[3,2],"Attempts":[1]},
      "Currencies":{"Gems":80}})");
  EXPECT_EQ(user.Progress.MaxUnlockedLevel, 9);
  EXPECT_THAT(user.Progress.Levels, ElementsAre(3, 2));
  EXPECT_THAT(user.Progress.Attempts, ElementsAre(1, 7));
  EXPECT_EQ(user.Currencies.Gems, 80);
  EXPECT_EQ(user.Currencies.Stars, 4);
  EXPECT_TRUE(user.AdData.NoAds);
}

// A field that does not read starts anew and the rest stands; a text that holds no record at all starts a new one.
// Either way the text is kept aside.
TEST_F(SaveTest, ADamagedSaveKeepsWhatCanBeReadAndIsKeptAside) {
  struct Case {
    std::string text;
    int64_t gems;
    int64_t energy;
    bool anew;
  };
  const Case cases[] = {
      {R"({"Currencies":{"Energy":2,"Gems":80)", 80, 2, false},
      {R"({"Currencies":{"Gems":"many","Energy":3}})", 0, 3, false},
      {R"({"Progress":7,"Currencies":{"Gems":5,"Energy":1}})", 5, 1, false},
      {R"({"Currencies":[1],"Progress":{"Levels":{}}})", 0, 5, false},
      {"", 0, 5, true},
      {"[]", 0, 5, true},
      {"null", 0, 5, true},
      {"{}", 0, 5, true},
  };
  int number = 0;
  for (const auto& [text, gems, energy, anew] : cases) {
    SCOPED_TRACE(text);
    const UserData& user = LoadText(text);
    EXPECT_EQ(user.Currencies.Gems, gems);
    EXPECT_EQ(user.Currencies.Energy, energy);
    EXPECT_EQ(G::firstTimePlaying, anew);
    G::Save(false);
    EXPECT_EQ(Preferences::GetString(SaveDataManager::DamagedKey("userData", ++number), "absent"), text);
  }
}

TEST_F(SaveTest, TheCopyLastReadWholeStandsInForASaveThatCannotBeReadWhole) {
  LoadText(R"({"Currencies":{"Gems":60}})");
  for (const std::string text : {"null", R"({"Currencies":{"Gems":9)"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LoadText(text).Currencies.Gems, 60);
    EXPECT_FALSE(G::firstTimePlaying);
  }
  // Wrong in one field only, the save itself stands.
  EXPECT_EQ(LoadText(R"({"Currencies":{"Gems":7,"Energy":"full"}})").Currencies.Gems, 7);
}

TEST_F(SaveTest, ABalanceBelowNothingIsReadAsNothing) {
  const UserData& user = LoadText(R"({"Currencies":{"Gems":-40,"Energy":-1,"BoostCoins":3}})");
  EXPECT_EQ(user.Currencies.Gems, 0);
  EXPECT_EQ(user.Currencies.Energy, 0);
  EXPECT_EQ(user.Currencies.BoostCoins, 3);
}

TEST_F(SaveTest, ASoundBackupStandsInForADamagedSave) {
  store.SetString("userData.backup", R"({"Currencies":{"Gems":70}})");
  EXPECT_EQ(LoadText("{oops").Currencies.Gems, 70);
  EXPECT_FALSE(G::firstTimePlaying);
}

TEST_F(SaveTest, OnlyAStartedTutorialCanFinish) {
  G::Load();
  TutorialData& tutorials = G::userData->Tutorial;
  constexpr TutorialType kType = TutorialType::CustomerTraitsToddlerSolve;
  EXPECT_FALSE(tutorials.FinishTutorial(kType));
  tutorials.StartTutorial(kType);
  EXPECT_TRUE(tutorials.HasTutorial(kType, false));
  EXPECT_FALSE(tutorials.HasTutorial(kType, true));
  EXPECT_TRUE(tutorials.FinishTutorial(kType));
  tutorials.ResetTutorial(kType);
  EXPECT_FALSE(tutorials.HasTutorial(kType, false));
  EXPECT_EQ(tutorials.Entries.back().TimesSeen, 1);
}

TEST_F(SaveTest, TheCloudBodyHoldsTheSameTextAsTheLocalSave) {
  G::Load();
  G::userData->Currencies.Gems = 123;
  const CloudSaveData restored = Util::DecompressUserData(Util::CompressSaveData({*G::userData, {.iapOrder = 2}}));
  EXPECT_EQ(ToJson(restored.userData), ToJson(*G::userData));
  EXPECT_EQ(restored.trackingData.iapOrder, 2);
}

TEST_F(SaveTest, AFailedRequestIsNotTakenForAMissingCloudSave) {
  const auto handle = RequestHandle::New();
  handle->code = SocialStatusCode::Error;
  EXPECT_EQ(Await(CloudSaveHandler().LookUpCloudSave(handle, "")).outcome, CloudSaveLookup::Outcome::Failed);
}
