/*
 * Keeps the player's home: which rooms are done, which furniture is owned and placed, and the
 * stars won towards it. The lasting state sits in the save record that Data returns, while the
 * database tables say which houses, rooms and slots exist; queries join the two by index. Loading
 * a save repairs the record, and DoInitialize fills the shop and may start the download. A
 * completed level pays stars and notes new furniture for the lobby, and ApplyDecoration places a
 * piece, updates the room's progress and saves.
 */
#include "meta/home_decor/home_decor_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "assets/asset_bundle_manager.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/db_wrapper.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/graphics/material.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/list_extensions.h"
#include "framework/util/util.h"
#include "framework/zoq.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/home_decor/room/home_decor_room_manager.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"

namespace {

// Saves of these versions counted stars wrongly, and are given the balance at which the feature shows.
constexpr std::array kStarMigrationVersions{"1.1.16", "1.1.17", "1.1.19"};
constexpr char kChangePaintMaterial[] = "Materials/ChangePaint";

const HomeDecorConfig& Config() { return G::gameConfig->homeDecorConfig; }

// Keeps the counts of the indexes that both lengths share.
void FitToTable(std::vector<int32_t>& counts, size_t length) {
  // Rows added to the table start at zero: counts of 2, 0, 1 for a table of 5 become 2, 0, 1, 0,
  // 0. Counts past the end of a shorter table are dropped.
  if (counts.size() != length) counts.resize(length, 0);
}

int64_t Stars() { return G::playerCurrencyService->GetCount(CurrencyType::Stars); }

}  // namespace

// Returns the live record, so a write through it changes the player's data in memory at once, and
// G::Save is what asks for it to be stored. Being static, it gives const methods a record that can
// be changed too.
HomeDecorData& HomeDecorManager::Data() { return G::userData->homeDecorData; }

// --- Start-up

void HomeDecorManager::OnPlayerDataLoaded(const std::string& loadedDataAppVersion) {
  // The order matters: the count arrays must fit the furniture table before the shop reads them,
  // and the latest room must be corrected before its availability is tested below.
  CompleteRecord();
  MigrateStarsOfVersion(loadedDataAppVersion);
  ReadLatestRoomWithinTheHouses();
  HomeDecorData& home = Data();
  // Remembers that the player has got ahead of the content. Once the room becomes available, this
  // flag together with IsRoomAvailable is what raises the new room reminder and tooltip.
  if (!home.waitingForNewRoom && !IsRoomAvailable(home.lastUnlockedHouseInfo)) home.waitingForNewRoom = true;
  // A restored save brings its own stock and belongings, so the shop's lists follow it.
  if (initialized) shopManager.DoInitialize();
}

// The latest room is where a room's completion leaves it: a room of a house, or the first room of the house after the
// last one that the player completed, which may still be to come. One past that, which only damage writes, is read as
// the latest room is made, the first room whose mandatory slots are not all filled, where it would wait for a room
// that never comes.
void HomeDecorManager::ReadLatestRoomWithinTheHouses() {
  HouseInfoData& latest = Data().lastUnlockedHouseInfo;
  const int houses = static_cast<int>(G::dbService->db->homeDecorHouseDbs.size());
  const auto roomsOf = [](int house) {
    return static_cast<int>(G::dbService->GetHouseProgressionDBList(house).size());
  };
  // With two houses of 3 and 4 rooms, room 3 of house 1 is reachable and room 4 is not; room 0 of
  // house 2 is the place after the end, and room 1 of house 2 is not reachable. A house without
  // rooms in the table accepts the room index as it is.
  const bool reachable = latest.houseIndex < houses
                             ? roomsOf(latest.houseIndex) == 0 || latest.roomIndex < roomsOf(latest.houseIndex)
                             : latest.houseIndex == houses && latest.roomIndex == 0;
  if (reachable) return;
  // Starts as the place after the last house, which is the answer if no unfinished room turns up.
  // The outer loop goes on only while this value stands, so the first room found ends both loops.
  HouseInfoData first{houses, 0};
  for (int house = 0; house < houses && first.houseIndex == houses; ++house) {
    for (int room = 0; room < roomsOf(house); ++room) {
      if (IsRoomMandatoryCompleted(house, room)) continue;
      first = {house, room};
      break;
    }
  }
  Log::Warning(
      "The save's latest room {} of house {} is none that the houses lead to; it is read as room {} of house {}",
      latest.roomIndex, latest.houseIndex, first.roomIndex, first.houseIndex);
  latest = first;
}

// Can run again for a new session, so it resets what belongs to the last one: the furniture noted
// for a level and the actions waiting on a download. The record is fitted to the table before the
// shop reads it.
void HomeDecorManager::DoInitialize() {
  CompleteRecord();
  shopManager.DoInitialize();
  unlockedFurnitureOnThisLevel.clear();
  Parameter::COLOR_HOMEDECOR_STARS_INSUFFICIENT = *Color::Parse("#FF678E");
  if (G::userData->updateUser) MigrateStarsOfVersion(G::lastCachedVersion);
  // Has to come before TryDownloadAdditionalBundles, which returns at once while this is false.
  // The waiting actions are cleared before that call too, so that none registered for the new
  // download is lost.
  initialized = true;
  onDownloadCompleted.clear();
  TryDownloadAdditionalBundles();
  CheckFurnitureReminderNotif(CheckFurnitureReminder::All);
}

void HomeDecorManager::CompleteRecord() {
  HomeDecorData& home = Data();
  const size_t furnitureCount = G::dbService->GetFurnitureDB().size();
  FitToTable(home.furniturePurchaseCounts, furnitureCount);
  FitToTable(home.furnitureInventoryArray, furnitureCount);
}

void HomeDecorManager::MigrateStarsOfVersion(const std::string& version) {
  // The version must match one of the listed texts exactly; any other save keeps its stars.
  if (std::ranges::find(kStarMigrationVersions, version) == kStarMigrationVersions.end()) return;
  const auto& config = Config();
  if (G::sagaMapService->GetMaxTotalUnlockedLevel() < config.levelToGetInitialStar) return;
  // The reset makes the deposit a fixed balance and not an addition. With 20 stars to unlock and 5
  // visible the player ends at 15, the lowest count at which the lobby button passes its star
  // check.
  G::playerCurrencyService->ResetStars();
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(config.minStarToUnlock - config.minStarVisuallyToUnlock),
                                       CurrencyOperationContext::LevelCompletedReward());
}

// --- Houses and rooms

bool HomeDecorManager::IsHouseAvailable(int houseIndex) const {
  const auto house = G::dbService->GetHomeDecorHouseDB(houseIndex);
  return house && house->available && house->roomReadyCount > 0;
}

bool HomeDecorManager::IsRoomAvailable(const HouseInfoData& infoData) const {
  const auto house = G::dbService->GetHomeDecorHouseDB(infoData.houseIndex);
  // Rooms become ready from the front: with 3 ready, indexes 0 to 2 are available and 3 is not,
  // even if the house lists more. A missing house or a negative index gives false.
  return house && house->available && infoData.roomIndex >= 0 && infoData.roomIndex < house->roomReadyCount;
}

// Reads the stored flag and does not count slots. A room without a progress entry, such as one
// never decorated, is not completed.
bool HomeDecorManager::IsRoomMandatoryCompleted(int houseIndex, int roomIndex) const {
  for (const HouseProgressData& progress : Data().HouseProgressDatas) {
    if (progress.houseInfo.IsEquals({houseIndex, roomIndex})) return progress.isMandatoryCompleted;
  }
  return false;
}

// One unfinished room is enough for false. A house whose progression list is empty counts as
// completed, since no room speaks against it.
bool HomeDecorManager::IsHouseCompleted(int houseIndex) const {
  const int rooms = static_cast<int>(G::dbService->GetHouseProgressionDBList(houseIndex).size());
  for (int room = 0; room < rooms; ++room) {
    if (!IsRoomMandatoryCompleted(houseIndex, room)) return false;
  }
  return true;
}

// The target comes from the progression table and not from the ready rooms, so rooms still to come
// count as undone: 2 finished of 5 listed gives 2 and 5.
void HomeDecorManager::GetHouseProgress(int houseIndex, int& progress, int& target) const {
  target = static_cast<int>(G::dbService->GetHouseProgressionDBList(houseIndex).size());
  progress = 0;
  for (int room = 0; room < target; ++room) progress += IsRoomMandatoryCompleted(houseIndex, room) ? 1 : 0;
}

int HomeDecorManager::GetRoomSlotCount(const HouseInfoData& infoData, bool mandatoryOnly) const {
  const auto& slots = G::dbService->GetRoomProgressionDBList(infoData.houseIndex, infoData.roomIndex);
  if (!mandatoryOnly) return static_cast<int>(slots.size());
  return static_cast<int>(std::ranges::count_if(slots, &HomeDecorRoomProgressionSetting::isMandatory));
}

// Counts saved entries, which equals filled slots because ApplyDecoration removes the slot's old
// entry before it adds the new one.
int HomeDecorManager::GetAppliedRoomSlotCount(const HouseInfoData& infoData, bool mandatoryOnly) const {
  return static_cast<int>(GetAppliedDecorations(infoData, mandatoryOnly).size());
}

bool HomeDecorManager::IsSlotCategoryExistsInRoom(const HouseInfoData& houseInfoData,
                                                  std::string_view slotCategory) const {
  const auto& slots = G::dbService->GetRoomProgressionDBList(houseInfoData.houseIndex, houseInfoData.roomIndex);
  return std::ranges::any_of(slots, [&](const auto& slot) { return slot.slotCategory == slotCategory; });
}

// Both the manager and the view of the room have to be there.
bool HomeDecorManager::IsRoomLoaded() const { return currentRoomManager && homeDecorRoomView; }

HouseInfoData HomeDecorManager::GetLatestAvailableRoom() const {
  const HouseInfoData& latest = Data().lastUnlockedHouseInfo;
  HouseInfoData result = latest;
  if (IsHouseAvailable(latest.houseIndex)) return result;
  for (int house = latest.houseIndex - 1; house >= 0; --house) {
    if (!IsHouseAvailable(house)) continue;
    result.houseIndex = house;
    const auto row = G::dbService->GetHomeDecorHouseDB(house);
    const int roomCount = row ? row->roomCount : 0;
    if (IsHouseCompleted(house)) {
      // A finished house answers with its last room: 4 rooms give index 3. The clamp keeps a house
      // without rooms at 0 and not at -1.
      result.roomIndex = std::max(roomCount - 1, 0);
      break;
    }
    result.roomIndex = 0;
    for (int room = 0; room < roomCount; ++room) {
      if (!IsRoomMandatoryCompleted(house, room)) {
        result.roomIndex = room;
        break;
      }
    }
  }
  return result;
}

// Steps back one room, and from a house's first room to the last room of the house before: after a
// house of 4 rooms, room 0 of house 2 gives room 3 of house 1. From room 0 of house 0 the house
// index comes out as -1, so a caller has to allow for that.
HouseInfoData HomeDecorManager::GetPrevHouseInfoData() const {
  const HouseInfoData& latest = Data().lastUnlockedHouseInfo;
  if (latest.roomIndex > 0) return {latest.houseIndex, latest.roomIndex - 1};
  const auto previous = G::dbService->GetHomeDecorHouseDB(latest.houseIndex - 1);
  return {latest.houseIndex - 1, std::max((previous ? previous->roomCount : 0) - 1, 0)};
}

// Numbers rooms through all houses from zero: with houses of 3 and 4 rooms, room 1 of house 2 is 3
// + 4 + 1 = 8. A house without a row adds nothing.
int HomeDecorManager::GetGlobalRoomIndex(int houseIndex, int roomIndex) const {
  int index = roomIndex;
  for (int house = 0; house < houseIndex; ++house) {
    if (const auto row = G::dbService->GetHomeDecorHouseDB(house)) index += row->roomCount;
  }
  return index;
}

// --- Placed decorations

bool HomeDecorManager::AppliedDecorationDataIsEqual(const AppliedDecorationData& a, const AppliedDecorationData& b,
                                                    bool shouldCheckSameFurniture) {
  // House, room and slot make up the place. Without the furniture check, two entries with
  // different pieces in the same slot are equal, which is how a slot's old piece is found for
  // removal.
  return a.houseIndex == b.houseIndex && a.roomIndex == b.roomIndex && a.slotIndex == b.slotIndex &&
         (!shouldCheckSameFurniture || a.furnitureIndex == b.furnitureIndex);
}

// Clears the slot whatever piece stands in it, and tells whether there was one. The furniture
// index of the argument is ignored.
bool HomeDecorManager::RemoveAppliedDecorationData(const AppliedDecorationData& toRemove) {
  auto& applied = Data().appliedDecorationData;
  return std::erase_if(applied,
                       [&](const auto& entry) { return AppliedDecorationDataIsEqual(entry, toRemove, false); }) > 0;
}

// The slot index is a position in the room's progression list. An index outside it gives null,
// which callers must test, since a saved entry may name a slot that the table lacks.
const HomeDecorRoomProgressionSetting* HomeDecorManager::SlotSetting(int houseIndex, int roomIndex,
                                                                     int slotIndex) const {
  const auto& slots = G::dbService->GetRoomProgressionDBList(houseIndex, roomIndex);
  return slotIndex >= 0 && slotIndex < static_cast<int>(slots.size()) ? &slots[slotIndex] : nullptr;
}

// Returns copies, so changing them leaves the save as it is. An entry whose slot is not in the
// table is left out when only mandatory slots are wanted, but is included otherwise.
std::vector<AppliedDecorationData> HomeDecorManager::GetAppliedDecorations(const HouseInfoData& houseInfoData,
                                                                           bool mandatoryOnly) const {
  std::vector<AppliedDecorationData> found;
  for (const AppliedDecorationData& entry : Data().appliedDecorationData) {
    if (entry.houseIndex != houseInfoData.houseIndex || entry.roomIndex != houseInfoData.roomIndex) continue;
    if (mandatoryOnly) {
      const auto* slot = SlotSetting(entry.houseIndex, entry.roomIndex, entry.slotIndex);
      if (!slot || !slot->isMandatory) continue;
    }
    found.push_back(entry);
  }
  return found;
}

std::optional<AppliedDecorationData> HomeDecorManager::GetAppliedDecorationInSlot(const HouseInfoData& houseInfoData,
                                                                                  int slotIndex) const {
  for (const AppliedDecorationData& entry : Data().appliedDecorationData) {
    if (entry.houseIndex == houseInfoData.houseIndex && entry.roomIndex == houseInfoData.roomIndex &&
        entry.slotIndex == slotIndex) {
      return entry;
    }
  }
  return std::nullopt;
}

// Placing a piece does not lower its owned count, so the placed ones are subtracted here, over all
// houses and rooms: 3 owned with 2 placed leaves 1. An index outside the inventory counts as none
// owned.
int HomeDecorManager::GetAvailableFurnitureCount(int furnitureIndex) const {
  const auto& owned = Data().furnitureInventoryArray;
  const int count = furnitureIndex >= 0 && furnitureIndex < static_cast<int>(owned.size()) ? owned[furnitureIndex] : 0;
  const auto placed =
      std::ranges::count(Data().appliedDecorationData, furnitureIndex, &AppliedDecorationData::furnitureIndex);
  return count - static_cast<int>(placed);
}

void HomeDecorManager::ApplyDecoration(const AppliedDecorationData& data) {
  // The piece in its slot and what placing it pays reach the disk in one write.
  const SaveBatch batch;
  // The old entry goes before the new one is added, which keeps one entry per slot. Whether there
  // was one is remembered, as it decides the optional reward below.
  const bool hadOne = RemoveAppliedDecorationData(data);
  Data().appliedDecorationData.push_back(data);
  const auto* slot = SlotSetting(data.houseIndex, data.roomIndex, data.slotIndex);
  const bool mandatory = slot && slot->isMandatory;
  if (mandatory) {
    // Mandatory slots count towards finishing the room, and are checked again on every placement,
    // replacements included.
    UpdateRoomMandatoryProgress(data.houseIndex, data.roomIndex);
  } else if (!hadOne) {
    std::vector<PlayerCurrency> rewards;
    std::vector<PlayerCurrencyContainer> containers;
    // Only filling an empty optional slot can pay, so swapping pieces back and forth earns
    // nothing. The claim is made first and does not depend on the view; without a view only the
    // particle is left out.
    if (TryClaimRoomOptionalRewards(rewards, containers) && homeDecorRoomView) {
      Detach(homeDecorRoomView->ShowOptionalGemsRewardParticle(1));
    }
  }
  // Once something has been placed, the mark for this slot's category has served its purpose.
  if (slot) RemoveNewApplicableFurnitureNotif(slot->slotCategory);
  G::gameSupport->trackingHandler->TrackHomeDecorDecorationPlaced(GetHouseName(currentOpenedRoom.houseIndex),
                                                                  currentOpenedRoom.roomIndex + 1, !mandatory,
                                                                  data.slotIndex, data.furnitureIndex);
  G::Save(false);
}

// --- Stars and rewards

void HomeDecorManager::OnLevelCompleted(LevelInfoData levelInfoData, bool isTLS) {
  // Stars are paid for every completed level, before the return below; only the furniture part is
  // limited to ordinary levels with sub level 0.
  G::playerCurrencyService->TryDeposit(PlayerCurrency::Stars(Config().starAmountFromLevel),
                                       CurrencyOperationContext::LevelCompletedReward());
  showStarParticle = true;
  // Cleared before any return, so the lobby does not announce the pieces of an earlier level
  // again.
  unlockedFurnitureOnThisLevel.clear();
  if (isTLS || levelInfoData.SubLevel != 0) return;

  // The conversion counts from zero and the shop is asked with one more: index 11 asks for the
  // unlocks of level 12.
  const int level = G::sagaMapService->ConvertToLevelIndex(levelInfoData) + 1;
  unlockedFurnitureOnThisLevel = shopManager.GetFurnitureUnlockedOnLevel(level);
  if (unlockedFurnitureOnThisLevel.empty()) return;
  HomeDecorData& home = Data();
  for (const HomeDecorFurnitureDB& row : unlockedFurnitureOnThisLevel) {
    // Pieces that fit no slot of the latest room are still announced in the lobby, but set no
    // reminder, as the player could not place them there.
    if (IsSlotCategoryExistsInRoom(home.lastUnlockedHouseInfo, row.slotCategory)) {
      home.recentlyUnlockedFurnitureIndexes.push_back(row.index);
    }
  }
  CheckFurnitureReminderNotif(CheckFurnitureReminder::NewFurniture);
}

bool HomeDecorManager::ShouldShowVictoryStar() const {
  if (Data().unlocked) return true;
  // Strictly above the start of the visible stretch: with 20 to unlock and 5 visible, 15 stars
  // give false and 16 true, the first count at which the teaser bar has something to show.
  return Stars() > Config().minStarToUnlock - Config().minStarVisuallyToUnlock;
}

std::vector<PlayerCurrency> HomeDecorManager::GetGachaRewards(int amount) const {
  // The newest house may have no pool yet, so the draw falls back to the nearest earlier house that has one.
  const auto& pools = G::dbService->db->homeDecorFurnitureGachaDbs;
  std::vector<int32_t> pool;
  // The latest house may lie past the end of the pools, so the index is cut to the last one. With
  // no pools at all it becomes -1, the loop does not run and the result is empty.
  const int newest = std::min(Data().lastUnlockedHouseInfo.houseIndex, static_cast<int>(pools.size()) - 1);
  // The pool is copied, so the shuffle below does not reorder the table.
  for (int house = newest; house >= 0 && pool.empty(); --house) pool = pools[house].pool;

  std::vector<PlayerCurrency> rewards;
  if (pool.empty()) return rewards;
  Shuffle(pool);
  for (int pick = 0; pick < amount; ++pick) {
    // Each pick draws from the whole pool again, so a piece can come up more than once and the
    // amount may exceed the pool's size.
    rewards.emplace_back(CurrencyType::Furniture, 1, pool[Random::Range(0, static_cast<int>(pool.size()))]);
  }
  return rewards;
}

// --- Names

std::string HomeDecorManager::GetHouseName(int houseIndex) const {
  return Zoq::Copy()->GetCopy(fmt::format("Meta_Home_Title_Name_{}", houseIndex));
}

// Takes the category from the first slot, on the understanding that all slots of a room share it.
// A room without slots gives an empty text.
std::string HomeDecorManager::GetRoomCategory(const HouseInfoData& infoData) const {
  const auto& slots = G::dbService->GetRoomProgressionDBList(infoData.houseIndex, infoData.roomIndex);
  return slots.empty() ? "" : slots.front().roomCategory;
}

std::string HomeDecorManager::GetRoomName(const HouseInfoData& infoData) const {
  return Zoq::Copy()->GetCopy("Popup_Meta_Home_" + GetRoomCategory(infoData));
}

std::string HomeDecorManager::GetRoomCategoryNameCopy(int roomCategoryIndex) const {
  return Zoq::Copy()->GetCopy(fmt::format("Popup_Meta_Shop_Room_Category_Tab_{}", roomCategoryIndex));
}

// Unlike GetRoomCategory, this reads the house's list of rooms and not the room's slots. A room
// index outside the list gives an empty text.
std::string HomeDecorManager::GetCurrentOpenedRoomCategory() const {
  const auto& rooms = G::dbService->GetHouseProgressionDBList(currentOpenedRoom.houseIndex);
  const int room = currentOpenedRoom.roomIndex;
  return room >= 0 && room < static_cast<int>(rooms.size()) ? rooms[room].roomCategory : "";
}

// An index without a row gives an empty id, so a caller that needs a real piece has to check for
// it.
std::string HomeDecorManager::GetFurnitureId(int32_t furnitureIndex) const {
  const auto row = G::dbService->GetFurnitureDB(furnitureIndex);
  return row ? row->furnitureId : "";
}

std::string HomeDecorManager::GetDecorationNameCopy(int furnitureIndex) const {
  return GetDecorationNameCopy(GetFurnitureId(furnitureIndex));
}

std::string HomeDecorManager::GetDecorationNameCopy(const std::string& furnitureId) const {
  return Zoq::Copy()->GetCopy("Popup_Meta_Shop_Furniture_" + furnitureId + "_Title");
}

std::string HomeDecorManager::GetDecorationDescCopy(const std::string& furnitureId) const {
  return Zoq::Copy()->GetCopy("Popup_Meta_Shop_Furniture_" + furnitureId + "_Description");
}

// Loaded on first use and then kept, so callers share one material and a change to it shows
// wherever it is used. If loading gave nothing, the next call tries again.
Ref<Material> HomeDecorManager::GetChangePaintMaterial() {
  if (!changePaintMaterial) changePaintMaterial = Zoq::Asset()->GetMaterial("core", kChangePaintMaterial);
  return changePaintMaterial;
}
