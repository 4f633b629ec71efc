/*
 * Keeps a player's run through a timed event, from joining to the last milestone chest. The
 * progress lives in the save and is reached through Data(), while this object holds the name maps,
 * the lobby flags and a copy of the end time. CheckEndlessLevelEvent enrols the player and picks a
 * spa, and that spa's index then selects the maps that filter customers and translate their tasks.
 * DoInitialized must therefore run before any wave is built. Points only accumulate until
 * ClaimMilestoneReward compares them with the thresholds, deposits the rewards and moves the
 * milestone index on.
 */
#include "events/endless_level/endless_level_manager.h"

#include "app/g.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "events/endless_level/endless_level_hud.h"
#include "framework/time_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_service.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"

const std::vector<std::string> EndlessLevelManager::EXCLUDE_FROM_MAPPING_CHECKING = {"waiting", "checkout", "WakeUp"};

namespace {

int64_t Now() { return G::time->NowUnixTimeStamp(); }

// Traits are only met once their lesson has been had, and some not in the first spas.
struct TraitRule {
  std::string_view key;
  TutorialType tutorial;
  // Compared with the spa index, which counts from 0: a 2 keeps the customer out of the first two
  // spas.
  int leastSpa;
};
// A customer whose key is not in this table has no trait condition to meet.
constexpr TraitRule kTraitRules[] = {
    {"Grumpy", TutorialType::CustomerTraitsGrumpy, 0},
    {"Dirty", TutorialType::CustomerTraitsDirty, 0},
    {"Smelly", TutorialType::CustomerTraitsSmelly, 1},
    {"Toddler", TutorialType::CustomerTraitsToddlerSolve, 2},
    {"Sleepy", TutorialType::CustomerTraitsSleepy, 0},
    {"PetOwnerA", TutorialType::CustomerTraitsPetOwnerSolve, 1},
    {"PetOwnerB", TutorialType::CustomerTraitsPetOwnerSolve, 1},
    {"Indecisive", TutorialType::CustomerTraitsIndecisive, 0},
};

bool Excluded(const std::string& name) {
  return std::ranges::find(EndlessLevelManager::EXCLUDE_FROM_MAPPING_CHECKING, name) !=
         EndlessLevelManager::EXCLUDE_FROM_MAPPING_CHECKING.end();
}

std::map<std::string, std::string> MapOf(const std::vector<EndlessLevelMappingData>& entries) {
  std::map<std::string, std::string> map;
  for (const EndlessLevelMappingData& entry : entries) {
    // emplace keeps the first entry and reports the second, so a duplicate source name stops the
    // set-up instead of being dropped silently.
    if (!map.emplace(entry.nameSource, entry.nameResult).second) {
      throw std::runtime_error("the endless level maps " + entry.nameSource + " twice in one spa");
    }
  }
  return map;
}

}  // namespace

EndlessLevelData& EndlessLevelManager::Data() const { return G::userData->endlessLevelData; }

const EndlessLevelConfig& EndlessLevelManager::Config() const { return G::gameConfig->endlessLevelConfig; }

void EndlessLevelManager::OnPlayerDataLoaded() {
  // The copy lets GetExpireTime keep answering after the event has been marked inactive.
  if (Data().isActive) _currentEventEndTime = Data().endTime;
  // A spa past those that the event chooses among, which only damage writes, is chosen again among them, as the
  // event's start chooses it: the level is played there, and the windows show it.
  const int32_t lastToChoose = std::max(0, G::userData->Progress.SageLocationClaimedId - 2);
  // With a claimed id of 5 the limit is 3; with 2 or less it is 0, so the first spa is always
  // accepted.
  if (Data().currentSpaId > lastToChoose) {
    Log::Warning("The save's endless level spa {} is past the spas passed; it is chosen again", Data().currentSpaId);
    RandomizeCurrentLocation();
  }
}

void EndlessLevelManager::DoInitialized() {
  initialized = true;
  // Emptied first so that a second call does not append. Both lists grow together in the order of
  // the configuration, which makes the position in them the spa index.
  taskMappingData.clear();
  itemMappingData.clear();
  for (const EndlessLevelTaskMappingWrapper& spa : Config().mappingDatas) {
    taskMappingData.push_back(MapOf(spa.taskMappingDatas));
    itemMappingData.push_back(MapOf(spa.itemMappingDatas));
  }
}

void EndlessLevelManager::DoUpdate(float dtSec) {
  updateBuffer += dtSec;
  if (updateBuffer < 1) return;
  // Taking off 1 instead of zeroing keeps the remainder: a buffer of 1.3 goes on from 0.3. It is
  // paid before the checks below, so a look refused by a busy lobby is simply tried again about a
  // second later.
  updateBuffer -= 1;
  // The end never cuts into a claim: only a quiet lobby looks for it.
  if (G::sceneLoader->IsLoading || G::sceneLoader->StageType != StageType::Lobby) return;
  if (G::popupHandler->HasAnyOpenPopups() || G::lobbyQueue->queueActive) return;
  if (Data().isActive && IsEventEnded()) OnEventEnded();
}

Task<> EndlessLevelManager::CheckEndlessLevelEvent() {
  const auto& event = G::liveEventManager->activeEndlessLevel;
  EndlessLevelData& data = Data();
  if (!event) {
    endlessLevelExists = false;
  } else {
    const int64_t now = Now(), start = event->startTimeInSec, end = event->endTimeInSec;
    // Newcomers need enough time left: with an end at 10000 and a minimum of 3600, the last second
    // to join is 6400. A player already in an event skips this limit.
    if (now <= end - Config().minDurationToJoinInSec || data.isActive) {
      endlessLevelExists = true;
      // This check can run repeatedly during one event. The saved end then lies at or after the
      // start, so the condition is false and the progress is not wiped; a save from an event that
      // ended before this one began is replaced.
      const bool olderEvent = !data.isActive || data.endTime < start;
      if (start <= now && now <= end && IsUnlocked() && olderEvent) {
        data.startTime = start;
        data.endTime = end;
        data.currentPoint = data.currentMilestoneIndex = data.levelAttemptCount = data.lastMilestonePoint = 0;
        data.isActive = true;
        data.hasReachedAllMilestones = data.hasShownStartTeaserPopup = data.hasShownReminderTeaserPopup = false;
        _currentEventEndTime = end;
        RandomizeCurrentLocation();
      }
    }
  }
  // Setup decides the badge's visibility anew, so it has to follow the enrolment above.
  if (G::gameReady && endlessLevelExists && G::lobbyUI && G::lobbyUI->endlessLevelHUD) {
    G::lobbyUI->endlessLevelHUD->Setup();
  }
  co_return;
}

bool EndlessLevelManager::IsEventEnded() const {
  const int64_t end = Data().endTime;
  // An end of 0 means that no event was recorded and counts as not ended. The end second itself
  // still belongs to the event, as in the enrolment check.
  return end >= 1 && end < Now();
}

void EndlessLevelManager::OnEventEnded() {
  // Points, milestone index and end time stay in the save; the next enrolment resets them. The
  // badge's Setup below hides it, since it requires isActive.
  Data().isActive = false;
  endlessLevelExists = false;
  if (G::lobbyUI && G::lobbyUI->endlessLevelHUD) G::lobbyUI->endlessLevelHUD->Setup();
}

void EndlessLevelManager::ResetData() {
  EndlessLevelData& data = Data();
  data.currentPoint = data.currentMilestoneIndex = data.levelAttemptCount = data.currentSpaId = 0;
  data.lastMilestonePoint = 0;
  data.hasReachedAllMilestones = data.hasShownStartTeaserPopup = false;
}

Task<> EndlessLevelManager::LoadLevel(bool loadIconBundle) {
  if (!endlessLevelExists) co_return;
  // The icons are awaited before the scene starts to load. The saved index is raised by one for
  // the lookup, and the location it returns is raised by one again for the bundle.
  if (loadIconBundle) {
    const int location = G::sagaMapService->GetLocationIndexFromSpaId(Data().currentSpaId + 1);
    co_await G::asset->LoadSpaIconBundleOfMapId(location + 1);
  }
  co_await G::sceneLoader->LoadEndlessLevel();
}

std::shared_ptr<const LevelDB> EndlessLevelManager::GetLevelData(Ref<LevelData>* levelData) const {
  // The pointer is optional. When given, it is always written, with null if there is no main
  // object, so a stale reference never survives the call.
  if (levelData) *levelData = G::main ? Ref<LevelData>(G::main->endlessLevelData) : nullptr;
  return G::dbService->GetEndlessLevelDB();
}

std::optional<std::vector<Ref<LevelEvent>>> EndlessLevelManager::GetLevelActions() const {
  // Without level data the result is an empty list, not an empty optional.
  if (!G::main || !G::main->endlessLevelData) return std::vector<Ref<LevelEvent>>{};
  return G::main->endlessLevelData->levelActions;
}

// Negative once the end has passed; a caller that displays it has to clamp it, as the lobby badge
// does.
TimeSpan EndlessLevelManager::GetTimeRemaining() const { return GetExpireTime() - G::time->NowDateTime(); }

DateTime EndlessLevelManager::GetExpireTime() const {
  return DateTime::FromUnixSeconds(Data().isActive ? Data().endTime : _currentEventEndTime);
}

bool EndlessLevelManager::IsUnlocked() const {
  return G::sagaMapService->GetMaxTotalUnlockedLevel() >= Config().unlockLevel;
}

bool EndlessLevelManager::CanShowTeaserPopup(EndlessLevelTeaserOpenReason& openReason) const {
  using enum EndlessLevelTeaserOpenReason;
  if (!G::userData->Tutorial.HasTutorial(TutorialType::EndlessLevelUnlocked, true)) {
    openReason = None;
    return false;
  }
  // The flag is only read here. Until something else sets it, each call that gets this far answers
  // EventStart.
  openReason = Data().hasShownStartTeaserPopup ? Reminder : EventStart;
  return true;
}

// Among the spas already passed; the first one when none is.
void EndlessLevelManager::RandomizeCurrentLocation() {
  Data().currentSpaId = std::max(0, Random::Range(0, G::userData->Progress.SageLocationClaimedId - 1));
}

std::map<int32_t, EndlessLevelCustomerSpawnWaveData> EndlessLevelManager::GetEndlessLevelCustomerSpawnDict() const {
  std::map<int32_t, EndlessLevelCustomerSpawnWaveData> waves;
  int offset = 0;
  for (const LevelCustomerSpawnConfig& config : G::dbService->GetEndlessLevelCustomerSpawnConfig()) {
    const auto difficulty = static_cast<int32_t>(config.difficulty);
    EndlessLevelCustomerSpawnWaveData wave{.difficulty = difficulty,
                                           .waveSpawnNumber = Config().SpawnNumberOfDifficulty(difficulty)};
    for (int j = 0; j < std::ssize(config.customers); ++j) {
      if (IsValidCustomerSpawnConfig(config.customers[j])) wave.spawnDatas.push_back({offset + j, config.customers[j]});
    }
    // The offset counts refused customers too and moves on even when the whole wave is dropped.
    // After a first row of 4 customers, the third customer of the next row gets index 4 + 2 = 6,
    // whichever of the earlier ones were refused.
    offset += static_cast<int>(config.customers.size());
    if (wave.spawnDatas.empty()) continue;
    // Difficulty is the key, so two waves that both kept customers may not share one. Emptied
    // waves were skipped before this and do not collide.
    if (!waves.emplace(difficulty, std::move(wave)).second) {
      throw std::runtime_error(fmt::format("two endless waves have the difficulty {}", difficulty));
    }
  }
  return waves;
}

bool EndlessLevelManager::IsValidCustomerSpawnConfig(const CustomerSpawnConfig& config) const {
  const int spa = Data().currentSpaId;
  for (const TraitRule& rule : kTraitRules) {
    if (config.customerInfoKey != rule.key) continue;
    // Both conditions must hold: a Smelly customer is refused in spa 0 even when the lesson has
    // been had.
    if (!G::userData->Tutorial.HasTutorial(rule.tutorial, true) || spa < rule.leastSpa) return false;
  }
  // A spa without maps refuses every customer here, before the lists are indexed. One check covers
  // both lists because they have the same length.
  if (spa < 0 || spa >= std::ssize(taskMappingData)) return false;
  const auto& tasks = taskMappingData[spa];
  const auto& items = itemMappingData[spa];
  for (const CustomerTask& task : config.tasks) {
    // One name without a mapping rejects the whole customer, so that ConvertTaskByMapping can
    // later look up each name without a fallback.
    if (!Excluded(task.taskName) && !tasks.contains(task.taskName)) return false;
    for (const std::string& item : task.additionalItem) {
      if (!Excluded(item) && !items.contains(item)) return false;
    }
  }
  return true;
}

std::vector<CustomerTask> EndlessLevelManager::ConvertTaskByMapping(const std::vector<CustomerTask>& tasks) const {
  const int spa = Data().currentSpaId;
  // at() throws on a missing spa or name. The tasks passed in should have gone through
  // IsValidCustomerSpawnConfig for the same spa, so the spa must not be chosen again between the
  // two.
  const auto& taskMap = taskMappingData.at(spa);
  const auto& itemMap = itemMappingData.at(spa);
  std::vector<CustomerTask> converted;
  for (const CustomerTask& source : tasks) {
    CustomerTask task;
    task.taskName = Excluded(source.taskName) ? source.taskName : taskMap.at(source.taskName);
    // The hash is taken from the translated name, so the name has to be set first.
    task.taskHashed = G::dbService->GetTaskHashedFrom(task.taskName);
    for (const std::string& item : source.additionalItem) {
      task.additionalItem.push_back(Excluded(item) ? item : itemMap.at(item));
    }
    converted.push_back(std::move(task));
  }
  return converted;
}

LevelInfoData EndlessLevelManager::GetLevelInfoData() const {
  const int spa = Data().currentSpaId;
  // The level is the last index of the location: 40 levels give 39. Without sequence data the
  // count of 1 gives 0, and the clamp does the same for an empty location.
  const int levels = G::locationSequenceData ? G::locationSequenceData->GetLocationTotalLevels(spa) : 1;
  return {spa, std::max(levels - 1, 0), 0};
}

// The product is taken in single precision and rounded in double, halves to the even neighbour: 10 at 75% is 8.
int EndlessLevelManager::GetAdjustedCashEarned(int cashEarned) const {
  const float product = Config().adjustmentPercentageCashEarned / 100.0f * static_cast<float>(cashEarned);
  return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

float EndlessLevelManager::GetAdjustedStationSpeed(float seconds) const {
  // The percentage scales the duration, not the rate: 80 turns 5 seconds into 4, so a lower value
  // makes stations faster.
  return Config().adjustmentPercentageStationSpeed / 100.0f * seconds;
}

int EndlessLevelManager::MilestoneIndex(int milestoneIndex) const {
  return milestoneIndex < 0 ? Data().currentMilestoneIndex : milestoneIndex;
}

bool EndlessLevelManager::IsMilestoneReached() const {
  const EndlessLevelData& data = Data();
  if (data.hasReachedAllMilestones) return false;
  const auto& milestones = Config().milestoneConfig.milestones;
  // The saved index may equal the number of milestones, or exceed it if the configuration shrinks,
  // so it is checked before it is used.
  if (data.currentMilestoneIndex >= std::ssize(milestones)) return false;
  return data.currentPoint >= milestones[data.currentMilestoneIndex].requiredPoint;
}

int EndlessLevelManager::GetMilestoneReachedCount() const {
  const EndlessLevelData& data = Data();
  const auto& milestones = Config().milestoneConfig.milestones;
  if (!IsMilestoneReached()) return 0;
  int count = 0;
  // Thresholds are totals, not steps, and the count stops at the first one not met. With 10, 25
  // and 50, 30 points and index 0, the result is 2.
  for (int i = data.currentMilestoneIndex;
       i < std::ssize(milestones) && milestones[i].requiredPoint <= data.currentPoint; ++i) {
    ++count;
  }
  return count;
}

int EndlessLevelManager::GetCurrentMilestonePoint() const { return Data().currentPoint; }

int EndlessLevelManager::GetCurrentMilestoneIndex() const { return Data().currentMilestoneIndex; }

int EndlessLevelManager::GetMilestoneRequiredPoint(int milestoneIndex) const {
  if (Data().hasReachedAllMilestones) return 0;
  const auto& milestones = Config().milestoneConfig.milestones;
  const int index = MilestoneIndex(milestoneIndex);
  // An index past the list also gives 0, so a 0 does not by itself prove that all milestones are
  // done.
  return index < std::ssize(milestones) ? milestones[index].requiredPoint : 0;
}

float EndlessLevelManager::GetMilestoneProgress(int milestoneIndex, bool usePrevPoint) const {
  const EndlessLevelData& data = Data();
  if (data.hasReachedAllMilestones) return 1;
  const auto& milestones = Config().milestoneConfig.milestones;
  const int i = MilestoneIndex(milestoneIndex);
  if (i >= std::ssize(milestones)) return 1;
  float points = static_cast<float>(usePrevPoint ? data.lastMilestonePoint : data.currentPoint);
  float required = static_cast<float>(milestones[i].requiredPoint);
  // Both numbers are measured from the previous threshold. With thresholds 10 and 30, 15 points
  // fill (15 - 10) / (30 - 10) = 0.25 of the second bar; 8 points would give a negative share,
  // which the clamp turns into 0.
  if (i > 0) {
    points -= static_cast<float>(milestones[i - 1].requiredPoint);
    required -= static_cast<float>(milestones[i - 1].requiredPoint);
  }
  // Two equal thresholds leave a stretch of zero; it counts as full, which also avoids the
  // division.
  if (required <= 0) return 1;
  return std::clamp(points / required, 0.0f, 1.0f);
}

void EndlessLevelManager::AddMilestonePoints(int points) {
  EndlessLevelData& data = Data();
  // The old total must be stored before the addition, because the lobby animates the difference.
  // That difference covers the latest call only: adding 5 and then 3 to 0 leaves 5 and 8.
  data.lastMilestonePoint = data.currentPoint;
  data.currentPoint += points;
}

void EndlessLevelManager::UpdateLastMilestonePoint() { Data().lastMilestonePoint = Data().currentPoint; }

bool EndlessLevelManager::MilestonePointHasUpdated(int& difference) const {
  difference = std::max(0, Data().currentPoint - Data().lastMilestonePoint);
  // True for a change in either direction, while the difference handed out is never below 0.
  return Data().currentPoint != Data().lastMilestonePoint;
}

void EndlessLevelManager::AdvanceMilestone() {
  EndlessLevelData& data = Data();
  // The index may end up equal to the number of milestones; the flag set here then answers for it
  // in the other methods.
  if (++data.currentMilestoneIndex >= std::ssize(Config().milestoneConfig.milestones)) {
    data.hasReachedAllMilestones = true;
  }
}

std::vector<PlayerCurrency> EndlessLevelManager::GetCurrentMilestoneRewards(int milestoneIndex) const {
  const auto& milestones = Config().milestoneConfig.milestones;
  const int index = MilestoneIndex(milestoneIndex);
  std::vector<PlayerCurrency> rewards;
  if (index >= std::ssize(milestones)) return rewards;
  for (const SerializablePlayerCurrency& reward : milestones[index].rewards)
    rewards.push_back({reward.Type, reward.Amount});
  return rewards;
}

void EndlessLevelManager::ClaimMilestoneReward(std::vector<PlayerCurrencyContainer>& rewardContainers,
                                               std::vector<PlayerCurrency>& furnitureRewards,
                                               std::vector<PlayerCurrency>& finalRewards, int& visualIndex) {
  const CurrencyOperationContext context = CurrencyOperationContext::EndlessLevelReward();
  // Every chest reached and the milestone index past them reach the disk in one write, so a kill pays each once.
  const SaveBatch batch;
  std::vector<PlayerCurrency> merged;
  visualIndex = 0;
  // The condition reads the saved index afresh, so AdvanceMilestone at the bottom is what ends the
  // loop. With several chests reached, the last one's visual index remains.
  while (IsMilestoneReached()) {
    const LOMilestone& milestone = Config().milestoneConfig.milestones[Data().currentMilestoneIndex];
    visualIndex = milestone.visualIndex;
    for (const SerializablePlayerCurrency& entry : milestone.rewards) {
      const PlayerCurrency reward(entry);
      // An id of -1 asks for drawn furniture, with the count as the number of pieces. They go into
      // their own list and the final one but never into the containers, and an empty draw skips
      // only this entry.
      if (reward.type == CurrencyType::Furniture && reward.id == -1) {
        const auto furniture = G::homeDecorManager->GetGachaRewards(static_cast<int>(reward.count));
        if (furniture.empty()) continue;
        G::playerCurrencyService->TryDeposit(furniture, context);
        furnitureRewards.insert(furnitureRewards.end(), furniture.begin(), furniture.end());
        finalRewards.insert(finalRewards.end(), furniture.begin(), furniture.end());
        continue;
      }
      G::playerCurrencyService->TryDeposit(reward, context);
      // Each entry is deposited before this step, so merging affects only what is shown: 50 coins
      // from one chest and 100 from the next appear as a single 150.
      const auto same = std::ranges::find(merged, reward.type, &PlayerCurrency::type);
      if (same != merged.end()) {
        *same = PlayerCurrency(reward.type, same->count + reward.count);
      } else {
        merged.push_back(reward);
      }
    }
    AdvanceMilestone();
  }
  // Drawn furniture was added inside the loop and so stands ahead of the merged rewards.
  finalRewards.insert(finalRewards.end(), merged.begin(), merged.end());
  for (const PlayerCurrency& reward : merged) {
    rewardContainers.push_back({PlayerCurrencyContainer::ContainerType::None, 0, {reward}});
  }
}

Task<> EndlessLevelManager::ClaimMilestoneRewardFlow() {
  std::vector<PlayerCurrencyContainer> containers;
  std::vector<PlayerCurrency> furniture, rewards;
  int visualIndex = 0;
  // Everything is deposited before the first window opens, so leaving the game during the windows
  // loses no reward. When no milestone is reached, the lists stay empty and no window appears.
  ClaimMilestoneReward(containers, furniture, rewards, visualIndex);
  // Containers hold only the merged rewards. A claim that yields nothing but drawn furniture skips
  // the chest and goes straight to the decoration window.
  if (!containers.empty()) {
    co_await G::uiRoot->ShowEndlessLevelChestClaimPopup(GetRewardDisplayData(rewards), visualIndex);
    // Waiting for the close keeps the decoration window from opening over the chest.
    co_await G::uiRoot->endlessLevelChestClaimPopup.WaitForWindowClose();
  }
  if (!furniture.empty()) {
    co_await G::uiRoot->ShowHomeDecorGetDecorationPopup(furniture, true);
    co_await G::uiRoot->homeDecorGetDecorationPopup.WaitForWindowClose();
  }
}

std::vector<CurrencyDisplayData> EndlessLevelManager::GetRewardDisplayData(
    const std::vector<PlayerCurrency>& rewards) const {
  // The chest window replaces the shape with its own choice and keeps the other values, so a new
  // size or font here reaches it while a new shape does not.
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->GetCurrentMapId(),
                                   .displayShape = CurrencyDisplayShape::BelowGlow,
                                   .imageSize = Vec2{200, 200},
                                   .fontSize = 85,
                                   // No colour of its own: white would vanish on the chest window's cream panel,
                                   // and the reward shapes carry the kit's readable one.
                                   .fontOffset = Vec2{0, 0},
                                   .fontRectSize = Vec2{200, 200}};
  return ConvertCurrencyToDisplay(rewards, style);
}

void EndlessLevelManager::IncrementLevelAttempt() { ++Data().levelAttemptCount; }

int EndlessLevelManager::GetLevelAttempt() const { return Data().levelAttemptCount; }
