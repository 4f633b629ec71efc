// Opens the team bingo, says who leads the team's bingo, and pays out the set items of an earlier collection as gems.
// It keeps nothing of its own.
#pragma once

#include <string>

#include "engine/core/task.h"

struct BingoLeaderData {
  std::string LeaderName;
  int64_t LeaderProgress = 0;
  int64_t MyProgress = 0;
  bool Me = false;  // The player leads.
};

class BingoHandler {
 public:
  Task<> OpenBingoPopup();
  void OnBingoCall(int64_t chipsCalled) { SetLeaderInfo(); }
  void SetLeaderInfo();
  BingoLeaderData GetBingoLeader() const;
  void ClaimConvertedItems(int64_t& gems);
};
