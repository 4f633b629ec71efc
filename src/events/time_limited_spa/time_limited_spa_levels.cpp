// The event's levels, its milestones every five levels and their chests.
#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/currency_display_data.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/db/tls_db_wrapper.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_service.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/level/location_sequence_data.h"
#include "ui/animation/currency_tweens.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"

namespace {

// Moves the player's saved progress through the event and pays for it. The state hangs on two
// saved numbers: currentLevel, the next level to win, and chestClaimedId, the last chest paid.
// Milestones, chest states and the retry price are worked out from the saved record at each call.
// CacheTLSLastProgress has to run before a play, because both a win and a retry set currentLevel
// from that cached value. A chest claim goes from the level check to ClaimChest, which marks, pays
// and saves, and then to the window.
constexpr int kRewardImageSize = 200;
constexpr float kRewardFontSize = 85;

// Only the balances with a counter in the lobby wait for their particles to land.
void FreezeCounters(const std::vector<PlayerCurrencyContainer>& containers) {
  for (const PlayerCurrencyContainer& container : containers) {
    for (const PlayerCurrency& item : container.Items) {
      if (item.type == CurrencyType::Gems) {
        // ShowSettledBalances undoes both the freeze and the particle flag when a settlement has
        // no window to show.
        G::currencyTweens->FreezeDisplayValue(CurrencyType::Gems, true);
        G::lobbyQueue->spawnGemParticle = true;
      } else if (item.type == CurrencyType::Coins) {
        G::currencyTweens->FreezeDisplayValue(CurrencyType::Coins, true);
        G::lobbyQueue->spawnCoinParticle = true;
      }
    }
  }
}

}  // namespace

std::shared_ptr<const LevelDB> TimeLimitedSpaManager::GetTLSLevelData(int levelIndex, Ref<LevelData>* levelData) const {
  // Cleared first, so the caller reads null after a bad index, before the layout is loaded, or for
  // a level without sub-levels.
  if (levelData) *levelData = nullptr;
  if (!locationLevelData || levelIndex < 0 || levelIndex >= std::ssize(locationLevelData->UpperLevels)) return nullptr;
  const auto& subLevels = locationLevelData->UpperLevels[levelIndex].SubLevels;
  if (levelData && !subLevels.empty()) *levelData = subLevels.front();
  return G::dbService->GetTLSLevelDBFrom(levelIndex);
}

std::optional<std::vector<Ref<LevelEvent>>> TimeLimitedSpaManager::GetLevelActions(int levelIndex) const {
  Ref<LevelData> levelData;
  // No value means the level or its layout was not found; a level that simply has no actions gives
  // an empty list.
  if (!GetTLSLevelData(levelIndex, &levelData) || !levelData) return std::nullopt;
  return levelData->levelActions;
}

Task<> TimeLimitedSpaManager::LoadLevel(int level) {
  if (!timeLimitedSpaExists) co_return;
  loadedLevel = level;
  co_await G::sceneLoader->LoadLevelTimeLimitedSpa(level);
}

// Winning the last level moves currentLevel one past it: with 50 levels, 51 means cleared. This
// needs the event content loaded, since totalLevel starts at 0.
bool TimeLimitedSpaManager::AllLevelCleared() const { return Data().currentLevel > totalLevel; }

void TimeLimitedSpaManager::CacheTLSLastProgress() { cacheLastLevelProgress = Data().currentLevel; }

void TimeLimitedSpaManager::OnTLSLevelWin() {
  TimeLimitedSpaData& data = Data();
  // Read before currentLevel moves. On winning level 5 with milestones 5 and 10 this is 5, and 5 <
  // 6 sets lastCheckpoint to 6; read afterwards it would be 10 and the checkpoint would not move.
  // Winning level 4 gives 5 < 5, so the checkpoint stays.
  const int milestone = nextLevelMilestone();
  ResetDataCounter();
  // A level counts from where its play started, however many retries moved the saved level meanwhile.
  data.currentLevel = cacheLastLevelProgress + 1;
  data.maxReachedLevel = std::max(data.maxReachedLevel, data.currentLevel);
  if (milestone < data.currentLevel) data.lastCheckpoint = milestone + 1;
}

void TimeLimitedSpaManager::OnTLSLevelFail() { ++Data().consecutiveLevelFail; }

void TimeLimitedSpaManager::OnPlayOnUsed() { ++Data().playOnUsed; }

void TimeLimitedSpaManager::IncrementLevelAttempt() {
  TimeLimitedSpaData& data = Data();
  const int index = data.currentLevel - 1;
  if (index < 0) return;
  // The saved list can be shorter than the level reached, so it grows with zeros; slot 0 belongs
  // to level 1.
  if (index >= std::ssize(data.levelAttempts)) data.levelAttempts.resize(index + 1, 0);
  ++data.levelAttempts[index];
}

void TimeLimitedSpaManager::OnRetryLevel() {
  // A higher count also moves GetRetryGemPrice one step along its price list.
  ++Data().retryCount;
  Data().currentLevel = cacheLastLevelProgress;
}

// Starting over counts as a new attempt and brings the retry price back to its first step.
void TimeLimitedSpaManager::OnResetTlsLevel() {
  IncrementLevelAttempt();
  ResetDataCounter();
}

void TimeLimitedSpaManager::ResetDataCounter() {
  TimeLimitedSpaData& data = Data();
  data.playOnUsed = data.retryCount = data.consecutiveLevelFail = 0;
}

int TimeLimitedSpaManager::GetLevelAttempt(int level) const {
  const auto& attempts = Data().levelAttempts;
  return level >= 1 && level <= std::ssize(attempts) ? attempts[level - 1] : 0;
}

int TimeLimitedSpaManager::GetRetryGemPrice() const {
  const auto& prices = Config().retryPrices;
  if (prices.empty()) return 0;
  // Retries past the end of the list keep paying the last price: with three prices, retryCount 0
  // takes the first and 5 the third. The clamp to 0 comes before the unsigned conversion, where a
  // negative count would turn into a huge index.
  return prices[std::min<size_t>(std::max(Data().retryCount, 0), prices.size() - 1)];
}

bool TimeLimitedSpaManager::IsFTUECompleted(int level) const {
  return std::ranges::find(Data().levelFtueCompleted, level) != Data().levelFtueCompleted.end();
}

void TimeLimitedSpaManager::MarkFTUECompleted(int level) {
  if (!IsFTUECompleted(level)) Data().levelFtueCompleted.push_back(level);
}

int TimeLimitedSpaManager::GetNextMilestoneLevel(int level) const {
  // A milestone counts as its own next one: with 5 and 10, level 5 gives 5 and level 6 gives 10.
  // Past the last milestone the level itself comes back, so 11 gives 11. The list must be in
  // ascending order.
  const auto found = std::ranges::find_if(tlsLevelMilestones, [level](int milestone) { return milestone >= level; });
  return found == tlsLevelMilestones.end() ? level : *found;
}

int TimeLimitedSpaManager::nextLevelMilestone() const { return GetNextMilestoneLevel(Data().currentLevel); }

int TimeLimitedSpaManager::GetCurrentMilestoneLevel(int level) const {
  int current = 0;
  for (const int milestone : tlsLevelMilestones) {
    // Strict, unlike GetNextMilestoneLevel: level 5 still gives 0 and level 6 gives 5, so a
    // milestone level belongs to the block it closes.
    if (milestone >= level) break;
    current = milestone;
  }
  return current;
}

int TimeLimitedSpaManager::GetCurrentMilestoneLevelIndex() const {
  if (tlsLevelMilestones.empty()) return 0;
  // Once everything is won no milestone lies ahead, and the search below would fall back to the
  // first block instead of the last.
  if (AllLevelCleared()) return static_cast<int>(tlsLevelMilestones.size()) - 1;
  const int next = nextLevelMilestone();
  const auto found = std::ranges::find_if(tlsLevelMilestones, [next](int milestone) { return milestone >= next; });
  return found == tlsLevelMilestones.end() ? 0 : static_cast<int>(found - tlsLevelMilestones.begin());
}

bool TimeLimitedSpaManager::IsChestClaimable(int chestId) const {
  // Chest 1 needs 5 < currentLevel, so level 5 must be won, not just reached. Whether the chest
  // was already claimed is not part of this answer.
  return chestId * levelMilestoneCheckpoint < Data().currentLevel;
}

bool TimeLimitedSpaManager::IsChestClaimed(int chestId) const {
  // One number stands for all chests up to it, which is why chests have to be claimed in order.
  // Chest 0 means no chest and counts as claimed.
  return chestId == 0 || Data().chestClaimedId >= chestId;
}

bool TimeLimitedSpaManager::IsCurrentChestClaimable() const {
  return levelMilestoneCheckpoint * (Data().chestClaimedId + 1) < Data().currentLevel;
}

std::vector<PlayerCurrencyContainer> TimeLimitedSpaManager::GetChestReward(int chestId, int* chestType) const {
  if (chestType) *chestType = -1;
  const auto& levels = G::dbService->GetLevelDBTLS();
  // A chest's rewards sit on the row of the last level of its block: chest 2 reads index 9, which
  // is level 10.
  const int index = chestId * levelMilestoneCheckpoint - 1;
  if (index < 0 || index >= std::ssize(levels)) return {};
  if (chestType) *chestType = levels[index].chestType;
  return levels[index].rewards;
}

TLSSagaMapChestView::ViewData TimeLimitedSpaManager::GetSagaChestDisplayType(int chestId) const {
  TLSSagaMapChestView::ViewData view;
  GetChestReward(chestId, &view.chestTypeIndex);
  if (IsChestClaimed(chestId)) {
    view.displayType = ChestDisplayType::Claimed;
  } else if (chestId > 1 && !IsChestClaimed(chestId - 1)) {
    // A later chest stays Active while the one before it is unclaimed, even if its own levels are
    // won.
    view.displayType = ChestDisplayType::Active;
  } else {
    view.displayType = IsChestClaimable(chestId) ? ChestDisplayType::Claimable : ChestDisplayType::Active;
  }
  return view;
}

Task<> TimeLimitedSpaManager::TrySagaChestClaimFlow(int chestId) {
  if (IsChestClaimable(chestId)) co_await OpenSagaChestClaim(chestId);
}

// The chest is paid and saved before the window is filled, so closing the window early loses nothing.
Task<> TimeLimitedSpaManager::OpenSagaChestClaim(int chestId) {
  const auto window = G::uiRoot->MapChestClaim.GetWindow();
  // The window shows what was paid: a random piece of furniture as the piece that was drawn.
  const std::vector<PlayerCurrency> paid = ClaimChest(chestId);
  co_await window->SetUp(GetRewardDisplayData(paid), true);
  // Detached, so the caller goes on without waiting for the window to close; OnEventEnded does
  // wait for its own.
  Detach(window->Show());
}

std::vector<PlayerCurrency> TimeLimitedSpaManager::ClaimChest(int chestId) {
  TimeLimitedSpaData& data = Data();
  // Repeated calls stop here. Whether the levels are won is left to the callers:
  // TrySagaChestClaimFlow and SettleEndedEvent test it first.
  if (chestId == 0 || data.chestClaimedId >= chestId) return {};
  // The chest's mark and all of its rewards reach the disk in one write: a kill neither pays the chest twice nor
  // marks it claimed with part of it unpaid.
  const SaveBatch batch;
  data.chestClaimedId = chestId;
  const auto containers = GetChestReward(chestId);
  // Frozen before the first deposit, so the lobby counters do not jump ahead of the particles.
  FreezeCounters(containers);
  const auto context = CurrencyOperationContext::TLSSagaMapClaim(chestId);
  std::vector<PlayerCurrency> paid;  // What the window shows: the first container's.
  for (const PlayerCurrencyContainer& container : containers) {
    for (const PlayerCurrency& item : container.Items) {
      // An id of -1 asks for random furniture, and count is the number passed to the draw.
      if (item.type == CurrencyType::Furniture && item.id == -1) {
        const auto pieces = G::homeDecorManager->GetGachaRewards(static_cast<int>(item.count));
        if (!pieces.empty()) G::playerCurrencyService->TryDeposit(pieces, context);
        // The first container is recognised by its address, so the loop has to go by reference,
        // not by copy.
        if (&container == &containers.front()) paid.insert(paid.end(), pieces.begin(), pieces.end());
      } else {
        G::playerCurrencyService->TryDeposit(item, context);
        if (&container == &containers.front()) paid.push_back(item);
      }
    }
  }
  G::gameSupport->trackingHandler->TrackClaimTLSChest(containers);
  // The division drops a remainder: with 52 levels the last chest is 10, and levels 51 and 52 have
  // none.
  if (chestId == totalLevel / levelMilestoneCheckpoint) data.hasCompleted = true;
  G::Save(true);
  G::sagaMapService->CalculateFocusLevel();
  return paid;
}

std::vector<PlayerCurrency> TimeLimitedSpaManager::GetGrandPrizeReward() const {
  std::vector<PlayerCurrency> total;
  const int chests =
      locationLevelData ? static_cast<int>(locationLevelData->UpperLevels.size()) / levelMilestoneCheckpoint : 0;
  // Goes from the last chest down, so the last chest's reward types lead the list.
  for (int chest = chests; chest >= 1; --chest) {
    const auto containers = GetChestReward(chest);
    if (containers.empty()) continue;
    for (const PlayerCurrency& item : containers.front().Items) {
      // Merged by type alone: 100 coins and 50 coins become one entry of 150, which keeps the
      // other fields of the first item found.
      const auto found = std::ranges::find(total, item.type, &PlayerCurrency::type);
      if (found == total.end()) {
        total.push_back(item);
      } else {
        found->count += item.count;
      }
    }
  }
  return total;
}

std::vector<CurrencyDisplayData> TimeLimitedSpaManager::GetRewardDisplayData(
    const std::vector<PlayerCurrency>& rewards) {
  // The image and its text rectangle share kRewardImageSize, so changing that constant resizes
  // both.
  const CurrencyDisplayStyle style{.SagaMapId = G::sagaMapService->GetCurrentMapId(),
                                   .displayShape = CurrencyDisplayShape::BelowGlow,
                                   .imageSize = Vec2(kRewardImageSize, kRewardImageSize),
                                   .fontSize = kRewardFontSize,
                                   .fontColor = Color(1, 1, 1, 1),
                                   .fontOffset = Vec2(0, 0),
                                   .fontRectSize = Vec2(kRewardImageSize, kRewardImageSize)};
  return ConvertCurrencyToDisplay(rewards, style);
}
