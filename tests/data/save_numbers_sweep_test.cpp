// Each number of the save that picks an entry of a table, or counts into one, written past that table in a save that
// reads whole, as a cloud save from the server may be: below the first, past the small tables of tiers, days and
// stages, far past any, at the top of its type and, where a row names them, at its tables' sizes. The player starts on
// it, opens every window that the lobby offers, plays two levels and opens them again; a logged error, a window that
// cannot be closed or a level that cannot be won fails the row. The numbers that a feature reads within its table
// by a rule of its own are held, at their bounds, by the damaged positions' table.
#include "data/save/user_data.h"
#include "support/lobby_tour.h"

namespace {

// The value is 2147483647, the largest that a row's writer can be given. Code that adds one to it
// before checking its range overflows a signed integer, which 1000 would not bring out.
constexpr int32_t kTopOfItsType = std::numeric_limits<int32_t>::max();
// Used both for the first start and for each round of play after a number is written, so the two
// must stay the same level. The sizes that a row names are also those of the game at this level.
constexpr int kStartLevel = 61;
// A floor, not an exact count. It keeps a row from passing when the tour opened hardly anything
// and so read few of the numbers.
constexpr size_t kLeastWindowsOpened = 15;

// Sets every entry of a list, or gives an empty list one.
void SetEach(std::vector<int32_t>& list, int32_t value) {
  // Filling an empty list changes nothing, so without this entry the row would play on an
  // unchanged save and pass without testing its number.
  if (list.empty()) list.push_back(value);
  // The length is kept and the entries become duplicates: written with 9, {1, 2, 3} becomes {9, 9,
  // 9} and an empty list becomes {9}.
  std::ranges::fill(list, value);
}

// The home opens from the lobby once it is unlocked and its first stars are given.
void UnlockTheHome(UserData& user) { user.homeDecorData.unlocked = user.homeDecorData.freeStarsGiven = true; }

// One row of the sweep. The path only labels the row, in failure messages and in the test's name,
// and nothing looks a field up by it, so the path and the writer must be kept in step by hand. A
// row that leaves out the sizes gets the default, which adds no values.
struct Member {
  std::string_view path;
  // Given the whole record rather than one field, so that a row can write several fields at once,
  // or first set what the number needs to be reached, as the home's rows do.
  std::function<void(UserData&, int32_t)> write;
  // The sizes of the tables that the number picks from, as the game at that level holds them, beside the values past
  // any small table that every row is written at.
  std::function<std::vector<int32_t>()> sizes = [] { return std::vector<int32_t>(); };
};

// The list is built on the first call, so it is ready however early the test registration below
// asks for its size. A test's parameter is a position in this list: a row added anywhere becomes a
// test of its own with no other change.
const std::vector<Member>& Members() {
  static const std::vector<Member> members = {
      {"Progress.MaxUnlockedLocation", [](UserData& u, int32_t v) { u.Progress.MaxUnlockedLocation = v; }},
      {"Progress.SagaChestClaimedId", [](UserData& u, int32_t v) { u.Progress.SagaChestClaimedId = v; }},
      {"Progress.SagaBoxClaimedId", [](UserData& u, int32_t v) { u.Progress.SagaBoxClaimedId = v; }},
      {"Progress.SageUnlockedMapId", [](UserData& u, int32_t v) { u.Progress.SageUnlockedMapId = v; }},
      {"Progress.SageLocationClaimedId", [](UserData& u, int32_t v) { u.Progress.SageLocationClaimedId = v; },
       [] { return std::vector<int32_t>{2}; }},
      {"Progress.StationUpgrades[].Upgrades[].Groups[].Level",
       [](UserData& u, int32_t v) {
         // Only groups already in the save are written. Unlike the list rows, this one adds
         // nothing, so a save without station upgrades would be left as it was.
         for (StationUpgrade& station : u.Progress.StationUpgrades)
           for (TaskUpgrade& task : station.Upgrades)
             for (GroupData& group : task.Groups) group.Level = v;
       }},
      {"Progress.StationUpgrades[].Upgrades[].Groups[].GroupId",
       [](UserData& u, int32_t v) {
         // Every group gets the same id, so a task with several groups then holds duplicates as
         // well as an id past the table.
         for (StationUpgrade& station : u.Progress.StationUpgrades)
           for (TaskUpgrade& task : station.Upgrades)
             for (GroupData& group : task.Groups) group.GroupId = v;
       }},
      {"ClaimData.ChapterRewardClaimedId", [](UserData& u, int32_t v) { u.ClaimData.ChapterRewardClaimedId = v; }},
      {"ClaimData.ChapterRewardCurrentLevel", [](UserData& u, int32_t v) { u.ClaimData.ChapterRewardCurrentLevel = v; }},
      {"Currencies.TLSManagerPurchasedIndexList[]",
       [](UserData& u, int32_t v) { SetEach(u.Currencies.TLSManagerPurchasedIndexList, v); }},
      {"DailyCalendarData.CycleCount", [](UserData& u, int32_t v) { u.DailyCalendarData.CycleCount = v; }},
      {"DailyCalendarData.LastClaimDay", [](UserData& u, int32_t v) { u.DailyCalendarData.LastClaimDay = v; }},
      {"DailyCalendarData.ClaimedEntry", [](UserData& u, int32_t v) { u.DailyCalendarData.ClaimedEntry = v; }},
      {"WinStreak.Entry.Group", [](UserData& u, int32_t v) { u.WinStreak.Entry.Group = v; }},
      {"WinStreak.Entry.WinCount", [](UserData& u, int32_t v) { u.WinStreak.Entry.WinCount = v; }},
      {"LotteryWheelData.SpinIndex", [](UserData& u, int32_t v) { u.LotteryWheelData.SpinIndex = v; }},
      {"LotteryWheelData.RewardSequence[]",
       [](UserData& u, int32_t v) { SetEach(u.LotteryWheelData.RewardSequence, v); }},
      {"LotteryWheelData.GuaranteedSpins", [](UserData& u, int32_t v) { u.LotteryWheelData.GuaranteedSpins = v; }},
      {"LotteryWheelData.AdProgress", [](UserData& u, int32_t v) { u.LotteryWheelData.AdProgress = v; }},
      {"CardCollectionCache.CardCollection[].cardId",
       [](UserData& u, int32_t v) {
         auto& cards = u.CardCollectionCache.CardCollection;
         // The card added to an empty collection has a count of 1, so that the number is tried on
         // a card that the player holds.
         if (cards.empty()) cards.push_back({.cardId = v, .count = 1});
         // The counts stay as they were and only the ids change, so a collection of several cards
         // ends with several entries of one id.
         for (CardCollectionData& card : cards) card.cardId = v;
       }},
      {"CardCollectionCache.NewCards[]", [](UserData& u, int32_t v) { SetEach(u.CardCollectionCache.NewCards, v); }},
      {"CardCollectionCache.CollectionsClaimed[]",
       [](UserData& u, int32_t v) { SetEach(u.CardCollectionCache.CollectionsClaimed, v); }},
      {"BingoCache.SequenceIndex", [](UserData& u, int32_t v) { u.BingoCache.SequenceIndex = v; }},
      {"BingoCache.SetItems[]", [](UserData& u, int32_t v) { SetEach(u.BingoCache.SetItems, v); }},
      {"BingoCache.ConvertedItems", [](UserData& u, int32_t v) { u.BingoCache.ConvertedItems = v; }},
      {"FriendsCache.ClaimedFriends[]", [](UserData& u, int32_t v) { SetEach(u.FriendsCache.ClaimedFriends, v); }},
      {"FriendsCache.MaxClaimableId", [](UserData& u, int32_t v) { u.FriendsCache.MaxClaimableId = v; }},
      {"miniGameData.currentStage", [](UserData& u, int32_t v) { u.miniGameData.currentStage = v; }},
      {"liveEventData.liveOpsSegmentation", [](UserData& u, int32_t v) { u.liveEventData.liveOpsSegmentation = v; }},
      {"liveEventData.offerSegmentation", [](UserData& u, int32_t v) { u.liveEventData.offerSegmentation = v; }},
      {"liveEventData.scheduled*Datas[].segment",
       [](UserData& u, int32_t v) {
         // The loop goes over pointers because a braced list of the vectors themselves would hold
         // copies, and the segments written to them would be lost. Empty lists stay empty.
         for (auto* list : {&u.liveEventData.scheduledLiveOpsDatas, &u.liveEventData.scheduledOfferDatas})
           for (ScheduledLiveEventData& event : *list) event.segment = v;
       }},
      {"dollarDashData.currentEventHighestTier",
       [](UserData& u, int32_t v) { u.dollarDashData.currentEventHighestTier = v; }},
      {"dollarDashData.currenteventClaimCount",
       [](UserData& u, int32_t v) { u.dollarDashData.currenteventClaimCount = v; }},
      {"dollarDashData.segment", [](UserData& u, int32_t v) { u.dollarDashData.segment = v; }},
      {"loWinStreakData.milestoneConfigId", [](UserData& u, int32_t v) { u.loWinStreakData.milestoneConfigId = v; }},
      {"loWinStreakBuffData.milestoneIndexCheck",
       [](UserData& u, int32_t v) { u.loWinStreakBuffData.milestoneIndexCheck = v; }},
      {"loWinStreakBuffData.milestoneConfigId",
       [](UserData& u, int32_t v) { u.loWinStreakBuffData.milestoneConfigId = v; }},
      {"loSpaRushData.milestoneIndexCheck", [](UserData& u, int32_t v) { u.loSpaRushData.milestoneIndexCheck = v; }},
      {"loSpaRushData.milestoneConfigId", [](UserData& u, int32_t v) { u.loSpaRushData.milestoneConfigId = v; }},
      {"timeLimitedSpaData.currentLevel", [](UserData& u, int32_t v) { u.timeLimitedSpaData.currentLevel = v; }},
      {"timeLimitedSpaData.maxReachedLevel", [](UserData& u, int32_t v) { u.timeLimitedSpaData.maxReachedLevel = v; }},
      {"timeLimitedSpaData.lastCheckpoint", [](UserData& u, int32_t v) { u.timeLimitedSpaData.lastCheckpoint = v; }},
      {"timeLimitedSpaData.chestClaimedId", [](UserData& u, int32_t v) { u.timeLimitedSpaData.chestClaimedId = v; }},
      {"timeLimitedSpaData.levelFtueCompleted[]",
       [](UserData& u, int32_t v) { SetEach(u.timeLimitedSpaData.levelFtueCompleted, v); }},
      {"endlessLevelData.currentMilestoneIndex",
       [](UserData& u, int32_t v) { u.endlessLevelData.currentMilestoneIndex = v; }},
      {"OfferCache.currPiggyTierIndex", [](UserData& u, int32_t v) { u.OfferCache.currPiggyTierIndex = v; }},
      {"chainedOfferUserData.currTierIdx", [](UserData& u, int32_t v) { u.chainedOfferUserData.currTierIdx = v; }},
      {"chainedOfferUserData.lastPurchasedTierIdx",
       [](UserData& u, int32_t v) { u.chainedOfferUserData.lastPurchasedTierIdx = v; }},
      {"timeLimitedOfferData.tier", [](UserData& u, int32_t v) { u.timeLimitedOfferData.tier = v; }},
      {"AdData.ProgressiveNoAdsIndex", [](UserData& u, int32_t v) { u.AdData.ProgressiveNoAdsIndex = v; }},
      {"AdData.RewardedAdsDayIndex", [](UserData& u, int32_t v) { u.AdData.RewardedAdsDayIndex = v; }},
      {"AdData.interstitialSegment", [](UserData& u, int32_t v) { u.AdData.interstitialSegment = v; }},
      {"AdData.currentFreeGemsRewardPool[]",
       [](UserData& u, int32_t v) { SetEach(u.AdData.currentFreeGemsRewardPool, v); }},
      {"PlayerSpecialEvents.SpaPass.CurrentTier",
       [](UserData& u, int32_t v) { u.PlayerSpecialEvents.SpaPass.CurrentTier = v; }},
      {"PlayerSpecialEvents.SpaPass.ClaimedTiersFree[]",
       [](UserData& u, int32_t v) {
         // The free and the paid tiers are written together, though the path names only the free
         // ones. A failure of this row may come from either list.
         SetEach(u.PlayerSpecialEvents.SpaPass.ClaimedTiersFree, v);
         SetEach(u.PlayerSpecialEvents.SpaPass.ClaimedTiersPaid, v);
       }},
      {"PlayerSpecialEvents.SpaPass.lastTierEventClaimAutoPopup",
       [](UserData& u, int32_t v) { u.PlayerSpecialEvents.SpaPass.lastTierEventClaimAutoPopup = v; }},
      {"PlayerSpecialEvents.SpaRush.CurrentTier",
       [](UserData& u, int32_t v) { u.PlayerSpecialEvents.SpaRush.CurrentTier = v; }},
      {"homeDecorData.appliedDecorationData[].slotIndex",
       [](UserData& u, int32_t v) {
         // Without this, a save whose home is still locked would keep the tour out of it, and the
         // slot would not be read there.
         UnlockTheHome(u);
         auto& applied = u.homeDecorData.appliedDecorationData;
         // The added decoration has default fields, and the loop below then sets its slot. Its
         // furniture stays at the default, as the next row sweeps that by itself.
         if (applied.empty()) applied.push_back({});
         for (AppliedDecorationData& decoration : applied) decoration.slotIndex = v;
       }},
      {"homeDecorData.appliedDecorationData[].furnitureIndex",
       [](UserData& u, int32_t v) {
         UnlockTheHome(u);
         auto& applied = u.homeDecorData.appliedDecorationData;
         if (applied.empty()) applied.push_back({});
         // Only the furniture is written here and the slot is left alone, so a failure points to
         // one of the two numbers.
         for (AppliedDecorationData& decoration : applied) decoration.furnitureIndex = v;
       }},
      {"homeDecorData.HouseProgressDatas[].houseInfo",
       [](UserData& u, int32_t v) {
         UnlockTheHome(u);
         auto& houses = u.homeDecorData.HouseProgressDatas;
         if (houses.empty()) houses.push_back({});
         // Both values of the house's info get the number, so this row does not tell which of them
         // a failure came from.
         for (HouseProgressData& house : houses) house.houseInfo = {v, v};
       }},
      {"homeDecorData.recentlyUnlockedFurnitureIndexes[]",
       [](UserData& u, int32_t v) {
         UnlockTheHome(u);
         SetEach(u.homeDecorData.recentlyUnlockedFurnitureIndexes, v);
       }},
      {"collectionBookData.managers[].managerId",
       [](UserData& u, int32_t v) {
         auto& managers = u.collectionBookData.managers;
         // An empty list gets one default manager for the loop to write to, for the same reason
         // that SetEach adds an entry.
         if (managers.empty()) managers.push_back({});
         for (CollectionBookManagerData& manager : managers) manager.managerId = v;
       }},
      {"collectionBookData.managersTLS[].managerId",
       [](UserData& u, int32_t v) {
         auto& managers = u.collectionBookData.managersTLS;
         if (managers.empty()) managers.push_back({});
         for (CollectionBookManagerData& manager : managers) manager.managerId = v;
       }},
      {"collectionBookData.claimed*GroupRewardIds[]",
       [](UserData& u, int32_t v) {
         // The three lists of claimed groups share one row, which the star in its path stands for.
         SetEach(u.collectionBookData.claimedCustomerGroupRewardIds, v);
         SetEach(u.collectionBookData.claimedManagerGroupRewardIds, v);
         SetEach(u.collectionBookData.claimedManagerTLSGroupRewardIds, v);
       }},
      {"IapData.CurrentOfferPurchase.Tier", [](UserData& u, int32_t v) { u.IapData.CurrentOfferPurchase.Tier = v; }},
      {"lastCompletedLevel*",
       [](UserData& u, int32_t v) {
         // The assignments run from right to left, so location, level and sub-level all hold the
         // same number: written with 9, the last completed level is location 9, level 9, sub-level
         // 9, and so is the last failed one.
         u.lastCompletedLevelLocation = u.lastCompletedLevel = u.lastCompletedSubLevel = v;
         u.lastFailedLevelLocation = u.lastFailedLevel = u.lastFailedSubLevel = v;
       }},
      {"Stats.RateUsShownLevelList[]", [](UserData& u, int32_t v) { SetEach(u.Stats.RateUsShownLevelList, v); }},
      {"specialCustomerUserData.vipProgress", [](UserData& u, int32_t v) { u.specialCustomerUserData.vipProgress = v; }},
      {"Progress.MaxUnlockedLevel", [](UserData& u, int32_t v) { u.Progress.MaxUnlockedLevel = v; }},
  };
  return members;
}

// The parameter is a position in Members and not a Member, so that the test and NameOf find the
// row in the same list.
class SaveNumbersSweepTest : public LobbyTourTest, public testing::WithParamInterface<size_t> {
 protected:
  // A position past the end throws here instead of reading beyond the list.
  const Member& Row() const { return Members().at(GetParam()); }
};

TEST_P(SaveNumbersSweepTest, ANumberPastItsTableLetsThePlayerPlayOn) {
  const Member& member = Row();
  // This must come before the sizes are asked for below, since they are read from the game as it
  // stands at this level.
  Play(fmt::format("start-at {}\nuntil playButton", kStartLevel));
  std::vector<int32_t> values = {-1, 9, 1000, kTopOfItsType};
  // A table's size is the first position past its end, where a check that is off by one shows. For
  // SageLocationClaimedId the values are -1, 9, 1000, 2147483647 and 2: a check that refuses only
  // what is greater than 2 stops 9 but lets 2 through.
  for (const int32_t size : member.sizes()) values.push_back(size);
  for (const int32_t value : values) {
    // All of a member's values run in one test, so the test's name alone would not tell which
    // value failed.
    SCOPED_TRACE(fmt::format("{} written as {}", member.path, value));
    // A fatal failure inside a helper returns only from that helper. The macro ends the test as
    // well, so the next value is not tried on a game left in an unknown state.
    ASSERT_NO_FATAL_FAILURE(PlayOnFrom(kStartLevel, [&](UserData& user) { member.write(user, value); }));
  }
  // The tour reached the windows that read the numbers: the shop's, the events' and the offers'.
  EXPECT_GE(opened.size(), kLeastWindowsOpened) << fmt::format("{}", fmt::join(opened, ", "));
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so
// BingoCache.SetItems[] becomes BingoCache_SetItems__. Names must also be unique: two paths that
// differ only in their punctuation would clash.
std::string NameOf(const testing::TestParamInfo<size_t>& info) {
  std::string name;
  // The cast is needed because isalnum is undefined for a negative char other than EOF.
  for (const char letter : Members().at(info.param).path)
    name += std::isalnum(static_cast<unsigned char>(letter)) ? letter : '_';
  return name;
}

// The range leaves out its end, so the last position is the size less one. The type is spelled out
// because 0 is an int and the size is not.
INSTANTIATE_TEST_SUITE_P(Members, SaveNumbersSweepTest, testing::Range<size_t>(0, Members().size()), NameOf);

}  // namespace
