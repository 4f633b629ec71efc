// The framework's JSON records for leaderboards, tournaments and matches. They have a namespace because three of them
// share their names with messages of the server's schema.
#pragma once

#include "platform/connection/records.h"

namespace ZoqFramework {

struct LeaderboardData {
  // The constructor below suppresses the implicit default one, so it is asked for here.
  LeaderboardData() = default;
  // Copies the fields as they come, without parsing the numbers.
  explicit LeaderboardData(const api::LeaderboardRecord& record)
      : userId(record.ownerId),
        rank(record.rank),
        score(record.score),
        name(record.username),
        metadata(record.metadata) {}

  std::string userId;
  // Rank and score are text here but integers in LeaderboardSnapshotRecord. Convert them before
  // comparing, since as text "10" sorts before "9".
  std::string rank;
  std::string score;
  std::string name;
  std::string metadata;
};

// Like LeaderboardData it has no FIELDS, so code has to fill it member by member.
struct LeaderboardList {
  std::vector<LeaderboardData> data;
  std::string prevCursor;
  std::string nextCursor;
};

struct LeaderboardMetadata {
  int32_t avatarId = 0;
  FIELDS(avatarId)
};

// The avatar's id is a member of its own here, while LeaderboardData carries a metadata string.
struct LeaderboardSnapshotRecord {
  int32_t rank = 0;
  int32_t score = 0;
  int32_t avatarId = 0;
  std::string userId;
  FIELDS(rank, score, avatarId, userId)
};

struct LeaderboardSnapshot {
  std::vector<LeaderboardSnapshotRecord> data;
  FIELDS(data)
};

struct RewardItem {
  int32_t type = 0;
  int32_t val = 0;
  FIELDS(type, val)
};

// One list of rewards shared by a range of positions, so players within it need no entries of
// their own.
struct RewardCollection {
  int32_t minPosition = 0;
  int32_t maxPosition = 0;
  std::vector<RewardItem> rewards;
  FIELDS(minPosition, maxPosition, rewards)
};

struct TournamentConfig {
  int32_t demotionRangePercentage = 0;
  int32_t maxSize = 0;
  int32_t promotionRangePercentage = 0;
  std::vector<RewardCollection> rankRewards;
  std::string tier;
  FIELDS(demotionRangePercentage, maxSize, promotionRangePercentage, rankRewards, tier)
};

struct TournamentConfigCollection {
  std::vector<TournamentConfig> data;
  // Stands beside the list, so one schedule serves all the tiers in it.
  std::string resetSchedule;
  FIELDS(data, resetSchedule)
};

struct MatchId {
  std::vector<std::string> match_ids;
  FIELDS(match_ids)
};

}  // namespace ZoqFramework
