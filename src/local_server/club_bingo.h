// The team bingo of each club: one bingo at a time, with the chips that each member has called in it and the full sets
// they have claimed. A bingo runs for a week; the first look at a club's bingo after that starts the next one, with a
// new id and the next of the game's sets, and every member's card starts again with it.
#pragma once

#include "local_server/context.h"

namespace local_server {

// The records of the two calls, in the fields and names that the game reads.
struct BingoMemberChips {
  std::string PlayerId;
  int64_t ChipsCalled = 0;
  int64_t SetsCompleted = 0;
  FIELDS(PlayerId, ChipsCalled, SetsCompleted)
};

struct ClubBingoRecord {
  int64_t Id = 0;
  // Names the set of items that the bingo's cards hand out, and so the pictures of them that the game loads.
  std::string Collection;
  int64_t ValidUntil = 0;
  std::vector<BingoMemberChips> Members;
  FIELDS(Id, Collection, ValidUntil, Members)
};

struct GetBingoCall {
  int64_t BingoId = 0;
  FIELDS(BingoId)
};
struct GetBingoAnswer {
  ClubBingoRecord BingoInfo;
  FIELDS(BingoInfo)
};

struct CallBingoCall {
  int64_t BingoId = 0;
  int64_t ChipDelta = 0;
  // All the caller's full sets in the bingo, not those since the last report.
  int64_t SetsCompleted = 0;
  FIELDS(BingoId, ChipDelta, SetsCompleted)
};
struct CallBingoAnswer {
  // What the caller's teammates have called in this bingo, the caller left out.
  int64_t TeamChips = 0;
  ClubBingoRecord BingoInfo;
  FIELDS(TeamChips, BingoInfo)
};

class ClubBingo {
 public:
  static constexpr int64_t kBingoDays = 7;
  // The game plays a member's calls one at a time, a quarter of a second apart, gifted calls among them, so a whole day
  // of calls without a pause makes this many chips. A member who reports more in a day is playing no game of ours.
  static constexpr int64_t kCallsPerSecond = 4;
  static constexpr int64_t kMostChipsInADay = kCallsPerSecond * kSecondsPerDay;
  // A set takes seven cards or more of sixty numbers or more, so a week of the most eager play makes far fewer: a
  // member's sets stand at this bound whatever a report tells.
  static constexpr int64_t kMostSetsInABingo = 1000;
  // A card calls every number of its sequence, which is never shorter than this.
  static constexpr int64_t kLeastChipsOfACard = 60;
  // The slowest of a standing club's residents; the others call one or two more.
  static constexpr int64_t kLeastResidentChipsPerHour = 2;

  // After the clubs, whose tables its own refer to.
  explicit ClubBingo(Context& context);

 private:
  GetBingoAnswer Get(const Caller& caller, const GetBingoCall& call);
  CallBingoAnswer Call(const Caller& caller, const CallBingoCall& call);

  // Adds the chips to the member's count of the day (UTC), refused past a day's calls.
  void CountTowardsToday(const std::string& playerId, int64_t chips);
  // The full sets reported, or as many as the member's chips in the bingo could have made when that is fewer, and never
  // fewer than none or more than a bingo's most.
  int64_t SetsTheCardsAllow(int64_t bingoId, const std::string& playerId, int64_t sets);
  // The caller's club; refused for a player in none, or one who has only asked to join.
  std::string ClubOf(const Caller& caller);
  // The club's bingo that runs now, started if none does.
  int64_t RunningBingo(const std::string& clubId);
  std::string SetAfter(const std::string& ended) const;
  ClubBingoRecord Record(const std::string& clubId, int64_t bingoId);

  Context& context_;
};

}  // namespace local_server
