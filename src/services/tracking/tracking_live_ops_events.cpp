/*
 * Reports the spa pass, the lottery wheel, the scheduled live events and the weekly challenge to
 * PublisherAnalytics, as missions and as economy events. A report first asks TrackingAndGameReady
 * and sends nothing if the answer is no. It then gathers its blocks into an AdditionalData, builds
 * the Mission that identifies the event, and sends the two together. For the pass and the live
 * events the payload must come first, because filling it also yields the mission id. Reports of
 * rewards turn the currencies into a Product and go through SendEconomyEvent. The methods at the
 * end send no mission and only refresh the global values.
 */
#include "services/tracking/tracking_handler.h"

#include "app/g.h"
#include "data/save/user_data.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_pass/spa_pass_service.h"

namespace {

using PublisherAnalytics::Mission;

// The missions here are not scored, so step, completed, failed and abandoned reports all pass
// zero. A started report takes no score.
constexpr int32_t kNoScore = 0;
// Mission type shared by the spa pass, the live events and the weekly challenge. The wheel has a
// type of its own.
const std::string kLiveOps = "live_ops";

// A live event that ends before its last milestone simply ran out of time.
bool FailsOutOfTime(const std::string& liveOpsName) {
  // The match is exact. An event that is not listed gets no default reason, and TrackLiveOpsFailed
  // then sends the reason it was given, even an empty one.
  return liveOpsName == "spa_pass" || liveOpsName == "cash_frenzy" || liveOpsName == "customer_frenzy";
}

// The fail reason leads the payload, before its blocks.
AdditionalData WithFailReason(const std::string& reason, const AdditionalData& blocks) {
  // A fresh object is filled because the reason has to be set before the blocks, and the given
  // blocks already hold their entries.
  AdditionalData d;
  d.Set("fail_reason", reason);
  for (const auto& [key, value] : blocks.Entries()) d.Set(key, value);
  return d;
}

}  // namespace

// ---- The spa pass.

namespace {

// Has two results: the payload it returns, and the mission identity it writes to the mission
// argument. The caller's mission holds nothing useful before this call.
AdditionalData SpaPassPayload(const TrackingHandler& handler, TrackingHandler::LiveOpsMission& mission) {
  AdditionalData d;
  handler.FillPayloadVirtualCurrencyBalance(d);
  handler.FillPayloadBoostersBalance(d);
  handler.FillPayloadItemsBalance(d);
  // The one call both adds the live ops block and returns the mission id. The last argument is
  // where the live events pass isFTUE; for the pass it is always false.
  mission = handler.FillPayloadLiveOps(d, "spa_pass", false);
  return d;
}

// Reads only missionId. The attempt in the same struct is not used for the pass, whose reports
// send 1.
Mission SpaPassMission(const TrackingHandler::LiveOpsMission& mission) {
  return {.type = kLiveOps, .name = "spa_pass", .id = std::to_string(mission.missionId)};
}

}  // namespace

void TrackingHandler::TrackSpaPassStarted() {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  // Kept as a statement of its own. Inside the argument list below, C++ would be free to evaluate
  // SpaPassMission first and read the id before it is set.
  const AdditionalData d = SpaPassPayload(*this, mission);
  PublisherAnalytics::MissionStarted(SpaPassMission(mission), 1, d);
}

void TrackingHandler::TrackSpaPassProgress() {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  const AdditionalData d = SpaPassPayload(*this, mission);
  // The first empty optional is the place where the home decoration steps hand over a reward; a
  // step of the pass has none to report.
  PublisherAnalytics::MissionStep(SpaPassMission(mission), kNoScore, 1, d, std::nullopt, std::nullopt);
}

void TrackingHandler::TrackSpaPassCompleted() {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  const AdditionalData d = SpaPassPayload(*this, mission);
  PublisherAnalytics::MissionCompleted(SpaPassMission(mission), kNoScore, 1, d, std::nullopt);
}

// An expired pass fails only with tiers still ahead of it.
void TrackingHandler::CheckTrackSpaPassFailed() {
  if (!TrackingAndGameReady()) return;
  SpaPassConfigData config;
  // Without the config the number of tiers is unknown, so no failure can be claimed.
  if (!G::spaPassService->TryGetConfigData(config)) return;
  // Experience has one entry per tier. With 30 entries, a player at tier 29 is reported as failed,
  // while tier 30 or above counts as finished and returns here.
  if (G::userData->PlayerSpecialEvents.SpaPass.CurrentTier >= std::ssize(config.Experience)) return;
  LiveOpsMission mission;
  const AdditionalData d = SpaPassPayload(*this, mission);
  PublisherAnalytics::MissionFailed(SpaPassMission(mission), kNoScore, 1, d, std::nullopt);
}

void TrackingHandler::TrackSpaPassClaimMilestoneRewardEconomyEvent(int milestoneIdx,
                                                                   const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // An economy event carries the standard blocks, and the pass's own beside them.
  AdditionalData d = StandardEconomyPayload(false);
  // The returned mission is dropped, since an economy event names no mission.
  FillPayloadLiveOps(d, "spa_pass", false);
  // The empty braces are the spent side: claiming a milestone costs nothing.
  SendEconomyEvent("spa_pass_claim", {}, received, "spa_pass_popup", "", d);
}

// ---- The lottery wheel's cycle of guaranteed rewards.

namespace {

// Shared by all four mission reports of the wheel, so they carry the same blocks in the same
// order.
AdditionalData WheelPayload(const TrackingHandler& handler) {
  AdditionalData d;
  handler.FillPayloadMissionData(d, false, false, false);
  handler.FillPayloadVirtualCurrencyBalance(d);
  handler.FillPayloadBoostersBalance(d);
  handler.FillPayloadItemsBalance(d);
  return d;
}

// The id is the saved cycle count at the moment of the call. It stays the same from the start of a
// cycle to its end, which ties the reports of one cycle together.
Mission WheelMission() {
  return {.type = "wheel", .name = "wheel", .id = std::to_string(G::userData->LotteryWheelData.spinWheelCyclesCount)};
}

}  // namespace

// Reports a cycle once. When tracking is not ready it returns before touching the saved data, so a
// later call can still report the start.
void TrackingHandler::TrackSpinWheelStarted() {
  if (!TrackingAndGameReady()) return;
  LotteryWheelData& wheel = G::userData->LotteryWheelData;
  // While the flag is set, further calls neither send nor count, which keeps the id of the running
  // cycle stable.
  if (wheel.trackedStarted) return;
  wheel.trackedStarted = true;
  // Must happen before WheelMission reads the count. With 4 saved, the start goes out with id "5",
  // and the steps and the end that follow use "5" too.
  ++wheel.spinWheelCyclesCount;
  PublisherAnalytics::MissionStarted(WheelMission(), 1, WheelPayload(*this));
}

void TrackingHandler::TrackSpinWheelFailed() {
  if (!TrackingAndGameReady()) return;
  // Neither the flag nor the count changes here, so the failure carries the id of the cycle that
  // expired.
  PublisherAnalytics::MissionFailed(WheelMission(), kNoScore, 1,
                                    WithFailReason("spin_wheel_expired", WheelPayload(*this)), std::nullopt);
}

void TrackingHandler::TrackSpinWheelSpinClaimReward() {
  if (!TrackingAndGameReady()) return;
  PublisherAnalytics::MissionStep(WheelMission(), kNoScore, 1, WheelPayload(*this), std::nullopt, std::nullopt);
}

void TrackingHandler::TrackSpinWheelCompleted(const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  PublisherAnalytics::MissionCompleted(WheelMission(), kNoScore, 1, WheelPayload(*this), std::nullopt);
}

void TrackingHandler::TrackSpinWheelSpinEconomyObject(LotteryWheelService::SpinType spinType, int price,
                                                      const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  Product spent, received;
  // Only a paid spin lists gems as spent. For any other type the price is ignored and the spent
  // side stays empty.
  if (spinType == LotteryWheelService::SpinType::Paid)
    ParseCurrenciesToProductEconomyObjects(spent, PlayerCurrency::Gems(price));
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  SendEconomyEvent("buy_spinwheel", spent, received, "spinwheel_popup", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackSpinWheelClaimFreeMilestoneReward(int milestoneIdx,
                                                             const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The index counts from zero and the event name from one: index 0 is sent as
  // "spinwheel_milestone_1".
  SendEconomyEvent(fmt::format("spinwheel_milestone_{}", milestoneIdx + 1), {}, received, "spinwheel_popup",
                   std::nullopt, StandardEconomyPayload(false));
}

// ---- The scheduled live events.

AdditionalData TrackingHandler::LiveOpsPayload(const std::string& liveOpsName, bool isFTUE,
                                               LiveOpsMission& mission) const {
  // Used by the started, progress, completed and failed reports of a live event, so that these
  // differ only in the call that sends them.
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersBalance(d);
  FillPayloadItemsBalance(d);
  // Hands the caller the id and the attempt, which belong to the same moment as the block just
  // written.
  mission = FillPayloadLiveOps(d, liveOpsName, isFTUE);
  FillPayloadSpaData(d);
  return d;
}

namespace {

Mission LiveOpsMissionOf(const std::string& liveOpsName, const TrackingHandler::LiveOpsMission& mission) {
  return {.type = kLiveOps, .name = liveOpsName, .id = std::to_string(mission.missionId)};
}

}  // namespace

void TrackingHandler::TrackLiveOpsStarted(const std::string& liveOpsName, bool isFTUE) {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  const AdditionalData d = LiveOpsPayload(liveOpsName, isFTUE, mission);
  // The attempt comes from the mission filled above, not from a fixed 1 as with the pass.
  PublisherAnalytics::MissionStarted(LiveOpsMissionOf(liveOpsName, mission), mission.missionAttempt, d);
}

void TrackingHandler::TrackLiveOpsProgress(const std::string& liveOpsName, bool isFTUE) {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  const AdditionalData d = LiveOpsPayload(liveOpsName, isFTUE, mission);
  PublisherAnalytics::MissionStep(LiveOpsMissionOf(liveOpsName, mission), kNoScore, mission.missionAttempt, d,
                                  std::nullopt, std::nullopt);
}

void TrackingHandler::TrackLiveOpsProgressWinStreakBuff(const std::string& liveOpsName, int progress,
                                                        const std::vector<TrackingProductType>& productTypes,
                                                        const std::vector<std::string>& rewardTypes,
                                                        const std::vector<std::string>& rewardNames,
                                                        const std::vector<int>& rewardAmounts, int segment,
                                                        bool isFTUE) {
  if (!TrackingAndGameReady()) return;
  AdditionalData d;
  // This step does not use LiveOpsPayload. It sends the global block and a live_ops_data block put
  // together by hand.
  FillPayloadGlobal(d);
  d.Set("live_ops_data", AdditionalData()
                             .Set("step", progress)
                             .Set("milestone", "progress")
                             .Set("segment", segment)
                             .Set("preset_event", isFTUE));
  // No LiveOpsMission is looked up here, so the id is the fixed "1" and the attempt is left empty.
  PublisherAnalytics::MissionStep({.type = kLiveOps, .name = liveOpsName, .id = "1"}, kNoScore, std::nullopt, d,
                                  std::nullopt, std::nullopt);
}

void TrackingHandler::TrackLiveOpsCompleted(const std::string& liveOpsName, bool isFTUE) {
  if (!TrackingAndGameReady()) return;
  LiveOpsMission mission;
  const AdditionalData d = LiveOpsPayload(liveOpsName, isFTUE, mission);
  PublisherAnalytics::MissionCompleted(LiveOpsMissionOf(liveOpsName, mission), kNoScore, mission.missionAttempt, d,
                                       std::nullopt);
}

void TrackingHandler::TrackLiveOpsEconomyEvent(const std::string& liveOpsName,
                                               const std::vector<PlayerCurrency>& rewards, bool isFTUE) {
  if (!TrackingAndGameReady()) return;
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The blocks of LiveOpsPayload in the same order, with the monetization block added ahead of the
  // live ops block. Keep the two lists in step when one changes.
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersBalance(d);
  FillPayloadItemsBalance(d);
  FillPayloadMonetizationData(d, "");
  FillPayloadLiveOps(d, liveOpsName, isFTUE);
  FillPayloadSpaData(d);
  // For "cash_frenzy" the event is named "rewards_cash_frenzy" and its place is plain
  // "cash_frenzy".
  SendEconomyEvent("rewards_" + liveOpsName, {}, received, liveOpsName, std::nullopt, d);
}

void TrackingHandler::TrackLiveOpsFailed(const std::string& liveOpsName, int progress, int segment, bool isFTUE,
                                         const std::string& failReason) {
  if (!TrackingAndGameReady()) return;
  // A reason from the caller wins. An empty one becomes "out_of_time" for the names in
  // FailsOutOfTime, so "spa_pass" with no reason is sent as "out_of_time"; for other names it
  // stays empty.
  const std::string reason = failReason.empty() && FailsOutOfTime(liveOpsName) ? "out_of_time" : failReason;
  LiveOpsMission mission;
  const AdditionalData d = LiveOpsPayload(liveOpsName, isFTUE, mission);
  PublisherAnalytics::MissionFailed(LiveOpsMissionOf(liveOpsName, mission), kNoScore, mission.missionAttempt,
                                    WithFailReason(reason, d), std::nullopt);
}

// ---- The endless level.

namespace {

// The id is the current milestone counted from one, so index 0 gives "1". It is read anew on each
// call: a report sent after the manager has moved on would carry the next milestone's id.
Mission EndlessMission() {
  return {.type = kLiveOps,
          .name = "weekly_challenge",
          .id = std::to_string(G::EndlessLevelManager->GetCurrentMilestoneIndex() + 1)};
}

int32_t EndlessAttempt() { return G::EndlessLevelManager->GetLevelAttempt(); }

}  // namespace

void TrackingHandler::TrackEndlessLevelStart() {
  if (!TrackingAndGameReady()) return;
  // A start has no result yet, so it lacks the gameplay and moves blocks that EndlessOutcome adds.
  AdditionalData d;
  FillPayloadMissionData(d, false, false, false);
  FillPayloadVirtualCurrencyBalance(d);
  FillPayloadBoostersData(d);
  FillPayloadItemsBalance(d);
  FillPayloadMonetizationData(d, "");
  FillPayloadLiveOps(d, "spa_pass", false);
  PublisherAnalytics::MissionStarted(EndlessMission(), EndlessAttempt(), d);
}

namespace {

// The payload of a level that has been played, shared by the completed and the abandoned report.
AdditionalData EndlessOutcome(const TrackingHandler& handler) {
  AdditionalData d;
  handler.FillPayloadMissionData(d, false, false, false);
  handler.FillPayloadGameplayData(d);
  handler.FillPayloadMovesData(d);
  handler.FillPayloadVirtualCurrencyBalance(d);
  handler.FillPayloadBoostersData(d);
  handler.FillPayloadBoostersBalance(d);
  handler.FillPayloadItemsData(d);
  handler.FillPayloadItemsBalance(d);
  handler.FillPayloadMonetizationData(d, "");
  handler.FillPayloadLiveOps(d, "spa_pass", false);
  return d;
}

}  // namespace

void TrackingHandler::TrackEndlessLevelCompleted(const std::vector<PlayerCurrency>& rewards) {
  if (!TrackingAndGameReady()) return;
  AdditionalData d = EndlessOutcome(*this);
  // The braces around the points refuse a narrowing conversion, so the build breaks rather than
  // the score being cut short if that type ever grows.
  d.Set("live_ops_data",
        AdditionalData().Set("current_score", int32_t{G::EndlessLevelManager->GetCurrentMilestonePoint()}));
  PublisherAnalytics::MissionCompleted(EndlessMission(), kNoScore, EndlessAttempt(), d, std::nullopt);
  Product received;
  ParseCurrenciesToProductEconomyObjects(received, rewards);
  // The economy event follows the mission and builds its own standard payload instead of reusing
  // the one above.
  SendEconomyEvent("level_complete", {}, received, "level_complete", std::nullopt, StandardEconomyPayload(false));
}

void TrackingHandler::TrackEndlessLevelAbandoned() {
  if (!TrackingAndGameReady()) return;
  PublisherAnalytics::MissionAbandoned(EndlessMission(), kNoScore, EndlessAttempt(), EndlessOutcome(*this));
}

// ---- Events that once reported these moments, and now only refresh the global values.

void TrackingHandler::TrackSpaRushStarted() { RefreshGlobalValues(); }

// Unlike the reports above, these calls do not ask TrackingAndGameReady first; RefreshGlobalValues
// runs in any state.
void TrackingHandler::TrackSpaRushProgress(int milestone) { RefreshGlobalValues(); }

void TrackingHandler::TrackSpaRushCompleted() { RefreshGlobalValues(); }

void TrackingHandler::TrackWinStreakStarted() { RefreshGlobalValues(); }

void TrackingHandler::TrackWinStreakCompleted() { RefreshGlobalValues(); }
