// Every number of the save is read into its range by one rule: a count or a balance below nothing as nothing, a
// position below the first as the first, a number near the top of its type at the type's half, where what a win or a
// session adds cannot wrap it, and an enumeration at a value it does not name as a new record holds it.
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

// The save's text with every whole number in it made that one. The group is named by two digits, as the number's
// own digits would otherwise extend it.
std::string EveryNumberAs(int64_t number) {
  UserData full = UserData::NewUserData();
  FillEveryList(TypeOf<UserData>(), &full, 0);
  static const std::regex kWholeNumber(R"(([:\[,])-?[0-9]+(?=[,\]}]))");
  return std::regex_replace(ToJson(full), kWholeNumber, fmt::format("$01{}", number));
}

// The numbers that may hold -1 as their mark of none; every other whole number of the save holds nothing below zero.
bool MayMarkNone(std::string_view path) {
  return path == "Progress.LatestLevelTutorialCompleted" || path == "LotteryWheelData.Entry.LayoutIndex" ||
         path.ends_with(".TargetId") || path.ends_with(".ID");
}

// The Unix second of the smallest date-time, which a claim of the spa pass writes as its last popup's time.
constexpr int64_t kSmallestDateTime = -DateTime::kUnixEpochTicks / TimeSpan::kTicksPerSecond;

// A hash of a name is no amount: it holds any value of its type.
bool IsAHash(std::string_view path) { return path == "featureDatas[].hashString"; }

class SaveRangesTest : public DataTest {
 protected:
  // The record as a start reads the text: what fits each field, then checked.
  UserData& LoadText(std::string_view text) {
    *G::userData = UserData::NewUserData();
    EXPECT_FALSE(FromJsonLeniently(text, *G::userData).cut) << "the text reads to its end";
    G::userData->Verify();
    return *G::userData;
  }

  // The first number read at that path, which the text must have held.
  std::optional<int64_t> ReadAt(UserData& user, std::string_view wanted) {
    std::optional<int64_t> found;
    save_ranges::ForEachNumber(user, [&](const std::string& path, const FieldType&, int64_t value) {
      if (path == wanted && !found) found = value;
    });
    return found;
  }
};

// A save whose every whole number was written far below nothing, at the top of one type or another, or at no value
// that an enumeration names, reads sound wherever the number stands: nothing below zero but a mark of none, every
// count with room above it for as much again, and every enumeration at one of its names.
TEST_F(SaveRangesTest, EveryNumberOfTheSaveIsReadIntoItsRange) {
  constexpr int64_t kTops[] = {std::numeric_limits<int8_t>::max(),  std::numeric_limits<uint8_t>::max(),
                               std::numeric_limits<int16_t>::max(), std::numeric_limits<uint16_t>::max(),
                               std::numeric_limits<int32_t>::max(), std::numeric_limits<uint32_t>::max(),
                               std::numeric_limits<int64_t>::max()};
  std::vector<int64_t> written = {-5, -1, 12345};
  written.insert(written.end(), std::begin(kTops), std::end(kTops));
  for (const int64_t number : written) {
    UserData& user = LoadText(EveryNumberAs(number));
    int numbers = 0;
    save_ranges::ForEachNumber(user, [&](const std::string& path, const FieldType& type, int64_t value) {
      ++numbers;
      if (const EnumNames* names = type.EnumerationNames()) {
        EXPECT_NE(names->NameOf(value), std::to_string(value)) << path << " of " << number << " names no value";
        return;
      }
      if (path == "Stats.SpaPassPoppedTime") {
        EXPECT_GE(value, kSmallestDateTime) << path << " of " << number;
      } else if (MayMarkNone(path)) {
        EXPECT_GE(value, -1) << path << " of " << number;
      } else {
        EXPECT_GE(value, 0) << path << " of " << number;
      }
      if (!IsAHash(path) && value > 0) EXPECT_LE(value, type.IntegerLimits()->most - value) << path << " of " << number;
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
      // A position and a count that a feature then reads its table within: nothing below the first, and at the top
      // the half, which the collection book and the saga read down to what their tables hold.
      {"collectionBookData.customers[].level", R"({"collectionBookData":{"customers":[{"level":@}]}})", 0, kHalf},
      {"Progress.LevelCounts[]", R"({"Progress":{"LevelCounts":[@]}})", 0, kHalf},
      {"dollarDashData.currentEventPoint", R"({"dollarDashData":{"currentEventPoint":@}})", 0, kHalf},
      {"loWinStreakData.winStreakPoint", R"({"loWinStreakData":{"winStreakPoint":@}})", 0, kHalf},
      {"AdData.InterstitialSessionNumber", R"({"AdData":{"InterstitialSessionNumber":@}})", 0, kHalf},
      {"currentLanguage", R"({"currentLanguage":@})", ToInt(LangSupport::None), ToInt(LangSupport::None)},
      // A time that a claim sets to the smallest date-time, which any value below one reads as, stands below nothing.
      {"Stats.SpaPassPoppedTime", R"({"Stats":{"SpaPassPoppedTime":@}})", -5, kTop},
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
  // The smallest date-time that a claim of the spa pass writes stands as written, where it was read as 0 and told.
  EXPECT_EQ(ReadAt(LoadText(fmt::format(R"({{"Stats":{{"SpaPassPoppedTime":{}}}}})", kSmallestDateTime)),
                   "Stats.SpaPassPoppedTime"),
            kSmallestDateTime);
  EXPECT_EQ(ReadAt(LoadText(fmt::format(R"({{"Stats":{{"SpaPassPoppedTime":{}}}}})", kSmallestDateTime - 1)),
                   "Stats.SpaPassPoppedTime"),
            kSmallestDateTime);
  // A feature's hash stands at any value of its type, past the half where a count would stop.
  EXPECT_EQ(ReadAt(LoadText(R"({"featureDatas":[{"hashString":4294967295}]})"), "featureDatas[].hashString"),
            std::numeric_limits<uint32_t>::max());
}

// Each enumeration of the save holds a value it names, even one below zero; a value it does not name reads as a new
// record's, in a list's entry as a new entry's.
TEST_F(SaveRangesTest, AnEnumerationReadsAsOneOfItsNamesOrAsANewRecordHasIt) {
  const struct {
    std::string_view path, text;  // The number stands at the @.
    int64_t named, unnamedReadsAs;
  } fields[] = {
      {"currentLanguage", R"({"currentLanguage":@})", ToInt(LangSupport::JA), ToInt(LangSupport::None)},
      {"PlayerSpecialEvents.SpaPass.type", R"({"PlayerSpecialEvents":{"SpaPass":{"type":@}}})",
       ToInt(SpecialEventType::None), ToInt(SpecialEventType::SpaPass)},
      {"PlayerSpecialEvents.SpaRush.type", R"({"PlayerSpecialEvents":{"SpaRush":{"type":@}}})",
       ToInt(SpecialEventType::SpaPass), ToInt(SpecialEventType::SpaRush)},
      {"Tutorial.Entries[].StateNow", R"({"Tutorial":{"Entries":[{"Name":"x","StateNow":@}]}})",
       ToInt(TutorialEntry::State::Finished), ToInt(TutorialEntry::State::None)},
      {"AdData.AdCache[].AdType", R"({"AdData":{"AdCache":[{"AdType":@}]}})", ToInt(RewardedAdType::FreeGems),
       ToInt(RewardedAdType{})},
      {"IapData.CurrentOfferPurchase.Items[].Type", R"({"IapData":{"CurrentOfferPurchase":{"Items":[{"Type":@}]}}})",
       ToInt(CurrencyType::Gems), ToInt(CurrencyType::None)},
  };
  for (const auto& [path, text, named, unnamedReadsAs] : fields) {
    for (const auto& [written, read] :
         {std::pair(named, named), std::pair(int64_t{-5}, unnamedReadsAs), std::pair(int64_t{999}, unnamedReadsAs)}) {
      const std::string damaged = std::regex_replace(std::string(text), std::regex("@"), std::to_string(written));
      EXPECT_EQ(ReadAt(LoadText(damaged), path), read) << path << " written as " << written;
    }
  }
}

ENUM(Mood, Gone = -1, Calm, Glad);

struct GuestVisit {
  Mood mood = Mood::Glad;
  FIELDS(mood)
};

// A record of the kinds of number that the save does not hold today, read by the same rule as the save.
struct Ledger {
  uint32_t sent = 0;
  uint32_t hashString = 0;
  uint8_t stamps = 0;
  int64_t balance = 0;
  Mood mood = Mood::Glad;
  std::vector<GuestVisit> visits;
  FIELDS(sent, hashString, stamps, balance, mood, visits)
};

TEST_F(SaveRangesTest, ANumberOfAnyTypeIsReadByTheOneRule) {
  auto ledger = FromJson<Ledger>(R"({"sent":4294967295,"hashString":4294967295,"stamps":255,"balance":-7,"mood":7,)"
                                 R"("visits":[{"mood":-1},{"mood":12},{"mood":0}]})");
  ASSERT_TRUE(ledger);
  Ledger made;
  EXPECT_EQ(save_ranges::ReadIntoRanges(TypeOf<Ledger>(), &*ledger, &made), 5);
  // An unsigned count stops at its half like any other, while a hash keeps every value of its type.
  EXPECT_EQ(ledger->sent, std::numeric_limits<uint32_t>::max() / 2);
  EXPECT_EQ(ledger->hashString, std::numeric_limits<uint32_t>::max());
  EXPECT_EQ(ledger->stamps, std::numeric_limits<uint8_t>::max() / 2);
  EXPECT_EQ(ledger->balance, 0);
  // A value no name stands for is the new record's, not the enumeration's zero; a name below zero stands.
  EXPECT_EQ(ledger->mood, Mood::Glad);
  ASSERT_EQ(ledger->visits.size(), 3u);
  EXPECT_EQ(ledger->visits[0].mood, Mood::Gone);
  EXPECT_EQ(ledger->visits[1].mood, Mood::Glad);
  EXPECT_EQ(ledger->visits[2].mood, Mood::Calm);
}

}  // namespace
