// Every number of the save is read into its range by one rule: a count or a balance below nothing as nothing, a
// position below the first as the first, and a number near the top of its type at the type's half, where what a win
// or a session adds cannot wrap it.
#include <regex>

#include "data/data_test.h"
#include "data/save/save_ranges.h"
#include "engine/core/json.h"

namespace {

// A record whose every list, map and optional record holds one entry, so that each number of the save is written.
void FillEveryList(const FieldType& type, void* value, int depth) {
  if (depth > 8) return;
  switch (type.kind) {
    case FieldType::Kind::Record:
      for (const FieldSlot& slot : type.Fields(value)) FillEveryList(*slot.type, slot.value, depth + 1);
      break;
    case FieldType::Kind::List:
    case FieldType::Kind::Map:
    case FieldType::Kind::Nullable:
      if (void* element = type.Reach(value, 0, "1")) FillEveryList(type.Element(), element, depth + 1);
      break;
    default: break;
  }
}

// The save's text with every whole number in it made that one.
std::string EveryNumberAs(int64_t number) {
  UserData full = UserData::NewUserData();
  FillEveryList(TypeOf<UserData>(), &full, 0);
  static const std::regex kWholeNumber(R"(([:\[,])-?[0-9]+(?=[,\]}]))");
  return std::regex_replace(ToJson(full), kWholeNumber, fmt::format("$1{}", number));
}

class SaveRangesTest : public DataTest {
 protected:
  // The record as a start reads the text: what fits each field, then checked.
  UserData& LoadText(std::string_view text) {
    *G::userData = UserData::NewUserData();
    FromJsonLeniently(text, *G::userData);
    G::userData->Verify();
    return *G::userData;
  }

  // The first number read at that path, which the text must have held.
  std::optional<int64_t> ReadAt(UserData& user, std::string_view wanted) {
    std::optional<int64_t> found;
    save_ranges::ForEachNumber(user, [&](const std::string& path, int64_t value, save_ranges::Range) {
      if (path == wanted && !found) found = value;
    });
    return found;
  }
};

// Each number of a save whose every number is far below nothing or at the top of its type is read within its range,
// whatever record it stands in.
TEST_F(SaveRangesTest, EveryNumberOfTheSaveIsReadIntoItsRange) {
  for (const int64_t number : {int64_t{-5}, int64_t{std::numeric_limits<int32_t>::max()}, int64_t{1} << 40}) {
    UserData& user = LoadText(EveryNumberAs(number));
    int numbers = 0;
    save_ranges::ForEachNumber(user, [&](const std::string& path, int64_t value, save_ranges::Range range) {
      ++numbers;
      EXPECT_GE(value, range.least) << path << " of " << number;
      EXPECT_LE(value, range.most) << path << " of " << number;
    });
    EXPECT_GT(numbers, 250) << "the lists of the save were filled";
  }
}

// The fields that were read as they stood, each at -5 and at the top of its type: what each reads as.
TEST_F(SaveRangesTest, EachCountPositionAndMarkReadsAsItsOwnRangeSays) {
  constexpr int64_t kTop = std::numeric_limits<int32_t>::max();
  constexpr int64_t kHalf = kTop / 2;
  const struct {
    std::string_view path, text;  // The number stands at the @.
    int64_t belowNothing, atTheTop;
  } fields[] = {
      {"Currencies.QueuedChests[]", R"({"Currencies":{"QueuedChests":[@]}})", 0, kHalf},
      {"Currencies.PremiumManager[]", R"({"Currencies":{"PremiumManager":[@]}})", 0, kHalf},
      {"Currencies.Gems", R"({"Currencies":{"Gems":@}})", 0, kTop},  // Whose type holds far more.
      {"Progress.Stars", R"({"Progress":{"Stars":@}})", 0, kHalf},
      {"Progress.Targets[]", R"({"Progress":{"Targets":[@]}})", 0, kHalf},
      {"Progress.FailedBoosters[]", R"({"Progress":{"FailedBoosters":[@]}})", 0, kHalf},
      {"Progress.MaxUnlockedLocation", R"({"Progress":{"MaxUnlockedLocation":@}})", 0, kHalf},
      {"Progress.LatestLevelTutorialCompleted", R"({"Progress":{"LatestLevelTutorialCompleted":@}})", -1, kHalf},
      {"Progress.MaxUnlockedLevel", R"({"Progress":{"MaxUnlockedLevel":@}})", 1, kHalf},
      {"Progress.SagaChestClaimedId", R"({"Progress":{"SagaChestClaimedId":@}})", 0, kHalf},
      {"Progress.SageUnlockedMapId", R"({"Progress":{"SageUnlockedMapId":@}})", 1, kHalf},
      {"IapData.iapBoughtTotal", R"({"IapData":{"iapBoughtTotal":@}})", 0, kHalf},
      {"CardCollectionCache.BoughtCollectionChests[]", R"({"CardCollectionCache":{"BoughtCollectionChests":[@]}})", 0,
       kHalf},
      {"BingoCache.TokensSpentBackup", R"({"BingoCache":{"TokensSpentBackup":@}})", 0, kHalf},
      {"BingoCache.SetsCompleted", R"({"BingoCache":{"SetsCompleted":@}})", 0, kHalf},
      {"WinStreak.Entry.WinCount", R"({"WinStreak":{"Entry":{"WinCount":@}}})", 0, kHalf},
      {"WinStreak.Entry.ResetCount", R"({"WinStreak":{"Entry":{"ResetCount":@}}})", 0, kHalf},
      {"LotteryWheelData.spinFreeCount", R"({"LotteryWheelData":{"spinFreeCount":@}})", 0, kHalf},
      {"LotteryWheelData.spinPaidCount", R"({"LotteryWheelData":{"spinPaidCount":@}})", 0, kHalf},
      {"LotteryWheelData.spinRVCount", R"({"LotteryWheelData":{"spinRVCount":@}})", 0, kHalf},
      {"LotteryWheelData.spinWheelCyclesCount", R"({"LotteryWheelData":{"spinWheelCyclesCount":@}})", 0, kHalf},
      {"Tutorial.Entries[].TimesSeen", R"({"Tutorial":{"Entries":[{"TimesSeen":@}]}})", 0, kHalf},
      {"PlayerSpecialEvents.SpaPass.SpaPassShownTimes",
       R"({"PlayerSpecialEvents":{"SpaPass":{"SpaPassShownTimes":@}}})", 0, kHalf},
      {"PlayerSpecialEvents.SpaPass.Experience", R"({"PlayerSpecialEvents":{"SpaPass":{"Experience":@}}})", 0, kHalf},
      {"popupAutoSurfaceData[].totalShown", R"({"popupAutoSurfaceData":[{"totalShown":@}]})", 0, kHalf},
      {"ClaimData.ChapterRewardCurrentLevel", R"({"ClaimData":{"ChapterRewardCurrentLevel":@}})", 1, kHalf},
      {"Team.Profile.BadgeIndex", R"({"Team":{"Profile":{"BadgeIndex":@}}})", 0, kHalf},
      {"dollarDashData.currentEventPoint", R"({"dollarDashData":{"currentEventPoint":@}})", 0, kHalf},
      {"loWinStreakData.winStreakPoint", R"({"loWinStreakData":{"winStreakPoint":@}})", 0, kHalf},
      {"AdData.InterstitialSessionNumber", R"({"AdData":{"InterstitialSessionNumber":@}})", 0, kHalf},
      {"currentLanguage", R"({"currentLanguage":@})", ToInt(LangSupport::None), ToInt(LangSupport::None)},
      // A reward's item of -1 is one of its kind at random.
      {"IapData.Purchases[].Items[].TargetId", R"({"IapData":{"Purchases":[{"Items":[{"TargetId":@}]}]}})", -1, kHalf},
      {"PlayerSpecialEvents.SpaPass.LastValidConfigData.Data.RewardsFree[].Rewards[].TargetId",
       R"({"PlayerSpecialEvents":{"SpaPass":{"LastValidConfigData":{"Data":{"RewardsFree":[{"Rewards":[{"TargetId":@}]}]}}}}})",
       -1, kHalf},
  };
  for (const auto& [path, text, belowNothing, atTheTop] : fields) {
    for (const auto& [written, read] : {std::pair(int64_t{-5}, belowNothing), std::pair(kTop, atTheTop)}) {
      const std::string damaged = std::regex_replace(std::string(text), std::regex("@"), std::to_string(written));
      EXPECT_EQ(ReadAt(LoadText(damaged), path), read) << path << " written as " << written;
    }
  }
  // A fraction below nothing is nothing; one above stands.
  EXPECT_EQ(LoadText(R"({"dollarDashData":{"lastCheckEventPoint":-0.5}})").dollarDashData.lastCheckEventPoint, 0);
  EXPECT_EQ(LoadText(R"({"IapData":{"currentLTV":-3}})").IapData.currentLTV, 0);
  EXPECT_EQ(LoadText(R"({"Settings":{"Music":0.25}})").Settings.Music, 0.25f);
  // A sound value stands as it is.
  EXPECT_EQ(ReadAt(LoadText(R"({"Progress":{"Stars":7}})"), "Progress.Stars"), 7);
  EXPECT_EQ(ReadAt(LoadText(R"({"currentLanguage":2})"), "currentLanguage"), 2);
  EXPECT_EQ(ReadAt(LoadText(R"({"IapData":{"CurrentOfferPurchase":{"Items":[{"ID":-1}]}}})"),
                   "IapData.CurrentOfferPurchase.Items[].ID"),
            -1);
}

}  // namespace
