// The tabs of the live events: the spa pass's points, tier and end, the daily calendar's days, the dollar dash's and
// win streak's first-time flow and end, the endless level's spa, points and windows, and the card collections'
// windows. Where an event's own manager is still to come, its entries stay and do nothing yet.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_data.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"

namespace {

const std::string kSpaPassTab = "SPA PASS", kDailyTab = "DAILY LOGIN", kDollarDashTab = "DollarDash",
                  kWinStreakTab = "LO WIN STREAK", kEndlessTab = "ENDLESS LEVEL", kCardsTab = "CARDS";
constexpr int64_t kSecondsToEnd = 3;
constexpr int64_t kFtueTimeoutSeconds = 120;
constexpr int32_t kSecondsPerDay = 86400;
constexpr double kSpaPassEndSeconds = 10;

int64_t Now() { return G::time->NowUnixTimeStamp(); }
SpaPassPlayerData& SpaPass() { return G::userData->PlayerSpecialEvents.SpaPass; }

// The pass's page and badge show the change at once.
void RefreshSpaPass() { G::spaPassHandler->UpdateBadge(); }

void EndDollarDashAt(int64_t end) {
  G::userData->dollarDashData.endTimeFTUE = end;
  G::DollarDashManager->DebugSetCurrentEventEnd(end);
}

}  // namespace

void DebugHandler::InitSpaPass() {
  DebugManager* debug = Zoq::Debug();
  NumberInput("Points To Add", "DEBUGSpaPassAddPoints", DEBUGSpaPassAddPoints, kSpaPassTab);
  debug->AddButton(
      "Add Points", "DEBUGSpaPassAddPointsButton",
      [this] {
        G::spaPassService->IncreaseProgress(DEBUGSpaPassAddPoints);
        RefreshSpaPass();
      },
      kSpaPassTab);
  NumberInput("Level To Unlock", "DEBUGUnlockSpaPassLevel", DEBUGUnlockSpaPassLevel, kSpaPassTab);
  debug->AddButton(
      "Unlock Level", "DEBUGUnlockSpaPassLevelButton",
      [this] {
        if (!G::spaPassService->IsSpaPassActive()) return;
        SpaPass().NewBadge = true;
        SpaPass().CurrentTier = DEBUGUnlockSpaPassLevel;
        RefreshSpaPass();
      },
      kSpaPassTab);
  debug->AddButton(
      "Reset Claim", "DEBUGResetSpaPassClaim",
      [] {
        if (!G::spaPassService->IsSpaPassActive()) return;
        SpaPassPlayerData& pass = SpaPass();
        pass.CurrentTier = 1;
        pass.ClaimedTiersFree.clear();
        pass.ClaimedTiersPaid.clear();
        pass.Paid = false;
        pass.Experience = 0;
        pass.NewBadge = false;
        RefreshSpaPass();
      },
      kSpaPassTab);
  // The start moves back by what is left, so that the pass's own clock ends it ten seconds on.
  debug->AddButton(
      "End Event", "DEBUGEndSpaPass",
      [] {
        if (!G::spaPassService->IsSpaPassActive()) return;
        const TimeSpan left = G::spaPassService->GetSpaPassRemainingTime();
        const DateTime start = DateTime::FromUnixSeconds(SpaPass().StartTimestamp) - left;
        SpaPass().StartTimestamp = start.AddSeconds(kSpaPassEndSeconds).UnixSeconds();
        RefreshSpaPass();
      },
      kSpaPassTab);
}

void DebugHandler::InitDailyCalendar() {
  DebugManager* debug = Zoq::Debug();
  NumberInput("Day To Skip", "DEBUGSkipDay", DEBUGSkipDay, kDailyTab);
  debug->AddButton(
      "Skip Day", "DEBUGSkipCalendarDay",
      [this] { G::userData->DailyCalendarData.CalendarCycleStart -= DEBUGSkipDay * kSecondsPerDay; }, kDailyTab);
  debug->AddButton(
      "Skip & Claim Day", "DEBUGSkipAndClaimCalendarDay",
      [this] {
        DailyCalendarData& calendar = G::userData->DailyCalendarData;
        calendar.CalendarCycleStart -= DEBUGSkipDay * kSecondsPerDay;
        calendar.LastClaimDay = DEBUGSkipDay;
        calendar.ClaimedEntry = DEBUGSkipDay;
      },
      kDailyTab);
}

void DebugHandler::InitDebugDollarDash() {
  DebugManager* debug = Zoq::Debug();
  // The points reach the breakpoint of the tier that the event is on; without an event nothing changes.
  debug->AddButton(
      "Finish current tier", "DEBUGFinishDollarDashTier",
      [] {
        const DollarDashEventCache* event = G::DollarDashManager->CurrentEvent();
        const auto tier = static_cast<size_t>(std::max(G::DollarDashManager->currentDollarDashTier, 0));
        if (event && tier < event->rewardBreakpoints.size())
          G::userData->dollarDashData.currentEventPoint = event->rewardBreakpoints[tier];
      },
      kDollarDashTab);
  debug->AddButton(
      "Reset FTUE Progress", "DEBUGResetDollarDashFtue",
      [] {
        DollarDashData& dash = G::userData->dollarDashData;
        dash.hasDoneFTUE = false;
        dash.hasShownTeaserFTUE = false;
        dash.hasShownUnlockFTUE = false;
        dash.endTimeFTUE = 0;
      },
      kDollarDashTab);
  debug->AddButton(
      "Simulate timeout FTUE event", "DEBUGDollarDashFtueTimeout", [] { EndDollarDashAt(Now() + kFtueTimeoutSeconds); },
      kDollarDashTab);
  debug->AddButton("End Event", "DEBUGEndDollarDash", [] { EndDollarDashAt(Now() + kSecondsToEnd); }, kDollarDashTab);
}

void DebugHandler::InitDebugLOWinStreak() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Simulate timeout FTUE event", "DEBUGWinStreakFtueTimeout",
      [] { G::userData->loWinStreakData.endTime = Now() + kFtueTimeoutSeconds; }, kWinStreakTab);
  debug->AddButton(
      "End Event", "DEBUGEndWinStreak", [] { G::userData->loWinStreakData.endTime = Now() + kSecondsToEnd; },
      kWinStreakTab);
}

// The endless level's loading, milestone claim, reminder window and reset come with the event itself.
void DebugHandler::InitDebugEndlessLevel() {
  DebugManager* debug = Zoq::Debug();
  EndlessLevelData& endless = G::userData->endlessLevelData;
  debug->AddInspector(
      "Current Spa ID", "DEBUGEndlessCurrentSpaId", [&endless] { return std::to_string(endless.currentSpaId); },
      kEndlessTab);
  debug->AddInputButton(
      "Set Current Spa ID",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGEndlessLevelSetCurrentSpaId); },
      [this] { G::userData->endlessLevelData.currentSpaId = DEBUGEndlessLevelSetCurrentSpaId; },
      DebugInputType::IntegerNumber, kEndlessTab, false);
  debug->AddButton("Load Level", "DEBUGEndlessLoadLevel", [] { NOT_BUILT(); }, kEndlessTab);
  debug->AddButton(
      "End Event", "DEBUGEndEndlessLevel",
      [] {
        if (G::gameReady) G::userData->endlessLevelData.endTime = Now() + kSecondsToEnd;
      },
      kEndlessTab);
  debug->AddInspector(
      "Current Milestone Point", "DEBUGEndlessMilestonePoint",
      [] { return std::to_string(G::userData->endlessLevelData.currentPoint); }, kEndlessTab);
  debug->AddInspector(
      "Current Milestone Index", "DEBUGEndlessMilestoneIndex",
      [] { return std::to_string(G::userData->endlessLevelData.currentMilestoneIndex); }, kEndlessTab);
  debug->AddInputButton(
      "Add Milestone Point",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGEndlessLevelAddMilestonePoint); },
      [this] { G::EndlessLevelManager->AddMilestonePoints(DEBUGEndlessLevelAddMilestonePoint); },
      DebugInputType::IntegerNumber, kEndlessTab, false);
  debug->AddButton("Claim Milestone", "DEBUGEndlessClaimMilestone", [] { NOT_BUILT(); }, kEndlessTab);
  debug->AddButton(
      "Open Pre Level popup", "DEBUGEndlessOpenPreLevel",
      [] { Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {})); }, kEndlessTab);
  debug->AddButton("Open Reminder popup", "DEBUGEndlessOpenReminder", [] { NOT_BUILT(); }, kEndlessTab);
  debug->AddButton("Reset Data", "DEBUGEndlessResetData", [] { NOT_BUILT(); }, kEndlessTab);
}

// The cards' own views and their windows come with the card collections.
void DebugHandler::InitDebugCardCollection() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Spawn Cards", "DEBUGSpawnCards", [] { NOT_BUILT(); }, kCardsTab);
  NumberInput("Collection Id", "DEBUGCollectionId", DEBUGCollectionId, kCardsTab);
  debug->AddButton("Open Single Collection Window", "DEBUGOpenSingleCollectionWindow", [] { NOT_BUILT(); }, kCardsTab);
  debug->AddButton(
      "Open Collection Claim", "DEBUGOpenCollectionClaim",
      [this] {
        const auto& collections = G::dbService->db->cardCollectionDBs;
        if (DEBUGCollectionId >= 0 && static_cast<size_t>(DEBUGCollectionId) < collections.size())
          F::OpenCollectionClaim(collections[static_cast<size_t>(DEBUGCollectionId)].key, {});
      },
      kCardsTab);
  debug->AddButton("Open Collection Window", "DEBUGOpenCollectionWindow", [] { NOT_BUILT(); }, kCardsTab);
}
