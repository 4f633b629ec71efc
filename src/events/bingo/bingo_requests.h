// What the game asks of its team's bingo, and what it is told: the game server's "get_bingo" and "call_bingo" take
// and give these records as JSON.
#pragma once

#include <memory>

#include "events/bingo/bingo_info.h"

struct GetBingoRequest {
  int64_t BingoId = 0;
  FIELDS(BingoId)
};

struct GetBingoResponse {
  std::shared_ptr<::BingoInfo> BingoInfo;
  FIELDS(BingoInfo)
};

struct CallBingoRequest {
  int64_t BingoId = 0;
  int64_t ChipDelta = 0;  // Tokens spent since the last report.
  // The player's full sets in this bingo, all of them, so that a report lost on the way is made good by the next. No
  // week of play makes more than kMostSetsReported; a save that tells of more is told as that many.
  int64_t SetsCompleted = 0;
  FIELDS(BingoId, ChipDelta, SetsCompleted)

  static constexpr int64_t kMostSetsReported = 1000;
};

struct CallBingoResponse {
  int64_t TeamChips = 0;
  std::shared_ptr<::BingoInfo> BingoInfo;
  FIELDS(TeamChips, BingoInfo)
};
