// The tabs of the live events: the spa pass's points, tier and end, the daily calendar's days, the dollar dash's and
// win streak's first-time flow and end, the endless level's spa, points and windows, and the card collections'
// windows.
#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/tabs/debug_tab_text.h"
#include "engine/ui/canvas.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_collection_window.h"
#include "events/card_collection/card_view.h"
#include "events/dollar_dash/dollar_dash_manager.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/endless_level/endless_level_manager.h"
#include "events/spa_pass/spa_pass_handler.h"
#include "events/spa_pass/spa_pass_service.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

// Registers buttons, inputs and inspectors with the debug manager, one tab for each event, and
// puts the work into callbacks that run later. Typed numbers are kept in the handler's DEBUG
// members, and a button reads its member when it is pressed, so the number has to be entered
// first. Some callbacks write straight into the event's record in G::userData, while others go
// through the event's service or manager. The buttons that end an event don't close it themselves:
// they move a stored time so that only seconds remain.
const std::string kSpaPassTab = "SPA PASS", kDailyTab = "DAILY LOGIN", kDollarDashTab = "DollarDash",
                  kWinStreakTab = "LO WIN STREAK", kEndlessTab = "ENDLESS LEVEL", kCardsTab = "CARDS";
// What the dollar dash, the win streak and the endless level have left after End Event: pressed at
// Unix time 1000, the stored end becomes 1003.
constexpr int64_t kSecondsToEnd = 3;
// Leaves two minutes in which the first-time flow can still be seen running: pressed at 1000, the
// end becomes 1120.
constexpr int64_t kFtueTimeoutSeconds = 120;
constexpr int32_t kSecondsPerDay = 86400;
constexpr double kSpaPassEndSeconds = 10;
constexpr float kSpawnedCardSpacing = 400;

int64_t Now() { return G::time->NowUnixTimeStamp(); }
// Returns a reference into the saved player data, so assignments made through it change the saved
// record itself and not a copy.
SpaPassPlayerData& SpaPass() { return G::userData->PlayerSpecialEvents.SpaPass; }

// The pass's badge, the shop and the pass's window show the change at once, as after a purchase.
void RefreshSpaPass() {
  // Comes before the event, so that whatever the event sets off finds the display values already
  // reset.
  G::spaPassService->ResetDisplayValues();
  F::EventBundlePurchased();
}

// Gives one end time both to the saved first-time field and to the manager's current event, so
// that the two agree. The argument is a point in Unix time, not a duration; both callers add their
// seconds to Now() first.
void EndDollarDashAt(int64_t end) {
  G::userData->dollarDashData.endTimeFTUE = end;
  G::DollarDashManager->DebugSetCurrentEventEnd(end);
}

}  // namespace

// Points are handed to the service, while the tier and the reset are written to the saved pass,
// and that only while a pass is active. The refresh after them runs in either case.
void DebugHandler::InitSpaPass() {
  DebugManager* debug = Zoq::Debug();
  NumberInput("Points To Add", "DEBUGSpaPassAddPoints", DEBUGSpaPassAddPoints, kSpaPassTab);
  debug->AddButton(
      "Add Points", "DEBUGSpaPassAddPointsButton",
      [this] {
        // The member is read through this at the press, so the number entered last counts, not the
        // one held when the tab was built.
        G::spaPassService->IncreaseProgress(DEBUGSpaPassAddPoints);
        RefreshSpaPass();
      },
      kSpaPassTab);
  NumberInput("Level To Unlock", "DEBUGUnlockSpaPassLevel", DEBUGUnlockSpaPassLevel, kSpaPassTab);
  debug->AddButton(
      "Unlock Level", "DEBUGUnlockSpaPassLevelButton",
      [this] {
        if (G::spaPassService->IsSpaPassActive()) {
          SpaPass().NewBadge = true;
          // The tier is assigned, not added: 5 entered on tier 8 takes the pass back to 5.
          // Experience and the lists of claimed tiers keep what they had.
          SpaPass().CurrentTier = DEBUGUnlockSpaPassLevel;
        }
        RefreshSpaPass();
      },
      kSpaPassTab);
  debug->AddButton(
      "Reset Claim", "DEBUGResetSpaPassClaim",
      [] {
        if (G::spaPassService->IsSpaPassActive()) {
          SpaPassPlayerData& pass = SpaPass();
          // A fresh pass stands on tier 1, not 0. Both claim lists are emptied with it, since they
          // would otherwise still name the tiers claimed before the reset.
          pass.CurrentTier = 1;
          pass.ClaimedTiersFree.clear();
          pass.ClaimedTiersPaid.clear();
          pass.Paid = false;
          pass.Experience = 0;
          pass.NewBadge = false;
        }
        RefreshSpaPass();
      },
      kSpaPassTab);
  // The start moves back by what is left, so that the pass's own clock ends it ten seconds on.
  debug->AddButton(
      "End Event", "DEBUGEndSpaPass",
      [] {
        // Without an active pass there is no remaining time to work with, so the stored start
        // stays as it is.
        if (!G::spaPassService->IsSpaPassActive()) return;
        const TimeSpan left = G::spaPassService->GetSpaPassRemainingTime();
        // With a start at 100000 and 3600 seconds left, this gives 96400, and the ten seconds
        // added below make it 96410. The pass has then run 3590 seconds longer than before, which
        // leaves ten of its 3600.
        const DateTime start = DateTime::FromUnixSeconds(SpaPass().StartTimestamp) - left;
        SpaPass().StartTimestamp = start.AddSeconds(kSpaPassEndSeconds).UnixSeconds();
        G::spaPassHandler->UpdateBadge();
      },
      kSpaPassTab);
}

// Both buttons move the start of the calendar's cycle into the past and leave the clock alone:
// with 2 entered, the start falls by 172800 seconds. Each press subtracts from the present start,
// so presses add up.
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
        // Both claim fields take the entered number itself, whatever they held before: with 3
        // entered, each becomes 3.
        calendar.LastClaimDay = DEBUGSkipDay;
        calendar.ClaimedEntry = DEBUGSkipDay;
      },
      kDailyTab);
}

// Points and first-time flags are set directly in the saved data. The two buttons that move the
// end go through EndDollarDashAt, because the manager has to learn of the new end as well.
void DebugHandler::InitDebugDollarDash() {
  DebugManager* debug = Zoq::Debug();
  // The points reach the breakpoint of the tier that the event is on; without an event nothing changes.
  debug->AddButton(
      "Finish current tier", "DEBUGFinishDollarDashTier",
      [] {
        const DollarDashEventCache* event = G::DollarDashManager->CurrentEvent();
        // A negative tier is lifted to 0 before the cast, as -1 turned into size_t would be a huge
        // index and not the first tier.
        const auto tier = static_cast<size_t>(std::max(G::DollarDashManager->currentDollarDashTier, 0));
        // With breakpoints of 10, 30 and 60, tier 1 sets the points to 30. Tier 3 lies past the
        // last breakpoint and changes nothing.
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
        // The end goes back to zero along with the flags, so that no end time of an earlier run is
        // left behind. The event's points are not touched.
        dash.endTimeFTUE = 0;
      },
      kDollarDashTab);
  debug->AddButton(
      "Simulate timeout FTUE event", "DEBUGDollarDashFtueTimeout", [] { EndDollarDashAt(Now() + kFtueTimeoutSeconds); },
      kDollarDashTab);
  debug->AddButton("End Event", "DEBUGEndDollarDash", [] { EndDollarDashAt(Now() + kSecondsToEnd); }, kDollarDashTab);
}

// Both buttons overwrite the same saved end time, so the later press wins: End Event pressed after
// the timeout button leaves 3 seconds, not 123.
void DebugHandler::InitDebugLOWinStreak() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton(
      "Simulate timeout FTUE event", "DEBUGWinStreakFtueTimeout",
      [] { G::userData->loWinStreakData.endTime = Now() + kFtueTimeoutSeconds; }, kWinStreakTab);
  debug->AddButton(
      "End Event", "DEBUGEndWinStreak", [] { G::userData->loWinStreakData.endTime = Now() + kSecondsToEnd; },
      kWinStreakTab);
}

// Loading, adding points and claiming are left to the event's manager. Calls that take time are
// given to Detach, so the button's callback returns without waiting for their end.
void DebugHandler::InitDebugEndlessLevel() {
  DebugManager* debug = Zoq::Debug();
  // Captured by reference, so the first inspector shows the present spa id and not the one from
  // when the tab was built. The other callbacks look the record up through G::userData when they
  // run.
  EndlessLevelData& endless = G::userData->endlessLevelData;
  debug->AddInspector(
      "Current Spa ID", "DEBUGEndlessCurrentSpaId", [&endless] { return std::to_string(endless.currentSpaId); },
      kEndlessTab);
  // The first callback parses the text into the handler's member, and the second copies that
  // member into the save, so the saved id changes only when the second one runs.
  debug->AddInputButton(
      "Set Current Spa ID",
      [this](const std::string& text) { DebugTabText::ReadNumber(text, DEBUGEndlessLevelSetCurrentSpaId); },
      [this] { G::userData->endlessLevelData.currentSpaId = DEBUGEndlessLevelSetCurrentSpaId; },
      DebugInputType::IntegerNumber, kEndlessTab, false);
  debug->AddButton(
      "Load Level", "DEBUGEndlessLoadLevel", [] { Detach(G::EndlessLevelManager->LoadLevel(true)); }, kEndlessTab);
  debug->AddButton(
      "End Event", "DEBUGEndEndlessLevel",
      [] {
        // A press before the game is ready is ignored and leaves the saved end time alone.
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
      [this] {
        // The points are added before the animation starts, so that there is something to show.
        // The HUD belongs to the lobby, so both pointers are tested; with either missing, the
        // points are still added, just without the animation.
        G::EndlessLevelManager->AddMilestonePoints(DEBUGEndlessLevelAddMilestonePoint);
        if (G::lobbyUI && G::lobbyUI->endlessLevelHUD) Detach(G::lobbyUI->endlessLevelHUD->TryAnimateReceivePoints());
      },
      DebugInputType::IntegerNumber, kEndlessTab, false);
  debug->AddButton(
      "Claim Milestone", "DEBUGEndlessClaimMilestone",
      [] { Detach(G::EndlessLevelManager->ClaimMilestoneRewardFlow()); }, kEndlessTab);
  debug->AddButton(
      "Open Pre Level popup", "DEBUGEndlessOpenPreLevel",
      [] { Detach(G::uiRoot->ShowEndlessLevelPreLevelPopup({}, {})); }, kEndlessTab);
  debug->AddButton(
      "Open Reminder popup", "DEBUGEndlessOpenReminder", [] { G::uiRoot->ShowEndlessLevelTeaserPopup(); }, kEndlessTab);
  debug->AddButton("Reset Data", "DEBUGEndlessResetData", [] { G::EndlessLevelManager->ResetData(); }, kEndlessTab);
}

// The cards stay where they were put, in one row that runs off the screen; a card without a collection leaves a gap.
void DebugHandler::DEBUGSpawnCards() {
  // The cards are placed under the canvas's owner, so without a canvas there is nothing to attach
  // them to.
  if (!G::canvas) return;
  const auto& cards = G::dbService->db->cardDBs;
  const std::vector<int32_t>& newCards = G::userData->CardCollectionCache.NewCards;
  for (size_t i = 0; i < cards.size(); ++i) {
    const CardDB& row = cards[i];
    std::string collectionKey;
    if (!G::cardCollectionService->GetCollectionKey(row.collection, collectionKey)) continue;
    const Ref<CardView> view =
        G::asset->GetClonePrefab<CardView>(AssetPrefabType::PopupItem, "card_view", G::canvas->Owner(), "prefab");
    // A prefab that gives no view costs only its own card; the loop goes on with the next row.
    if (!view) continue;
    // The place comes from the row's index in the table and not from the number of cards shown so
    // far: row 3 lies at x = 1200 even if row 2 was skipped.
    view->Owner()->SetLocalPosition({kSpawnedCardSpacing * static_cast<float>(i), 0, 0});
    // The amount is 1 whatever the player owns. Of these values only New depends on the player: it
    // is true when the card's id stands in the list of new cards.
    view->SetUp(CardViewData{.CollectionKey = collectionKey,
                             .Key = row.key,
                             .CardId = row.cardId,
                             .Rarity = static_cast<int32_t>(row.rarity),
                             .Amount = 1,
                             .New = std::ranges::find(newCards, row.cardId) != newCards.end()});
  }
}

// The entered number is passed on as a collection id. Open Collection Claim uses the same member
// differently, as an index into the table of collections.
void DebugHandler::DEBUGOpenSingleCollectionWindow() {
  G::cardCollectionHandler->OpenSingleCollectionWindow(DEBUGCollectionId);
}

void DebugHandler::InitDebugCardCollection() {
  DebugManager* debug = Zoq::Debug();
  debug->AddButton("Spawn Cards", "DEBUGSpawnCards", [this] { DEBUGSpawnCards(); }, kCardsTab);
  NumberInput("Collection Id", "DEBUGCollectionId", DEBUGCollectionId, kCardsTab);
  debug->AddButton(
      "Open Single Collection Window", "DEBUGOpenSingleCollectionWindow", [this] { DEBUGOpenSingleCollectionWindow(); },
      kCardsTab);
  debug->AddButton(
      "Open Collection Claim", "DEBUGOpenCollectionClaim",
      [this] {
        const auto& collections = G::dbService->db->cardCollectionDBs;
        // The number is an index here: 0 is the first collection, and with 12 of them 11 is the
        // last. A negative or larger number is ignored, so the lookup stays within the table.
        if (DEBUGCollectionId >= 0 && static_cast<size_t>(DEBUGCollectionId) < collections.size())
          F::OpenCollectionClaim(collections[static_cast<size_t>(DEBUGCollectionId)].key, {});
      },
      kCardsTab);
  // Filled as the lobby's button fills it, though the collections may still be locked.
  debug->AddButton(
      "Open Collection Window", "DEBUGOpenCollectionWindow",
      [] {
        const auto window = G::uiRoot->CardCollectionWindow.GetWindow();
        if (!window) return;
        // The window is given its data before it is shown. Both calls are detached, so the
        // callback waits for neither to finish.
        Detach(window->SetUp(G::cardCollectionHandler->GetCardCollectionWindowData()));
        Detach(window->Show());
      },
      kCardsTab);
}
