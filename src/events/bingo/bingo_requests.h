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
  FIELDS(BingoId, ChipDelta)
};

struct CallBingoResponse {
  int64_t TeamChips = 0;
  std::shared_ptr<::BingoInfo> BingoInfo;
  FIELDS(TeamChips, BingoInfo)
};
