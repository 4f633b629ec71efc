// The entries that the upgrade screens list.
#include "meta/upgrades/upgrade_service.h"

#include "app/g.h"
#include "commerce/currency/player_currency.h"
#include "data/db/station_rows.h"
#include "data/db/table_queries.h"
#include "engine/core/math.h"
#include "engine/core/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/station_upgrade_info.h"
#include "meta/upgrades/station_upgrade_type.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "meta/upgrades/upgrade_tables.h"
#include "simulation/customers/customer_status_manager.h"
#include "simulation/stations/station_task_type.h"
#include "simulation/stations/station_type.h"
#include "simulation/stations/station_upgrade.h"

namespace {

// The test against this is strict, so a level number of 1000 is the first that unlocks every
// station by itself.
constexpr int kEverythingUnlockedAbove = 999;

// In steps of five.
std::string PercentageText(float change, float from) {
  // The change is rounded to the nearest multiple of five, so 30 to 34 is 13.3 percent and reads
  // "+15%". The sign is dropped: a duration cut from 40 to 30 reads "+25%". Starting from 0 there
  // is no ratio to take, and the text is "+0%".
  constexpr int kStep = 5;
  return Format("+{0}%", from == 0 ? 0 : std::abs(kStep * RoundToInt(change / from * 100 / kStep)));
}

// Both progress values are shares of the same max, which lets a widget draw them on one scale:
// current 4, next 5 and max 8 give 0.5 and 0.625, with "+25%". A max of 0 gives 0 instead of a
// division by zero. Nothing is clamped, so a value above max gives a share above 1.
StatsViewData Bar(StatsType type, float current, float next, float max) {
  const auto share = [max](float value) { return max == 0 ? 0 : value / max; };
  return {.StatsType = type,
          .CurrentStatsProgress = share(current),
          .PercentageStat = PercentageText(next - current, current),
          .NextStatsProgress = share(next)};
}

// Both durations go through one localized format, so their wording and unit stay the same before
// and after the upgrade.
StatsViewData DurationBar(float current, float next, float max) {
  const std::string format = Zoq::Copy()->GetCopy("Popup_Upgrade_Item_Duration");
  StatsViewData bar = Bar(StatsType::Duration, current, next, max);
  bar.PreUpgradeStat = Format(format, current);
  bar.AfterUpgradeStat = Format(format, next);
  return bar;
}

// Going from 20 to 25, FullUpgradeStat is built from the old price and the gain, 20 and 5, while
// the other two texts hold the plain prices.
StatsViewData MoneyBar(int current, float next, int max) {
  StatsViewData bar = Bar(StatsType::Money, current, next, max);
  bar.PreUpgradeStat = std::to_string(current);
  bar.AfterUpgradeStat = Format("{0}", next);
  bar.FullUpgradeStat = Format("{0} + {1}", current, next - current);
  return bar;
}

// What the entries of a list and of a bulk step share: the group's present values against those of targetLevel.
std::shared_ptr<UpgradeEntryViewData> MakeEntry(const UpgradeTables& spa, const StationUpgradeAddress& address,
                                                int targetLevel, int recommendedBy) {
  const auto& [groupId, level, location, task, type] = address;
  StationUpgradeInfo current = StationUpgradeInfo::Empty(), base = current, max = current;
  if (spa.isTLS) {
    G::upgradeService->GetTaskStationUpgradeInfoCurrentBaseAndMax_TLS(type, task, current, base, max);
  } else {
    G::upgradeService->GetTaskStationUpgradeInfoCurrentBaseAndMax(location, type, task, current, base, max);
  }
  // This is -1 for a group without prices. EntriesOf relies on it to find no row and drop the
  // entry.
  const int maxLevel = spa.MaxLevel(type, task, groupId);
  // A group at its last level has no row for the level after it, so target can be null and is
  // tested wherever its fields are read below.
  const auto target = spa.Row(type, task, groupId, targetLevel);
  const auto highest = spa.Row(type, task, groupId, maxLevel);
  const auto& values = ListOf(target, &StationUpgradeConfig::upgrades);
  const auto unlock = spa.Unlock(type);
  const int unlockLevel = unlock ? unlock->unlockLevel : 0;
  // Extra stations and extra items get no bar from GetUpgradeStatsView, so IncreaseAmount is what
  // tells the screen about them.
  const auto addsCapacity = [](const StationUpgradeData& data) {
    return data.stationUpgradeType == StationUpgradeType::StationAmount ||
           data.stationUpgradeType == StationUpgradeType::ItemMaxCount;
  };

  // The two lists of bars both start at the current values and share max as their scale. One leads
  // to the target level, the other to the highest. Locked and showUnlockAnimation are not set
  // here, because they depend on the player's progress, which EntriesOf knows.
  return std::make_shared<UpgradeEntryViewData>(UpgradeEntryViewData{
      .Address = address,
      .Costs = ListOf(spa.Price(type, task, groupId, targetLevel), &StationUpgradePriceConfig::price),
      .IncreaseAmount = std::ranges::any_of(values, addsCapacity),
      .MaxLevel = maxLevel,
      .Recommended = target && IsRecommendedBy(*target, recommendedBy),
      .SagaMapId = spa.isTLS ? 1 : G::sagaMapService->sagaMapId,
      .SortId = current.Order,
      .StatsViewData = UpgradeService::GetUpgradeStatsView(current, values, max),
      .MaxStatsViewData =
          UpgradeService::GetUpgradeStatsView(current, ListOf(highest, &StationUpgradeConfig::upgrades), max),
      .UnlockLevel = spa.isTLS ? unlockLevel : G::sagaMapService->ConvertToLevelIndex({location, unlockLevel}),
      .upgradeScoreIncrease = target ? target->upgradeScoreIncrease : 0,
      .visualLevel = target ? target->visualLevel : UpgradeService::kMaxVisualLevel});
}

// Only tool stations are hidden until they are unlocked. Other stations are listed before that and
// marked Locked by EntriesOf.
bool IsListed(StationType type) {
  const CustomerStatusManager& tools = *G::customerStatusManager;
  return type != StationType::None && (!tools.IsToolStation(type) || tools.IsToolStationUnlocked(type));
}

// Goes from unlock rows to tasks to saved groups, and makes an entry for the level after the one
// each group has. The positions in the result matter, since TopPriority and the focus refer to
// entries by index.
UpgradeEntries EntriesOf(const UpgradeTables& spa) {
  const LevelInfoData reached = spa.Reached();
  // In the time-limited spa Reached takes 1 off the event's level, and this puts it back: at event
  // level 8, reached.Level is 7 and levelNumber is 8.
  const int levelNumber = spa.isTLS ? reached.Level + 1 : G::sagaMapService->GetMaxTotalUnlockedLevel();
  // Having reached a later location opens everything at this one, whatever the level there.
  const bool allUnlocked = levelNumber > kEverythingUnlockedAbove || reached.Location > spa.location;

  UpgradeEntries entries;
  for (const StationUnlockConfig& station : spa.Unlocks()) {
    const StationType type = station.stationType;
    if (!IsListed(type)) continue;
    for (const StationTaskType task : G::upgradeService->GetAllStationTasks(spa.location, type, true, spa.isTLS)) {
      for (const GroupData* group : spa.Groups(type, task)) {
        const StationUpgradeAddress address{group->GroupId, group->Level, spa.location, task, type};
        auto entry = MakeEntry(spa, address, group->Level + 1, levelNumber);
        // Tests the row of the highest level, not of the next one, so a fully upgraded group stays
        // in the list.
        if (!spa.Row(type, task, group->GroupId, entry->MaxLevel)) continue;
        // With reached.Level at 7, a station that unlocks at 7 is open and plays its animation,
        // and one that unlocks at 8 is locked.
        entry->Locked = !allUnlocked && station.unlockLevel > reached.Level;
        entry->showUnlockAnimation = station.unlockLevel == reached.Level;
        entries.push_back(std::move(entry));
      }
    }
  }
  return entries;
}

// The position of the unlocked entry whose next level the design ranks first. Ranks start at 1, and beat the others.
std::optional<int> TopPriority(const UpgradeTables& spa, const UpgradeEntries& entries) {
  std::optional<int> top;
  std::pair<bool, int> topRank;
  for (int position = 0; position < std::ssize(entries); ++position) {
    const StationUpgradeAddress& address = entries[position]->Address;
    const auto next = spa.Row(address.Type, address.Task, address.GroupId, address.Level + 1);
    if (entries[position]->Locked || !next) continue;
    // Since false sorts before true, a rank of 2 becomes (false, 2) and comes before a rank of 0,
    // which becomes (true, 0). Among real ranks the lowest number wins.
    const std::pair rank(next->upgradePriorityNr < 1, next->upgradePriorityNr);
    // On equal ranks the entry that comes first in the list is kept.
    if (top && rank >= topRank) continue;
    top = position;
    topRank = rank;
  }
  return top;
}

}  // namespace

void UpgradeService::FillStationUpgradeEntryViews(UpgradeEntries& viewDatas, int& focus, int location,
                                                  bool isTLS) const {
  const UpgradeTables spa = isTLS ? UpgradeTables::TLS() : UpgradeTables{location};
  viewDatas = EntriesOf(spa);

  // Focus stays on the first entry when no recommended entry costs coins. It is also 0 for an
  // empty list, so a caller must check the size before using it as an index.
  focus = 0;
  int64_t cheapest = std::numeric_limits<int64_t>::max();
  // Both passes below share cheapest. If the recommended entries cost 300 and 200 coins and the
  // top priority costs 250, the focus stays on the one at 200, though the top priority is still
  // marked as recommended. Costs in other currencies are passed over, and a tie keeps the earlier
  // choice.
  const auto focusIfCheapest = [&](int position) {
    for (const PlayerCurrency& cost : viewDatas[position]->Costs) {
      if (!IsCoins(cost) || cost.count >= cheapest) continue;
      cheapest = cost.count;
      focus = position;
    }
  };
  for (int position = 0; position < std::ssize(viewDatas); ++position) {
    if (viewDatas[position]->Recommended) focusIfCheapest(position);
  }
  // There is no top priority when every entry is locked or has no next level.
  if (const auto top = TopPriority(spa, viewDatas)) {
    viewDatas[*top]->Recommended = true;
    focusIfCheapest(*top);
  }
}

std::shared_ptr<UpgradeEntryViewData> UpgradeService::GetUpgradeEntryViewData(
    const StationUpgradeAddress& upgradeAddress, bool isTLS) const {
  // The level in the address is itself the target here: address level 3 shows the values and price
  // of level 3, where EntriesOf would show those of level 4.
  return MakeEntry({upgradeAddress.Location, isTLS}, upgradeAddress, upgradeAddress.Level, upgradeAddress.Level);
}

// Patience is never shown as a bar, and only the first of a treatment's durations is.
std::vector<StatsViewData> UpgradeService::GetUpgradeStatsView(const StationUpgradeInfo& currentData,
                                                               const std::vector<StationUpgradeData>& currentUpgrades,
                                                               const StationUpgradeInfo& maxData) {
  std::vector<StatsViewData> bars;
  for (const StationUpgradeData& data : currentUpgrades) {
    // The row's upgradeValue is the new duration, not a gain, so it goes in as the bar's next
    // value. Clean-up time passes always, so it gets a bar even after a treatment's duration has
    // taken one.
    const auto addDuration = [&](float StationUpgradeInfo::* field, bool always = false) {
      if (!always && std::ranges::count(bars, StatsType::Duration, &StatsViewData::StatsType) > 0) return;
      bars.push_back(DurationBar(currentData.*field, data.upgradeValue, maxData.*field));
    };
    switch (data.stationUpgradeType) {
      using enum StationUpgradeType;
      case Duration: addDuration(&StationUpgradeInfo::Duration); break;
      case StartDuration: addDuration(&StationUpgradeInfo::AssistanceStartDuration); break;
      case EndDuration: addDuration(&StationUpgradeInfo::AssistanceEndDuration); break;
      case CleanUptime: addDuration(&StationUpgradeInfo::CleanupDuration, true); break;
      case Price: bars.push_back(MoneyBar(currentData.Price, data.upgradeValue, maxData.Price)); break;
      default: break;
    }
  }
  return bars;
}

// Every type other than price and patience counts as a duration here, even those for which
// GetUpgradeStatsView makes no bar.
StatsType UpgradeService::GetStatsType(const StationUpgradeData& upgradeData) {
  switch (upgradeData.stationUpgradeType) {
    case StationUpgradeType::Price: return StatsType::Money;
    case StationUpgradeType::Patience:
    case StationUpgradeType::PatienceDrag: return StatsType::Patience;
    default: return StatsType::Duration;
  }
}

bool UpgradeService::HasUpgradableStations(int location) const {
  // Only levels and locks are looked at, not whether the player can pay. The whole list of entries
  // is built on each call.
  return std::ranges::any_of(EntriesOf(UpgradeTables::Running(location)), [](const auto& entry) {
    return !entry->Locked && entry->Address.Level < entry->MaxLevel;
  });
}
