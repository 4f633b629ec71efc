/*
 * Joins the book's design rows with the player's saved entries, and answers from the pair what is
 * unlocked, ready to level up or claimable. OnPlayerDataLoaded builds the cached lists, so the
 * questions about VIPs, customers and managers need it to have run. Progress lives in the save
 * alone: a cached info holds a row, an asset and a position, and reaches its entry through data().
 * Play feeds in through UpdateVIPUnlockProgress and AddCustomerEncounterExp, which change entries
 * without asking for a save, while inviting, levelling up and claiming save once they succeed.
 */
#include "meta/collection_book/collection_book_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/currency_type.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/config/level_config.h"
#include "data/db/collection_book_rows.h"
#include "data/db/db_service.h"
#include "data/db/table_queries.h"
#include "data/save/collection_book_data.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "framework/util/list_extensions.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/win_condition.h"
#include "simulation/staff/assistant_info.h"

namespace {

// The first manager joins in the story, after this level.
constexpr int kStoryManagerLevel = 5;

CollectionBookData& Book() { return G::userData->collectionBookData; }
TrackingHandler& Tracking() { return *G::gameSupport->trackingHandler; }

// The two kinds keep separate lists because their group ids can coincide: both may have a group 0.
// The reference leads into the save, so what ClaimOnce appends is kept there.
std::vector<int32_t>& ClaimedManagerGroups(bool isTLS) {
  return isTLS ? Book().claimedManagerTLSGroupRewardIds : Book().claimedManagerGroupRewardIds;
}

// Saved entries are matched to their table by position, and tables only grow.
template <class Entry>
void EnsureEntry(std::vector<Entry>& saved, int position, Entry blank) {
  // Appends only at the next free position, so callers must walk positions upward from 0. With 3
  // entries saved, position 3 adds one, position 2 leaves the old entry as it is, and position 5
  // would add nothing.
  if (position == std::ssize(saved)) saved.push_back(std::move(blank));
}

// Null for a negative position or one past the end. The pointer leads into the cached list and
// holds only until the next load refills it.
template <class Info>
const Info* AtPosition(const std::vector<Info>& infos, int position) {
  return position >= 0 && position < std::ssize(infos) ? &infos[position] : nullptr;
}

// Ready to be invited but not yet invited. With a requirement of 10, progress 9 is not enough; 10
// or 12 is, until isUnlocked is set.
bool IsUnlockable(const VIPGeneralInfo& vip) {
  return !vip.data().isUnlocked && vip.data().unlockProgress >= vip.db->unlockRequirement;
}

// The two Reach missions are given the total reached and replace the old value, so telling them
// level 40 twice leaves 40, not 80. The others are given an amount and sum it.
void Advance(int64_t& progress, VIPUnlockType mission, int64_t amount) {
  switch (mission) {
    case VIPUnlockType::ReachLevel:
    case VIPUnlockType::ReachSpa: progress = amount; break;
    // Stars spent before the home decor is unlocked do not move the mission.
    case VIPUnlockType::SpendStar: progress += G::userData->homeDecorData.unlocked ? amount : 0; break;
    case VIPUnlockType::SpendCash:
    case VIPUnlockType::SpendGem:
    case VIPUnlockType::UseSpinWheel:
    case VIPUnlockType::WinLevel: progress += amount; break;
  }
}

// Nothing at the highest level.
std::optional<int32_t> NextThreshold(const CustomerGeneralInfo& customer) {
  // The list is indexed by the level to be reached: a customer at level 2 is measured against
  // entry 3.
  return GetByIndex(customer.db->expRequirementForLevel, customer.data().level + 1);
}

// The highest level that every list of the row holds: its tip and its patience are read at the customer's level.
int TopLevel(const CollectionBookCustomerDB& row) {
  // The shortest list decides: with 6 thresholds but 5 tips the top level is 4, since level 5
  // would have no tip to read.
  const size_t levels =
      std::min({row.expRequirementForLevel.size(), row.tipsAtLevel.size(), row.patienceGreenAtLevel.size(),
                row.patienceYellowAtLevel.size(), row.patienceRedAtLevel.size()});
  // The cast comes before the subtraction so that an empty list gives -1, raised to 0, rather than
  // a huge unsigned number.
  return std::max(0, static_cast<int>(levels) - 1);
}

// A level past the row's highest, which only damage writes, is its highest, as a player who levelled the customer to
// the top has it; the customer pays that level's tip and keeps that level's patience.
void ReadLevelWithinItsRow(const CollectionBookCustomerDB& row, CollectionBookCustomerData& saved) {
  const int top = TopLevel(row);
  if (saved.level <= top) return;
  Log::Warning("The save's level {} of {} is read as {}, its highest", saved.level, row.prefabKey, top);
  saved.level = top;
}

// Thresholds are totals, as levelling up takes no experience away. With thresholds of 5 for level
// 1 and 12 for level 2, a customer at level 0 with 13 can level up twice without another
// encounter.
bool CanLevelUp(const CustomerGeneralInfo& customer) {
  const auto threshold = NextThreshold(customer);
  return threshold && customer.data().encounterExp >= *threshold;
}

// The stored threshold is what TryLevelUpCustomer compares with, so that one already reported here
// is not reported again.
void ReportMilestone(const CustomerGeneralInfo& customer, int32_t threshold) {
  customer.data().lastExpMilestone = threshold;
  Tracking().TrackCustomerStep(customer);
}

// An unknown group is not complete, and neither is one with fewer than GROUP_MAX_MEMBER members,
// even when all of them are collected. Members beyond that number may be lacking.
template <class Info>
bool IsComplete(const std::map<int, std::vector<Info>>& groups, int groupId, auto isCollected) {
  const auto group = groups.find(groupId);
  return group != groups.end() &&
         std::ranges::count_if(group->second, isCollected) >= CollectionBookManager::GROUP_MAX_MEMBER;
}

// Marked before paying, because every deposit saves.
bool ClaimOnce(std::vector<int32_t>& claimedIds, int groupId, const std::vector<SerializablePlayerCurrency>& rewards,
               const CurrencyOperationContext& reason) {
  if (IndexOf(claimedIds, groupId) >= 0) return false;
  claimedIds.push_back(groupId);
  for (const PlayerCurrency reward : rewards) G::playerCurrencyService->TryDeposit(reward, reason);
  // Writes the claim down even where the reward list is empty and no deposit has saved it.
  G::Save(false);
  return true;
}

}  // namespace

void CollectionBookManager::DoInitialize() {
  // Group rewards are paid from this object, built once here, whereas the unlock levels are read
  // from G::gameConfig at each question.
  config = std::make_shared<CollectionBookConfig>(G::gameConfig->collectionBookConfig);
}

// The lists come first: the progress updates at the end walk the cached VIPs and write to their
// saved entries, which LoadVIPs has to create.
void CollectionBookManager::OnPlayerDataLoaded() {
  LoadVIPs();
  LoadCustomers();
  LoadManagers();
  LoadTLSManagers();
  // Brings the two Reach missions up to what the player has already reached. The false keeps this
  // out of recentAddedProgress, since nothing was gained just now.
  UpdateVIPUnlockProgress(VIPUnlockType::ReachLevel, G::sagaMapService->GetMaxTotalUnlockedLevel(), false);
  UpdateVIPUnlockProgress(VIPUnlockType::ReachSpa, G::userData->Progress.SageLocationClaimedId, false);
}

// Clearing first lets a second load replace the list instead of doubling it. The test variant
// picks the rows, while the saved entries are shared by all variants and matched by position.
void CollectionBookManager::LoadVIPs() {
  vipCachedInfo.clear();
  const Table rows(G::dbService->db,
                   G::dbService->GetCollectionBookVipDB(G::gameConfig->abTestConfig.vipUnlockRequirementAB));
  for (int position = 0; const auto row = rows.At(position); ++position) {
    EnsureEntry(Book().vips, position, {.infoKey = row->infoKey});
    // An entry that names another VIP, as one that the content lacks, holds none of this VIP's progress: it is read
    // as a new entry of this one, so that every VIP the book shows is asked about by its own name.
    CollectionBookVIPData& saved = Book().vips[position];
    if (saved.infoKey != row->infoKey) {
      Log::Warning("The save's VIP {} in the place of {} is read as a new entry", saved.infoKey, row->infoKey);
      saved = {.infoKey = row->infoKey};
    }
    vipCachedInfo.push_back({row, G::dbService->GetCustomerInfoByName(row->infoKey), position});
  }
}

// The flat list and the groups hold separate copies of each info. They cannot disagree about
// progress, because both find the same saved entry by position.
void CollectionBookManager::LoadCustomers() {
  customerCachedInfo.clear();
  groupedCustomers.clear();
  groupedCustomersKeyList.clear();
  const Table rows(G::dbService->db,
                   G::dbService->GetCollectionBookCustomerDB(G::gameConfig->abTestConfig.customerCollectionAB));
  for (int position = 0; const auto row = rows.At(position); ++position) {
    EnsureEntry(Book().customers, position, {.prefabKey = row->prefabKey});
    // Needs the entry that the line above makes sure of, and comes before anything reads the
    // customer's level.
    ReadLevelWithinItsRow(*row, Book().customers[position]);
    customerCachedInfo.push_back({row, G::dbService->GetCustomerInfoByName(row->infoKey), position});
    groupedCustomers[row->groupId].push_back(customerCachedInfo.back());
  }
  // The map runs in ascending group id, so the keys follow the groups and not the table: rows in
  // groups 0, 1, 0 are listed first, third, second. NeighbourKey pages through them in this order.
  for (const auto& [groupId, members] : groupedCustomers) {
    for (const CustomerGeneralInfo& member : members) groupedCustomersKeyList.push_back(member.db->prefabKey);
  }
}

void CollectionBookManager::LoadManagers() {
  managerCachedInfo.clear();
  groupedManagers.clear();
  const Table rows(G::dbService->db, G::dbService->db->PremiumManagerDBs);
  for (int position = 0; const auto row = rows.At(position); ++position) {
    EnsureEntry(Book().managers, position, {.managerId = row->index});
    // World 1 becomes group 0 and world 2 group 1. A worldIndex of 0 stays 0, so it shares its
    // group with world 1.
    const int groupId = row->worldIndex > 0 ? row->worldIndex - 1 : row->worldIndex;
    const Ref<AssistantInfo> info = G::dbService->GetAssistantByName(fmt::format("Manager_{}", row->index));
    managerCachedInfo.push_back({row->index, groupId, row, info, false, position});
    groupedManagers[groupId].push_back(managerCachedInfo.back());
  }
}

// These managers have no table row: their ids are positions in the config's list, they share one
// asset, and their db is null, so code that takes either kind must check isTLS before reading db.
void CollectionBookManager::LoadTLSManagers() {
  managerTLSCachedInfo.clear();
  groupedManagersTLS.clear();
  const Ref<AssistantInfo> info = G::dbService->GetAssistantByName("PremiumManagerTLS");
  for (int id = 0; id < std::ssize(G::gameConfig->timeLimitedSpaConfig.premiumManagerConfigList); ++id) {
    EnsureEntry(Book().managersTLS, id, {.managerId = id});
    // Cuts the list into runs of GROUP_MAX_MEMBER. Were that 3, ids 0 to 2 would be group 0 and
    // ids 3 to 5 group 1; a shorter run at the end cannot be completed.
    const int groupId = id / GROUP_MAX_MEMBER;
    managerTLSCachedInfo.push_back({id, groupId, nullptr, info, true, id});
    groupedManagersTLS[groupId].push_back(managerTLSCachedInfo.back());
  }
}

bool CollectionBookManager::IsCollectionBookFeatureUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= G::gameConfig->collectionBookConfig.collectionBookUnlockLevel;
}

bool CollectionBookManager::IsCollectionVIPFeatureUnlocked() const {
  // Strictly past the level, unlike the book's own check: with a setting of 10, a highest unlocked
  // level of 10 is not enough and 11 is.
  return G::sagaMapService->GetMaxTotalUnlockedLevel() > G::gameConfig->collectionBookConfig.vipCustomerUnlockLevel;
}

bool CollectionBookManager::IsAssetsReady() const { return G::asset->IsCollectionBookBundleLoaded(); }

// Both results are taken before they are combined, because calling the second inside the || would
// skip it whenever the first is true. One save then covers both.
void CollectionBookManager::CheckFeatureProgression() {
  const bool vipsChanged = RecordVIPMissionStarts();
  const bool managerChanged = RecordManagerMission();
  if (vipsChanged || managerChanged) G::Save(false);
}

bool CollectionBookManager::RecordVIPMissionStarts() {
  if (!IsCollectionVIPFeatureUnlocked()) return false;
  bool changed = false;
  for (const VIPGeneralInfo& vip : vipCachedInfo) {
    // The exchange sets the mark and returns its old value in one step, so each entry is tracked
    // once and later calls pass over it.
    if (std::exchange(vip.data().missionStartRecorded, true)) continue;
    Tracking().TrackVipUnlocked(vip);
    changed = true;
  }
  return changed;
}

// The location of the highest completed level serves as the manager's id, so only that spa's
// manager is looked at. A location without a manager records nothing.
bool CollectionBookManager::RecordManagerMission() {
  const LevelInfoData reached = G::sagaMapService->GetMaxCompletedLevel();
  const ManagerGeneralInfo* manager = GetManagerGeneralInfo(reached.Location);
  if (!manager) return false;

  const int levelNumber = G::sagaMapService->ConvertToLevelIndex(reached) + 1;
  const int unlockLevel = manager->db->unlockLevel;
  const bool started = !std::exchange(manager->data().missionStartRecorded, true);
  if (started) Tracking().TrackManagerUnlocked(manager->id, levelNumber, unlockLevel);
  // The level is compared first so that the mark is used up only at the unlock level itself. With
  // an unlock level of 8, level 7 can record the start and leaves the step for level 8.
  const bool stepped = levelNumber == unlockLevel && !std::exchange(manager->data().missionStepRecorded, true);
  if (stepped) Tracking().TrackManagerStep(manager->id, levelNumber, unlockLevel);
  return started || stepped;
}

// Does nothing until the VIP feature is unlocked, and passes over VIPs already invited, those with
// another kind of mission, and entries that name another VIP.
void CollectionBookManager::UpdateVIPUnlockProgress(VIPUnlockType unlockType, int64_t addProgress,
                                                    bool updateRecentAddedProgress) {
  if (!IsCollectionVIPFeatureUnlocked()) return;
  for (const VIPGeneralInfo& vip : vipCachedInfo) {
    CollectionBookVIPData& saved = vip.data();
    if (saved.isUnlocked || vip.db->unlockType != unlockType || saved.infoKey != vip.db->infoKey) continue;
    // Asked before the progress moves, so the amount that completes a mission still counts as
    // recent. For a summing mission with requirement 10 and progress 8, adding 5 raises recent by
    // 5; adding 5 again raises only the progress.
    if (updateRecentAddedProgress && !IsUnlockable(vip)) saved.recentAddedProgress += addProgress;
    Advance(saved.unlockProgress, unlockType, addProgress);
    // The exchange is reached only once the requirement is met, so the step is tracked at the
    // first update that finds it met.
    if (IsUnlockable(vip) && !std::exchange(saved.missionStepRecorded, true)) Tracking().TrackVipStep(vip);
  }
}

// Throws for an unknown name, and so do the IsVIP questions and TryUnlockVIP built on it. The
// reference holds until LoadVIPs runs again.
const VIPGeneralInfo& CollectionBookManager::GetVIPGeneralInfo(std::string_view infoKey) const {
  for (const VIPGeneralInfo& vip : vipCachedInfo) {
    if (vip.db->infoKey == infoKey) return vip;
  }
  throw std::out_of_range(fmt::format("No VIP is called {}", infoKey));
}

bool CollectionBookManager::IsVIPUnlocked(std::string_view infoKey) const {
  return GetVIPGeneralInfo(infoKey).data().isUnlocked;
}

bool CollectionBookManager::IsVIPUnlockable(std::string_view infoKey) const {
  return IsUnlockable(GetVIPGeneralInfo(infoKey));
}

bool CollectionBookManager::IsVIPFavorite(std::string_view infoKey) const {
  return GetVIPGeneralInfo(infoKey).data().isFavorite;
}

bool CollectionBookManager::HasUnlockableVIP() const { return std::ranges::any_of(vipCachedInfo, IsUnlockable); }

// Asks the saved entries rather than the cached rows, so an entry past the end of the present
// table counts too.
bool CollectionBookManager::HasUnlockedVIP() const {
  return std::ranges::any_of(Book().vips, &CollectionBookVIPData::isUnlocked);
}

bool CollectionBookManager::HasSpawnedVIPOnce() const {
  return std::ranges::any_of(Book().vips, &CollectionBookVIPData::hasSpawnedOnce);
}

// A second call for the same VIP returns false, because an invited VIP is no longer unlockable;
// the invitation is thus tracked once.
bool CollectionBookManager::TryUnlockVIP(std::string_view infoKey) {
  const VIPGeneralInfo& vip = GetVIPGeneralInfo(infoKey);
  if (!IsUnlockable(vip)) return false;
  vip.data().isUnlocked = true;
  Tracking().TrackVipInvited(vip);
  G::Save(false);
  return true;
}

bool CollectionBookManager::SetVIPFavorite(std::string_view infoKey) {
  // One pass switches the named VIP over and clears the others, so one favourite at most remains.
  // Naming the present favourite again leaves none, and the result is then false.
  for (CollectionBookVIPData& vip : Book().vips) vip.isFavorite = vip.infoKey == infoKey && !vip.isFavorite;
  return IsVIPFavorite(infoKey);
}

CollectionBookManager::VIPRow CollectionBookManager::GetVIPFavorite() const {
  for (const VIPGeneralInfo& vip : vipCachedInfo) {
    if (vip.data().isFavorite) return vip.db;
  }
  return nullptr;
}

std::vector<CollectionBookManager::VIPRow> CollectionBookManager::GetEligibleAndAvailableVIPs(WinType winType) const {
  std::vector<VIPRow> vips = G::dbService->GetEligibleVIPs(winType);
  // Every eligible row must be among the cached VIPs, since IsVIPUnlocked throws for a name it
  // does not know.
  std::erase_if(vips, [this](const VIPRow& vip) { return !IsVIPUnlocked(vip->infoKey); });
  return vips;
}

// Invited VIPs that have yet to appear. One drops out as soon as hasSpawnedOnce is set on its
// entry.
std::vector<CollectionBookManager::VIPRow> CollectionBookManager::GetGuaranteedSpawnVIP() const {
  std::vector<VIPRow> vips;
  for (const VIPGeneralInfo& vip : vipCachedInfo) {
    if (vip.data().isUnlocked && !vip.data().hasSpawnedOnce) vips.push_back(vip.db);
  }
  return vips;
}

void CollectionBookManager::ResetSessionVIPInviteNotif() {
  for (CollectionBookVIPData& vip : Book().vips) vip.hasShownInviteNotif = false;
}

// Null for an unknown key, where the VIP lookup throws, so callers must check. The pointer holds
// until LoadCustomers runs again.
const CustomerGeneralInfo* CollectionBookManager::GetCustomerGeneralInfo(std::string_view prefabKey) const {
  for (const CustomerGeneralInfo& customer : customerCachedInfo) {
    if (customer.db->prefabKey == prefabKey) return &customer;
  }
  return nullptr;
}

void CollectionBookManager::AddCustomerEncounterExp(std::string_view prefabKey) {
  const CustomerGeneralInfo* customer = GetCustomerGeneralInfo(prefabKey);
  if (!customer) return;
  CollectionBookCustomerData& saved = customer->data();
  // Zero experience is the sign of a first encounter, so this has to be asked before the count
  // goes up.
  if (saved.encounterExp == 0) {
    saved.isNew = true;
    Tracking().TrackCustomerUnlocked(*customer);
  }
  ++saved.encounterExp;
  // Equality reports a threshold at the one encounter that reaches it, and an absent threshold at
  // the top level equals nothing. With thresholds 5 and 12 and the customer still at level 0, the
  // 5th encounter reports and the 12th does not.
  if (NextThreshold(*customer) == saved.encounterExp) ReportMilestone(*customer, saved.encounterExp);
}

bool CollectionBookManager::CustomerCanLevelUp(std::string_view prefabKey) const {
  const CustomerGeneralInfo* customer = GetCustomerGeneralInfo(prefabKey);
  return customer && CanLevelUp(*customer);
}

bool CollectionBookManager::HasAnyCustomerToLevelUp() const {
  return std::ranges::any_of(customerCachedInfo, CanLevelUp);
}

// Raises one level a call. The check has already found the customer and its next threshold, which
// is why both are dereferenced below without another test.
bool CollectionBookManager::TryLevelUpCustomer(std::string_view prefabKey) {
  if (!CustomerCanLevelUp(prefabKey)) return false;
  const CustomerGeneralInfo& customer = *GetCustomerGeneralInfo(prefabKey);
  // A threshold that was passed while an earlier level-up waited has not been reported.
  const int32_t threshold = *NextThreshold(customer);
  // The threshold is read before the level rises, as afterwards it would be the following one.
  // With thresholds 5 and 12 and 12 encounters, the first call finds 5 already reported; the
  // second finds 5 below 12 and reports 12.
  if (customer.data().lastExpMilestone < threshold) ReportMilestone(customer, threshold);
  ++customer.data().level;
  Tracking().TrackCustomerUpgraded(customer);
  G::Save(false);
  return true;
}

std::string CollectionBookManager::GetNextCustomerKeyInGroupedCustomers(std::string_view currentKey,
                                                                        bool& isTLS) const {
  return NeighbourKey(currentKey, 1, isTLS);
}

std::string CollectionBookManager::GetPrevCustomerKeyInGroupedCustomers(std::string_view currentKey,
                                                                        bool& isTLS) const {
  return NeighbourKey(currentKey, -1, isTLS);
}

// An unknown key gives an empty one. isTLS speaks of the neighbour returned, not of the current
// customer.
std::string CollectionBookManager::NeighbourKey(std::string_view currentKey, int step, bool& isTLS) const {
  isTLS = false;
  const int position = IndexOf(groupedCustomersKeyList, std::string(currentKey));
  if (position < 0) return {};
  const auto count = std::ssize(groupedCustomersKeyList);
  // Adding count keeps the left side of % from going negative. With 4 keys, stepping back from 0
  // gives (0 - 1 + 4) % 4 = 3, and stepping on from 3 gives 8 % 4 = 0.
  const std::string& key = groupedCustomersKeyList[(position + step + count) % count];
  isTLS = !GetCustomerGeneralInfo(key)->db->tlsBundleId.empty();
  return key;
}

// A customer counts as collected from the first encounter, whatever its level.
bool CollectionBookManager::CanClaimCustomerGroupRewards(int groupId) const {
  const auto isMet = [](const CustomerGeneralInfo& customer) { return customer.data().encounterExp > 0; };
  return !IsCustomerGroupRewardClaimed(groupId) && IsComplete(groupedCustomers, groupId, isMet);
}

bool CollectionBookManager::IsCustomerGroupRewardClaimed(int groupId) const {
  return IndexOf(Book().claimedCustomerGroupRewardIds, groupId) >= 0;
}

bool CollectionBookManager::HasClaimableCustomerGroupRewards() const {
  return std::ranges::any_of(groupedCustomers,
                             [this](auto& group) { return CanClaimCustomerGroupRewards(group.first); });
}

bool CollectionBookManager::TryClaimCustomerGroupReward(int groupId) {
  return ClaimOnce(Book().claimedCustomerGroupRewardIds, groupId, config->customerGroupCompletedRewards,
                   CurrencyOperationContext::CustomerCollectionReward());
}

const ManagerGeneralInfo* CollectionBookManager::GetManagerGeneralInfo(int managerId) const {
  // The id is used as a position, so this finds the right manager as long as each row's index
  // equals its place in the table.
  return AtPosition(managerCachedInfo, managerId);
}

const ManagerGeneralInfo* CollectionBookManager::GetManagerTLSGeneralInfo(int managerId) const {
  return AtPosition(managerTLSCachedInfo, managerId);
}

// Three sources: the purchase list for the time-limited spa, story progress for manager 0, and the
// player's currency count for the rest. Manager 0 is hired once the highest unlocked level is 6,
// not yet at 5.
bool CollectionBookManager::IsManagerHired(int id, bool isTLS) const {
  if (isTLS) return IndexOf(G::userData->Currencies.TLSManagerPurchasedIndexList, id) >= 0;
  if (id == 0) return G::sagaMapService->GetMaxTotalUnlockedLevel() > kStoryManagerLevel;
  return G::playerCurrencyService->GetCount(CurrencyType::PremiumManager, 0, id) > 0;
}

// isTLS has to pick the claimed list, the groups and the hiring check together, because the same
// id means a different group or manager in each kind.
bool CollectionBookManager::CanClaimManagerGroupRewards(int groupId, bool isTLS) const {
  const auto isHired = [&](const ManagerGeneralInfo& manager) { return IsManagerHired(manager.id, isTLS); };
  return !IsManagerGroupRewardClaimed(groupId, isTLS) &&
         IsComplete(isTLS ? groupedManagersTLS : groupedManagers, groupId, isHired);
}

bool CollectionBookManager::IsManagerGroupRewardClaimed(int groupId, bool isTLS) const {
  return IndexOf(ClaimedManagerGroups(isTLS), groupId) >= 0;
}

bool CollectionBookManager::HasClaimableManagerGroupRewards() const {
  const auto anyIn = [this](const ManagerGroups& groups, bool isTLS) {
    return std::ranges::any_of(groups, [&](auto& group) { return CanClaimManagerGroupRewards(group.first, isTLS); });
  };
  return anyIn(groupedManagers, false) || anyIn(groupedManagersTLS, true);
}

bool CollectionBookManager::TryClaimManagerGroupReward(int groupId, bool isTLS) {
  return ClaimOnce(ClaimedManagerGroups(isTLS), groupId, config->managerGroupCompletedRewards,
                   CurrencyOperationContext::ManagerCollectionReward());
}
