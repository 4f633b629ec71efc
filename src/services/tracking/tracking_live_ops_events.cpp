#include "services/tracking/tracking_handler.h"

void TrackingHandler::TrackSpaPassStarted() { NOT_BUILT(); }

void TrackingHandler::TrackSpaPassProgress() { NOT_BUILT(); }

void TrackingHandler::TrackSpaPassCompleted() { NOT_BUILT(); }

void TrackingHandler::CheckTrackSpaPassFailed() { NOT_BUILT(); }

void TrackingHandler::TrackSpaPassClaimMilestoneRewardEconomyEvent(int milestoneIdx, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelStarted() { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelFailed() { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelSpinClaimReward() { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelCompleted(const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelSpinEconomyObject(LotteryWheelService::SpinType spinType, int price, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackSpinWheelClaimFreeMilestoneReward(int milestoneIdx, const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsStarted(const std::string& liveOpsName, bool isFTUE) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsProgress(const std::string& liveOpsName, bool isFTUE) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsProgressWinStreakBuff(const std::string& liveOpsName, int progress, const std::vector<TrackingProductType>& productTypes, const std::vector<std::string>& rewardTypes, const std::vector<std::string>& rewardNames, const std::vector<int>& rewardAmounts, int segment, bool isFTUE) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsCompleted(const std::string& liveOpsName, bool isFTUE) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsEconomyEvent(const std::string& liveOpsName, const std::vector<PlayerCurrency>& rewards, bool isFTUE) { NOT_BUILT(); }

void TrackingHandler::TrackLiveOpsFailed(const std::string& liveOpsName, int progress, int segment, bool isFTUE, const std::string& failReason) { NOT_BUILT(); }

void TrackingHandler::TrackEndlessLevelStart() { NOT_BUILT(); }

void TrackingHandler::TrackEndlessLevelCompleted(const std::vector<PlayerCurrency>& rewards) { NOT_BUILT(); }

void TrackingHandler::TrackEndlessLevelAbandoned() { NOT_BUILT(); }

void TrackingHandler::TrackSpaRushStarted() { NOT_BUILT(); }

void TrackingHandler::TrackSpaRushProgress(int milestone) { NOT_BUILT(); }

void TrackingHandler::TrackSpaRushCompleted() { NOT_BUILT(); }

void TrackingHandler::TrackWinStreakStarted() { NOT_BUILT(); }

void TrackingHandler::TrackWinStreakCompleted() { NOT_BUILT(); }
