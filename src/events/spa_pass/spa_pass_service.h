// The reward tracks of the spa pass.
#pragma once

#include "data/config/special_event_config.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"

enum class PassType : int32_t;

class SpaPassService {
 public:
  // 0 without a pass.
  int GetCurrentExperience() const {
    NOT_BUILT();
    return 0;
  }
  bool IsSpaPassPaid() const {
    NOT_BUILT();
    return false;
  }
  // Unix seconds of the active pass's start, else 0.
  int64_t GetSpaPassStartTime() const {
    NOT_BUILT();
    return 0;
  }
  // The smallest date without an active pass.
  DateTime GetSpaPassEndTime() const {
    NOT_BUILT();
    return {};
  }
  TimeSpan GetSpaPassRemainingTime() const {
    NOT_BUILT();
    return {};
  }
  // The active pass's configuration, with one entry of experience for each tier.
  bool TryGetConfigData(SpaPassConfigData& config) const {
    NOT_BUILT();
    return false;
  }
  bool IsRewardClaimed(int index, PassType passType) const {
    NOT_BUILT();
    return {};
  }
  std::string GetSpaPassPremiumProductId() const {
    NOT_BUILT();
    return {};
  }
  // Its premium pass, while the pass runs and is not yet paid for.
  std::optional<std::string> TryGetSpaPassShopBundle() const {
    NOT_BUILT();
    return std::nullopt;
  }
  void OnPurchaseHandled(const std::string& reasonSource) { NOT_BUILT(); }
  int GetSpaPassPointsForLevel(LevelInfoData levelInfo) const {
    NOT_BUILT();
    return {};
  }
  void IncreaseProgress(int points) { NOT_BUILT(); }
  bool IsSpaPassPremiumRewardActive() const {
    NOT_BUILT();
    return {};
  }
  void OnSpecialEventsRefreshed() { NOT_BUILT(); }
  void TryUpdateEventStatus() { NOT_BUILT(); }
  bool IsSpaPassActive() const {
    NOT_BUILT();
    return {};
  }
};
