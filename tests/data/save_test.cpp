#include "commerce/store/iap_manager.h"
#include "data/data_test.h"
#include "data/save/cloud_save_handler.h"
#include "data/save/grant_notes.h"
#include "data/save/save_notices.h"
#include "engine/core/text.h"
#include "framework/util/payload.h"
#include "framework/zoq.h"
#include "platform/device.h"
#include "platform/storage/database.h"

using testing::ElementsAre;

class SaveTest : public DataTest {
 protected:
  // A text as an earlier version left it in the store, with no digest beside it.
  UserData& LoadText(std::string_view text) {
    store.SetString("userData", text);
    store.Remove("userData.digest");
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

// With no whole copy, each member of the record that reads whole stands and the others start anew; and where any
// member that may mark a claim is lost, so does the wallet that the claim paid into, so that it is never paid twice. A
// text that holds no record at all starts a new one. Either way the text is kept aside.
TEST_F(SaveTest, ADamagedSaveWithoutACopyKeepsTheRecordsThatReadWhole) {
  struct Case {
    std::string text;
    int64_t gems;
    int32_t level;
    bool anew;
  };
  const Case cases[] = {
      // A statistic or a setting lost costs only itself.
      {R"({"Settings":7,"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":5}})", 5, 9, false},
      {R"({"Stats":{"RateUsShown":"x"},"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":5}})", 5, 9, false},
      // A record that may mark a claim, lost: the progress stands and the wallet starts anew.
      {R"({"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":5},"WinStreak":7})", 0, 9, false},
      {"{\"Progress\":{\"MaxUnlockedLevel\":9},\"Currencies\":{\"Gems\":5},\"IapData\":\xab\xab}", 0, 9, false},
      // Cut short: what follows the cut may have marked a claim.
      {R"({"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":5},"WinStreak":{"Entr)", 0, 9, false},
      {R"({"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":5},)", 0, 9, false},
      // The wallet itself broken.
      {R"({"Progress":{"MaxUnlockedLevel":9},"Currencies":{"Gems":"many"}})", 0, 9, false},
      // A bracket broken inside the progress: the nesting still closes, so each record is placed right.
      {R"({"Identity":{},"Progress":{"MaxUnlockedLevel":9,"Levels":[1,2}},"Currencies":{"Gems":5}})", 0, 1, false},
      // Nothing whole left.
      {R"({"Currencies":{"Energy":2,"Gems":80)", 0, 1, true},
      {"", 0, 1, true},
      {"[]", 0, 1, true},
      {"null", 0, 1, true},
  };
  for (const auto& [text, gems, level, anew] : cases) {
    SCOPED_TRACE(text);
    Preferences::DeleteAll();
    const UserData& user = LoadText(text);
    EXPECT_EQ(user.Currencies.Gems, gems);
    EXPECT_EQ(user.Progress.MaxUnlockedLevel, level);
    EXPECT_EQ(G::firstTimePlaying, anew);
    EXPECT_EQ(Preferences::GetString(SaveDataManager::DamagedKey("userData"), "absent"), text);
  }
}

// A record stored as "{}" holds no field, and so nothing that could have been lost: the game never writes one, but
// another tool may. It reads as a record of defaults rather than as a new player's, and tells of no damage and keeps
// nothing aside. Beside a copy of the save, or a damaged file, it is not taken over them.
TEST_F(SaveTest, ARecordStoredEmptyReadsAsOneOfDefaultsAndTellsOfNoDamage) {
  for (const std::string text : {"{}", " { } "}) {
    SCOPED_TRACE(text);
    Preferences::DeleteAll();
    SaveNotices::TakeReadingDue();
    const UserData& user = LoadText(text);
    EXPECT_FALSE(G::firstTimePlaying);
    EXPECT_EQ(user.Identity.PlayerId, UserData().Identity.PlayerId) << "a new player's record";
    EXPECT_EQ(user.Progress.MaxUnlockedLevel, 1);
    EXPECT_TRUE(user.updateUser && user.isWhatsNewTarget) << "as a save of an unknown version";
    EXPECT_EQ(user.lastVersion, Application::kVersion);
    EXPECT_EQ(SaveNotices::TakeReadingDue(), std::nullopt);
    EXPECT_FALSE(Preferences::HasKey(SaveDataManager::DamagedKey("userData")));
  }

  LoadText(R"({"Currencies":{"Gems":60,"Energy":4}})");
  EXPECT_EQ(LoadText("{}").Currencies.Gems, 60) << "the save last read gives way to no empty record";
}

// A save of an older version, which numbered neither it nor its copies, gives way to the copy last read when it does
// not read whole.
TEST_F(SaveTest, TheCopyLastReadWholeStandsInForASaveThatCannotBeReadWhole) {
  LoadText(R"({"Currencies":{"Gems":60,"Energy":4}})");
  for (const std::string text : {"null", R"({"Currencies":{"Gems":9)"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(LoadText(text).Currencies.Gems, 60);
    EXPECT_FALSE(G::firstTimePlaying);
  }
  // Wrong in one field only, it is not whole, and the save last read stands whole in its place: none of its fields is
  // put beside the fields of another save.
  const UserData& user = LoadText(R"({"Currencies":{"Gems":7,"Energy":"full"}})");
  EXPECT_EQ(user.Currencies.Gems, 60);
  EXPECT_EQ(user.Currencies.Energy, 4);
}

class DamagedSaveTest : public SaveTest {
 protected:
  // As damage does, past the store: the store is read again from its file.
  void RemoveFromTheFile(std::initializer_list<std::string_view> keys) {
    Preferences::Close();
    {
      Database file(tempFolder / "preferences.db");
      for (std::string_view key : keys) file.Run("DELETE FROM entries WHERE key = ?", {key});
    }
    Preferences::Open(tempFolder / "preferences.db");
  }

  // A player well on, saved: the copy beside the store holds this.
  DamagedSaveTest() {
    G::Load();
    UserData& user = *G::userData;
    user.Progress.MaxUnlockedLevel = 41;
    user.Progress.Levels = {3, 3, 2};
    user.Currencies.Gems = 260;
    user.PlayerSpecialEvents.SpaPass.Id = 7;
    user.PlayerSpecialEvents.SpaPass.ClaimedTiersFree = {0, 1, 2};
    user.OfferCache.CacheData = {{.OfferId = 90, .ExpireTime = 1'900'000'000}};
    user.chainedOfferUserData = {.currTierIdx = 1, .recurrenceCount = 1};
    user.homeDecorData.unlocked = true;
    user.featureDatas = {{.enabled = true, .unlocked = true, .hashString = 11}};
    user.dollarDashData.currentEventPoint = 35;
    G::Save(false);
    saved = ToJson(user);
  }

  std::string saved;
};

// Each field of a saved record, damaged as a disk or a hand would, comes back from the copy whole, and so does the
// rest of the record.
TEST_F(DamagedSaveTest, EachDamagedFieldComesBackFromTheCopy) {
  const auto members = SplitJsonObject(saved);
  ASSERT_GT(members.size(), 60u);
  for (const auto& [name, value] : members) {
    const size_t at = value.data() - saved.data();
    const std::string before = saved.substr(0, at), after = saved.substr(at + value.size());
    const std::string shape = value.starts_with('[') ? "{}" : value.starts_with('{') ? "[]" : "[1]";
    const std::string key = fmt::format(R"("{}":)", name);
    std::string removed = saved;
    removed.erase(at - key.size(), key.size() + value.size() + 1);
    if (removed[removed.size() - 2] == ',') removed.erase(removed.size() - 2, 1);
    const std::pair<std::string_view, std::string> damages[] = {
        {"garbage", before + "\xab\xab\xab" + after},
        {"a wrong shape", before + shape + after},
        {"removal", removed},
        {"a cut", before + std::string(value.substr(0, value.size() / 2))},
    };
    for (const auto& [damage, text] : damages) {
      SCOPED_TRACE(fmt::format("{} of {}", damage, name));
      EXPECT_EQ(ToJson(LoadText(text)), saved);
      EXPECT_FALSE(G::firstTimePlaying);
    }
  }
}

// The store lost the save's row, or the whole file: the copy beside it brings back the save and what was written with
// it.
TEST_F(DamagedSaveTest, ASaveMissingFromTheStoreComesBackFromItsCopy) {
  GrantNotes::Grant("store", "order-1", [] { G::userData->Currencies.Gems += 40; });
  const std::string granted = ToJson(*G::userData);
  RemoveFromTheFile({"userData", "grantNotes"});
  G::Load();
  EXPECT_FALSE(G::firstTimePlaying);
  EXPECT_EQ(ToJson(*G::userData), granted);
  EXPECT_TRUE(GrantNotes::Has("store", "order-1"));
}

TEST_F(DamagedSaveTest, TheCopyLastReadWholeStandsInWhenTheRowAndTheCopyAreGone) {
  G::Load();  // Reads the save whole, and so keeps it as the copy last read.
  Preferences::Close();
  std::filesystem::remove(Preferences::CopyFile(tempFolder / "preferences.db"));
  RemoveFromTheFile({"userData"});
  G::Load();
  EXPECT_FALSE(G::firstTimePlaying);
  EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, 41);
}

// A claim saved after the save that the start read: its tier marked and its energy paid. Damage then leaves one of them
// in a field that no copy of the same save holds, so the save before the claim stands whole, with the grant notes
// written with it, and the claim can be made once more and is paid once.
TEST_F(DamagedSaveTest, AFieldNoCopyOfTheSameSaveHoldsBringsBackTheSaveBeforeItWhole) {
  namespace fs = std::filesystem;
  const fs::path copyFile = Preferences::CopyFile(tempFolder / "preferences.db");
  struct Case {
    std::string_view road;
    std::string_view damaged;
    // The copy beside the store is gone, so only the save that the start read is left; else a kill came between the
    // store's write of the claim and its copy's, which is one save behind.
    bool copyRemoved;
  };
  const Case cases[] = {
      {"the pass, with the copy gone", "PlayerSpecialEvents", true},
      {"the chained offer, with the copy gone", "chainedOfferUserData", true},
      {"the pass, killed before the copy", "PlayerSpecialEvents", false},
      {"the balances, killed before the copy", "Currencies", false},
  };
  for (const auto& [road, damaged, copyRemoved] : cases) {
    SCOPED_TRACE(road);
    G::Load();  // Read whole, and so kept as the save last read.
    const std::string before = ToJson(*G::userData);
    Preferences::Close();
    fs::copy_file(copyFile, tempFolder / "copy-before", fs::copy_options::overwrite_existing);
    Preferences::Open(tempFolder / "preferences.db");
    // The claims pay as a store's order does, so that what the grant notes say of it is read too.
    const std::string order = fmt::format("order of {}", road);
    GrantNotes::Grant("store", order, [] {
      G::userData->PlayerSpecialEvents.SpaPass.ClaimedTiersFree.push_back(3);
      G::userData->chainedOfferUserData.currTierIdx = 2;
      G::userData->Currencies.InfiniteEnergy += 900;
    });
    Preferences::Close();
    copyRemoved ? fs::remove(copyFile)
                : fs::copy_file(tempFolder / "copy-before", copyFile, fs::copy_options::overwrite_existing);
    {
      Database file(tempFolder / "preferences.db");
      const std::string text = file.QueryOne("SELECT value FROM entries WHERE key = 'userData'")->Text(0);
      const auto members = SplitJsonObject(text);
      const std::string_view value = std::ranges::find(members, damaged, &decltype(members)::value_type::first)->second;
      const size_t at = value.data() - text.data();
      file.Run("UPDATE entries SET value = ? WHERE key = 'userData'",
               {text.substr(0, at) + "\xab\xab\xab" + text.substr(at + value.size())});
    }
    Preferences::Open(tempFolder / "preferences.db");
    G::Load();
    const auto claim = [](const UserData& user) {
      return std::tuple(user.PlayerSpecialEvents.SpaPass.ClaimedTiersFree, user.chainedOfferUserData.currTierIdx,
                        user.Currencies.InfiniteEnergy);
    };
    EXPECT_EQ(claim(*G::userData), claim(*FromJson<UserData>(before)));
    EXPECT_TRUE(ToJson(*G::userData) == before) << "the rest of the save before the claim";
    EXPECT_FALSE(GrantNotes::Has("store", order)) << "the notes of that save, so that the order is granted again";
    EXPECT_FALSE(G::firstTimePlaying);
    // And it stands in the store too, so the next start reads it whole.
    G::Load();
    EXPECT_TRUE(ToJson(*G::userData) == before);
    G::Save(false);
  }
}

// Garbage over a field whose name a record written later in the save has too: the copy of the same save brings it back
// whole, and with no copy its own record starts anew. The other record's value of that name is never taken for it.
// A store order delivered after the save that the start read, its goods and its note of receipt in one save. Damage
// then leaves another save to stand in: the store's own, the copy of the same save, the copy one save behind or the
// save that the start read. What the save taken holds of the order comes with it, so an order that it does not hold as
// received is one to deliver again, and one that it holds is not.
TEST_F(DamagedSaveTest, AnOrderIsReceivedExactlyWhenTheSaveThatStandsHoldsItsGoods) {
  namespace fs = std::filesystem;
  const fs::path copyFile = Preferences::CopyFile(tempFolder / "preferences.db");
  struct Case {
    std::string_view damage;
    // Keys of the store's unit changed by one character, and whether the copy is the save before the order.
    std::vector<std::string_view> changed;
    bool copyBehind;
    bool copyRemoved;
    bool received;
  };
  const Case cases[] = {
      {"nothing", {}, false, false, true},
      {"a digit of the orders in the store", {"receivedTransactions"}, false, false, true},
      {"the store's record, the copy one save behind", {"userData"}, true, false, false},
      {"a digit of the orders in the store, the copy one save behind", {"receivedTransactions"}, true, false, false},
      {"the store's record, the copy gone", {"userData"}, false, true, false},
  };
  IAPTransaction order{.productID = "co.vornlab.spa.gem03"};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    G::Load();  // Read whole, and so kept as the save last read.
    const int32_t before = G::userData->Currencies.Gems;
    Preferences::WaitForCopy();
    Preferences::Close();
    fs::copy_file(copyFile, tempFolder / "copy-before", fs::copy_options::overwrite_existing);
    Preferences::Open(tempFolder / "preferences.db");
    order.receiptData.TransactionID = fmt::format("order-{}", ++number);
    G::userData->Currencies.Gems += 200;
    Zoq::IAP()->ReceiveTransaction(order);
    G::Save(false);
    Preferences::WaitForCopy();
    Preferences::Close();
    if (c.copyRemoved) fs::remove(copyFile);
    if (c.copyBehind) fs::copy_file(tempFolder / "copy-before", copyFile, fs::copy_options::overwrite_existing);
    {
      Database file(tempFolder / "preferences.db");
      for (std::string_view key : c.changed) {
        std::string text = file.QueryOne("SELECT value FROM entries WHERE key = ?", {key})->Text(0);
        text[text.find_last_of("0123456789")] = text[text.find_last_of("0123456789")] == '1' ? '2' : '1';
        file.Run("UPDATE entries SET value = ? WHERE key = ?", {text, key});
      }
    }
    Preferences::Open(tempFolder / "preferences.db");
    G::Load();
    EXPECT_EQ(Zoq::IAP()->WasConfirmed(order), c.received);
    EXPECT_EQ(G::userData->Currencies.Gems, before + (c.received ? 200 : 0)) << "the goods of the save that stands";
    // The store now holds the save taken, whole, orders and all: the next start reads the same.
    G::Load();
    EXPECT_EQ(Zoq::IAP()->WasConfirmed(order), c.received);
    G::Save(false);
  }
  fs::remove(tempFolder / "copy-before");
}

TEST_F(DamagedSaveTest, AFieldWhoseNameStandsNestedLaterComesBackRight) {
  struct Case {
    std::string_view field;
    std::function<void(UserData&, int64_t)> set;
    std::function<int64_t(const UserData&)> get;
    int64_t saved, other;
  };
  const Case cases[] = {
      {"Points",
       [](UserData& user, int64_t points) {
         user.PlayerSpecialEvents.SpaRush.Points = points;
         user.PlayerSpecialEvents.SpaRush.LastValidConfigData.Data.Rewards = {{.Points = 50}};
       },
       [](const UserData& user) { return user.PlayerSpecialEvents.SpaRush.Points; }, 777, 50},
      {"Stars",
       [](UserData& user, int64_t stars) {
         user.Progress.Stars = static_cast<int32_t>(stars);
         user.Currencies.Stars = 3;
       },
       [](const UserData& user) { return int64_t{user.Progress.Stars}; }, 57, 3},
  };
  for (const auto& [field, set, get, value, other] : cases) {
    SCOPED_TRACE(field);
    Preferences::DeleteAll();
    G::Load();
    set(*G::userData, value);
    G::Save(false);
    const std::string whole = ToJson(*G::userData);
    const std::string member = fmt::format(R"("{}":{},)", field, value);
    ASSERT_EQ(whole.find(member), whole.rfind(member));
    ASSERT_NE(whole.find(fmt::format(R"("{}":{})", field, other), whole.find(member)), std::string::npos);
    std::string damaged = whole;
    damaged.replace(damaged.find(member), member.size(), "\"" + std::string(member.size() - 1, '\xab'));

    store.SetString("userData", damaged);
    G::Load();
    EXPECT_EQ(get(*G::userData), value) << "from the copy of the same save";
    EXPECT_EQ(ToJson(*G::userData), whole);

    Preferences::DeleteAll();
    LoadText(damaged);
    EXPECT_EQ(get(*G::userData), get(UserData::NewUserData())) << "its record started anew, without a copy";
    EXPECT_FALSE(G::firstTimePlaying);
  }
}

// Wiping the player's data, as deleting the account does, leaves nothing for the copy to bring back.
TEST_F(DamagedSaveTest, AWipeTakesTheCopyToo) {
  G::Load();
  ASSERT_FALSE(G::firstTimePlaying);
  ASSERT_TRUE(Zoq::Save()->RemoveAll());
  G::Load();
  EXPECT_TRUE(G::firstTimePlaying);
  EXPECT_EQ(G::userData->Progress.MaxUnlockedLevel, UserData::NewUserData().Progress.MaxUnlockedLevel);
}

TEST_F(SaveTest, ABalanceBelowNothingIsReadAsNothing) {
  const UserData& user = LoadText(R"({"Currencies":{"Gems":-40,"Energy":-1,"BoostCoins":3}})");
  EXPECT_EQ(user.Currencies.Gems, 0);
  EXPECT_EQ(user.Currencies.Energy, 0);
  EXPECT_EQ(user.Currencies.BoostCoins, 3);
}

// What a feature counts up is read as nothing when damage wrote it below nothing.
TEST_F(SaveTest, ACountBelowNothingIsReadAsNothing) {
  const UserData& user = LoadText(R"({"dollarDashData":{"currentEventPoint":-5,"lastCheckEventPoint":-2.5},
      "endlessLevelData":{"currentPoint":-9},"BingoCache":{"SetsCompleted":-3},
      "timeLimitedSpaData":{"chestClaimedId":-2},
      "Progress":{"SagaChestClaimedId":-1,"MapCash":[-900],"CurrentLevelAttempts":-5},
      "PlayerSpecialEvents":{"SpaRush":{"Points":-70}},"loSpaRushData":{"spaRushPoint":-4},
      "loWinStreakData":{"winStreakPoint":-6},"vipWinStreakData":{"winStreakPoint":-1},
      "AdData":{"AdCache":[{"AdsWatched":-8,"adsWatchedToday":-2}],"RewardedAdsTotal":-3,"RewardedAdsIn3Day":[1,-1,0,2]},
      "OfferCache":{"GemsInPiggy":-5,"currPiggyTierIndex":-1},"chainedOfferUserData":{"currTierIdx":-2},
      "CardCollectionCache":{"CardCollection":[{"cardId":4,"count":-3}]},
      "homeDecorData":{"furnitureInventoryArray":[-1]}})");
  const std::pair<std::string_view, double> counts[] = {
      {"dash points", user.dollarDashData.currentEventPoint},
      {"dash points last checked", user.dollarDashData.lastCheckEventPoint},
      {"endless points", user.endlessLevelData.currentPoint},
      {"bingo sets", user.BingoCache.SetsCompleted},
      {"event spa chest", user.timeLimitedSpaData.chestClaimedId},
      {"map chest", user.Progress.SagaChestClaimedId},
      {"spa rush points", static_cast<double>(user.PlayerSpecialEvents.SpaRush.Points)},
      {"spa rush milestone points", user.loSpaRushData.spaRushPoint},
      {"win streak points", user.loWinStreakData.winStreakPoint},
      {"vip win streak points", user.vipWinStreakData.winStreakPoint},
      {"adverts watched", user.AdData.AdCache.at(0).AdsWatched},
      {"adverts watched today", user.AdData.AdCache.at(0).adsWatchedToday},
      {"rewarded adverts", user.AdData.RewardedAdsTotal},
      {"piggy gems", static_cast<double>(user.OfferCache.GemsInPiggy)},
      {"piggy tier", user.OfferCache.currPiggyTierIndex},
      {"chained offer step", user.chainedOfferUserData.currTierIdx},
      {"cards of a kind", user.CardCollectionCache.CardCollection.at(0).count},
      {"a map's coins", static_cast<double>(user.Progress.MapCash.at(0))},
      {"attempts at the current level", user.Progress.CurrentLevelAttempts},
      {"furniture held", user.homeDecorData.furnitureInventoryArray.at(0)},
  };
  for (const auto& [count, value] : counts) EXPECT_EQ(value, 0) << count;
  EXPECT_THAT(user.AdData.RewardedAdsIn3Day, ElementsAre(1, 0, 0, 2));
}

// The saga counts its levels, spas and maps from one.
TEST_F(SaveTest, ALevelBelowTheFirstIsReadAsTheFirst) {
  const Progress& progress =
      LoadText(R"({"Progress":{"MaxUnlockedLevel":-5,"SageLocationClaimedId":0,"SageUnlockedMapId":-1}})").Progress;
  EXPECT_EQ(progress.MaxUnlockedLevel, 1);
  EXPECT_EQ(progress.SageLocationClaimedId, 1);
  EXPECT_EQ(progress.SageUnlockedMapId, 1);
  EXPECT_EQ(LoadText(R"({"Progress":{"MaxUnlockedLevel":7}})").Progress.MaxUnlockedLevel, 7);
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

// The save's text and the cloud's body write the record's keys in the order in which the record declares them.
TEST_F(SaveTest, TheSaveWritesItsKeysInTheirDeclaredOrder) {
  G::Load();
  G::Save(false);
  const std::string local = store.GetString("userData");
  const std::string cloud = ToJson(Util::DecompressUserData(Util::CompressSaveData({*G::userData, {}})).userData);
  for (const std::string& text : {local, cloud}) {
    const auto names = [](std::string_view object) {
      std::vector<std::string_view> found;
      for (const auto& member : SplitJsonObject(object)) found.push_back(member.first);
      return found;
    };
    const std::vector<std::string_view> root = names(text);
    const auto at = [&](std::string_view name) { return std::ranges::find(root, name) - root.begin(); };
    EXPECT_LT(at("leaderboardData"), at("Identity"));
    EXPECT_LT(at("Identity"), at("Settings"));
    EXPECT_LT(at("Settings"), at("Progress"));
    EXPECT_LT(at("Progress"), at("Currencies"));
    EXPECT_LT(at("Currencies"), at("IapData"));
    const auto members = SplitJsonObject(text);
    const std::string_view progress =
        std::ranges::find(members, "Progress", &std::pair<std::string_view, std::string_view>::first)->second;
    EXPECT_THAT(
        names(progress),
        ElementsAre("Stars", "MaxUnlockedLevel", "EnergyRefillStartTime", "StationUpgrades", "DifficultyRating",
                    "MaxUnlockedLocation", "CurrentLevelAttempts", "LifeAtStake", "UpgradedOnce",
                    "TutorialUpgradeNowTooltipFlowCompleted", "LatestLevelTutorialCompleted", "Levels", "Attempts",
                    "Targets", "FailedBoosters", "SagaChestClaimedId", "SageLocationClaimedId", "SageUnlockedMapId",
                    "MapCash", "LevelPlayedStats", "SagaBoxClaimedId", "LevelCounts", "LevelPlayedHistories"));
  }
}

// A save number that damage left near the top of its range is no number: the next save is numbered within the range,
// past every number the start read, and reads whole at the next start.
TEST_F(SaveTest, ASaveNumberNearTheTopOfItsRangeDoesNotOverflow) {
  for (const std::string number : {"9223372036854775807", "9223372036854775806"}) {
    SCOPED_TRACE(number);
    Preferences::DeleteAll();
    G::Load();
    G::userData->Currencies.Gems = 31;
    G::Save(false);
    store.SetString("userData.number", number);
    Preferences::Close();
    std::filesystem::remove(Preferences::CopyFile(tempFolder / "preferences.db"));
    Preferences::Open(tempFolder / "preferences.db");
    G::Load();
    EXPECT_EQ(G::userData->Currencies.Gems, 31);
    ++G::userData->Currencies.Gems;
    G::Save(false);
    const std::optional<int64_t> saved = ParseInteger(store.GetString("userData.number"));
    ASSERT_TRUE(saved);
    EXPECT_GT(*saved, 0);
    EXPECT_LE(*saved, 1'000'000'000'000'000);
    ASSERT_FALSE(SaveNotices::TakeReadingDue() == SaveNotices::Reading::Lost);
    G::Load();
    EXPECT_EQ(G::userData->Currencies.Gems, 32);
    EXPECT_FALSE(SaveNotices::TakeReadingDue()) << "the save after it reads whole";
  }
}

TEST_F(SaveTest, AFailedRequestIsNotTakenForAMissingCloudSave) {
  const auto handle = RequestHandle::New();
  handle->code = SocialStatusCode::Error;
  EXPECT_EQ(Await(CloudSaveHandler().LookUpCloudSave(handle, "")).outcome, CloudSaveLookup::Outcome::Failed);
}
