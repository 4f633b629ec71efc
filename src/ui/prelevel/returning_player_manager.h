// A spell of unlimited energy for a player who comes back after a long absence.
#pragma once

class ReturningPlayerManager {
 public:
  // Also keeps the answer in the save.
  bool CheckReturningPlayerEligibility();
  void ClaimReturningPlayerReward();
};
