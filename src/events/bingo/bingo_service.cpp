#include "events/bingo/bingo_service.h"

#include <algorithm>
#include <cmath>

#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/db/db_service.h"
#include "data/save/save_batch.h"
#include "data/save/user_data.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "events/bingo/bingo_requests.h"
#include "framework/time_manager.h"
#include "framework/util/list_extensions.h"
#include "framework/util/time_texts.h"
#include "framework/zoq.h"
#include "server/social_manager.h"
#include "social/teams/team_data_store.h"

namespace {

constexpr int kColumns = 5, kNumbersInColumn = 15, kHighestNumber = 75;
constexpr int kMinSequence = 60, kMaxSequence = 89;
// The middle column's middle numbers are kept off every sequence unless the card holds them.
constexpr int kKeptOut[] = {37, 38, 39};
const char* const kColumnShapes[] = {"Diamond", "Strike", "Circle", "Star", "Heart"};

BingoCache& Cache() { return G::userData->BingoCache; }

// A uniform integer from low to high, both included.
int Between(int low, int high) { return Random::Range(low, high + 1); }

const std::vector<BingoSetItemData>* SetItemsOf(const std::string& collection) {
  if (G::dbService->db->bingoSetDBs.empty()) return nullptr;
  const auto& items = G::dbService->FindBingoSetItemByName(collection);
  return &items;
}

bool IsSetItem(const std::vector<BingoSetItemData>& items, int id) {
  return std::ranges::any_of(items, [id](const BingoSetItemData& item) { return item.Id == id; });
}

}  // namespace

// --- The card and its calls

void BingoService::ResetBoard() {
  BingoCache& cache = Cache();
  cache.Grid = GenerateGrid();
  cache.Sequence = GeneratePlayableSequence(cache.Grid);
  cache.SequenceIndex = 0;
}

// A card of this game holds, in each column, numbers of that column only, and its calls numbers of the card's range.
// Another, which only damage writes, names pictures that the card does not have: it is dealt anew, as a new card is.
void BingoService::OnPlayerDataLoaded() {
  const BingoCache& cache = Cache();
  const auto isCard = [&] {
    if (std::ssize(cache.Grid) != kColumns * kColumns) return false;
    for (int cell = 0; cell < kColumns * kColumns; ++cell) {
      const int32_t first = kNumbersInColumn * (cell / kColumns) + 1, number = cache.Grid[cell];
      if (cell == FreeCell ? number != 0 : number < first || number >= first + kNumbersInColumn) return false;
    }
    return std::ranges::all_of(cache.Sequence, [](int32_t call) { return call >= 1 && call <= kHighestNumber; });
  };
  if (!cache.Grid.empty() && !isCard()) {
    Log::Warning("The save's bingo card holds numbers of no card; a new card is dealt");
    ResetBoard();
  }
  Detach(CheckBingoData(true));
}

void BingoService::ResetSetItems() { Cache().SetItemSequence = GenerateSetItemSequence(); }

// A new team bingo: the counts of the old set's items wait to be turned into gems.
void BingoService::FullReset(const BingoInfo& info) {
  BingoCache& cache = Cache();
  cache.Id = info.Id;
  cache.Collection = info.Collection;
  cache.ValidUntil = info.ValidUntil;
  cache.TokensSpentBackup = 0;
  cache.CurrentPoints = 0;
  cache.AdditionalTokensEarned = 0;
  cache.SetsCompleted = 0;
  ResetBoard();
  ResetSetItems();
  TransformUnusedSetItems();
}

void BingoService::TransformUnusedSetItems() {
  const auto* items = SetItemsOf(Cache().Collection);
  if (!items) return;
  auto& counts = Cache().SetItems;
  int sum = 0;
  for (int i = 0; i < std::ssize(counts); ++i) {
    if (IsSetItem(*items, i)) continue;
    sum += counts[i];
    counts[i] = 0;
  }
  Cache().ConvertedItems = sum;
}

// Column c holds five of 15c+1 to 15c+15, in column-major order, and the centre is free.
std::vector<int32_t> BingoService::GenerateGrid() const {
  std::vector<int32_t> grid;
  for (int column = 0; column < kColumns; ++column) {
    std::vector<int32_t> numbers;
    for (int n = 1; n <= kNumbersInColumn; ++n) numbers.push_back(kNumbersInColumn * column + n);
    Shuffle(numbers);
    for (int row = 0; row < kColumns; ++row) grid.push_back(column * kColumns + row == FreeCell ? 0 : Pop(numbers));
  }
  return grid;
}

// The card's numbers in a random order with fillers put in among them, never after the last, which therefore ends
// the sequence: the card completes exactly on the last call.
std::vector<int32_t> BingoService::GeneratePlayableSequence(const std::vector<int32_t>& gridNumbers) {
  const int length = Between(kMinSequence, kMaxSequence);
  std::vector<int32_t> sequence = gridNumbers;
  if (const auto free = std::ranges::find(sequence, 0); free != sequence.end()) sequence.erase(free);
  Shuffle(sequence);

  allNumbers.clear();
  for (int n = 1; n <= kHighestNumber; ++n) {
    if (std::ranges::find(kKeptOut, n) == std::end(kKeptOut)) allNumbers.insert(n);
  }
  for (int32_t number : sequence) allNumbers.erase(number);
  std::vector<int32_t> fillers(allNumbers.begin(), allNumbers.end());
  std::ranges::sort(fillers);  // The set's order is not the seed's.

  const int cardNumbers = static_cast<int>(sequence.size());
  for (int i = 0; i < length - cardNumbers && !fillers.empty(); ++i) {
    const int32_t filler = fillers[Random::Range(0, static_cast<int>(fillers.size()))];
    const int at = Between(0, std::max(0, static_cast<int>(sequence.size()) - 2));
    sequence.insert(sequence.begin() + at, filler);
  }
  return sequence;
}

// The first item three or four times, two more one to three times each, a fourth once somewhere near the end, and the
// fifth last: a full set comes with the last card at the earliest.
std::vector<int32_t> BingoService::GenerateSetItemSequence() {
  std::vector<int32_t> ids{1, 2, 3, 4, 5};
  Shuffle(ids);
  std::vector<int32_t> sequence;
  sequence.insert(sequence.end(), Between(3, 4), ids[0]);
  sequence.insert(sequence.end(), Between(1, 3), ids[1]);
  sequence.insert(sequence.end(), Between(1, 3), ids[2]);
  Shuffle(sequence);
  const int back = Between(0, 3);
  sequence.insert(sequence.end() - std::min<int>(back, static_cast<int>(sequence.size())), ids[3]);
  sequence.push_back(ids[4]);
  return sequence;
}

bool BingoService::TryCallNumber(int bet, std::vector<CalledNumber>& calledNumbers) {
  calledNumbers.clear();
  BingoCache& cache = Cache();
  const int64_t tokens = G::playerCurrencyService->GetCount(CurrencyType::BingoToken);
  const int left = static_cast<int>(cache.Sequence.size()) - cache.SequenceIndex;
  const int count = static_cast<int>(std::min<int64_t>({tokens, bet, left}));
  if (count <= 0) return false;

  cache.CurrentPoints += count;
  calledNumbers = CallNumbers(count);
  G::playerCurrencyService->TryWithdraw(CurrencyOperationContext::BingoCall(count),
                                        {PlayerCurrency::BingoToken(count)});
  tokensSpentBatch += count;
  StartReporting();
  F::BingoCallSignal(count);
  return true;
}

std::vector<BingoService::CalledNumber> BingoService::CallNumbers(int tokensToPlay) {
  BingoCache& cache = Cache();
  std::vector<CalledNumber> called;
  for (int i = 0; i < tokensToPlay && cache.SequenceIndex < std::ssize(cache.Sequence); ++i) {
    const int32_t number = cache.Sequence[cache.SequenceIndex++];
    called.push_back({number, std::ranges::find(cache.Grid, number) != cache.Grid.end()});
  }
  return called;
}

bool BingoService::CheckIfNumberCalled(int number) const {
  const BingoCache& cache = Cache();
  const auto end =
      cache.Sequence.begin() + std::clamp<int>(cache.SequenceIndex, 0, static_cast<int>(cache.Sequence.size()));
  return std::find(cache.Sequence.begin(), end, number) != end;
}

// An empty sequence counts as complete, which is how a player's first card is made.
bool BingoService::IsBingoComplete() const { return Cache().SequenceIndex >= std::ssize(Cache().Sequence); }

// --- Set items

bool BingoService::CheckIfCompleteSet() const {
  const auto* items = SetItemsOf(Cache().Collection);
  if (!items) return false;
  return std::ranges::all_of(*items, [this](const BingoSetItemData& item) { return GetSetItemCount(item.Id) >= 1; });
}

bool BingoService::TryGetNextSetItem(int& setItem) const {
  const auto& sequence = Cache().SetItemSequence;
  setItem = sequence.empty() ? 0 : sequence.front();
  return !sequence.empty();
}

bool BingoService::TryClaimNextSetItem(int& setItem) {
  if (!TryGetNextSetItem(setItem)) return false;
  ClaimSetItem(setItem);
  auto& sequence = Cache().SetItemSequence;
  sequence.erase(sequence.begin());
  return true;
}

bool BingoService::ClaimSetItem(int setItem) {
  auto& counts = Cache().SetItems;
  if (setItem < 0) return true;
  if (setItem >= std::ssize(counts)) {
    counts.resize(setItem + 1, 0);
    counts[setItem] = 1;
  } else {
    ++counts[setItem];
  }
  return true;
}

bool BingoService::ClaimFullSet() {
  if (!CheckIfCompleteSet()) return false;
  // The set's items given up and its reward reach the disk in one write, so a kill pays the set once.
  const SaveBatch batch;
  for (const BingoSetItemData& item : *SetItemsOf(Cache().Collection)) --Cache().SetItems.at(item.Id);
  G::playerCurrencyService->TryDeposit(G::dbService->db->bingoGeneralDB.rewards,
                                       CurrencyOperationContext::BingoReward());
  // The teammates see the set in the player's row.
  ++Cache().SetsCompleted;
  setsReportDue = true;
  StartReporting();
  return true;
}

int BingoService::GetSetItemCount(int setItem) const {
  const auto& counts = Cache().SetItems;
  return setItem >= 0 && setItem < std::ssize(counts) ? counts[setItem] : 0;
}

// Each column has its own shape: 52 is BingoStarLine7, and the free cell BingoLine0.
std::string BingoService::GetGridItemSpriteName(int number, bool filled) {
  const int column = static_cast<int>(std::floor((number - 1) / static_cast<double>(kNumbersInColumn)));
  const char* shape = column >= 0 && column < kColumns ? kColumnShapes[column] : "";
  const int inColumn = (number - 1) % kNumbersInColumn + 1;
  return Format("Bingo{0}{1}{2}", shape, filled ? "Fill" : "Line", inColumn);
}

// --- The team's side

Task<> BingoService::CheckBingoData(bool canEarnChips) {
  TeamDataStore& store = *G::teamDataStore;
  bool justFetched = false;
  if (!store.MyTeam) {
    // While the server is away the team is not known, and the next load or join checks again.
    try {
      co_await store.Update();
    } catch (const std::exception& failure) {
      Log::Warning("The team's bingo could not be checked: {}", failure.what());
      co_return;
    }
    justFetched = true;
  }
  if (!store.MyTeam || !store.MyTeam->BingoInfo) co_return;

  std::shared_ptr<BingoInfo> info = store.MyTeam->BingoInfo;
  if (!justFetched) {
    info = co_await GetBingoInfo(info->Id);
    if (store.MyTeam) store.MyTeam->BingoInfo = info;
  }
  if (info) {
    if (info->Collection == "a") info->Collection = "asia";
    const BingoCache& cache = Cache();
    if (cache.Id != info->Id || ToDateTime(cache.ValidUntil) <= G::time->NowDateTime()) FullReset(*info);
    CheckTeamChipsCalled(&info->Members, canEarnChips);
  }
  BingoCache& cache = Cache();
  if (cache.TokensSpentBackup > 0) tokensSpentBatch = std::exchange(cache.TokensSpentBackup, 0);
}

// Calls are earned only for chips called while the player was away, that is found at a load, not at a join.
void BingoService::CheckTeamChipsCalled(const std::vector<MemberBingoInfo>* members, bool canEarnChips) {
  if (!members || members->size() < 2) return;
  const std::string& me = G::userData->Identity.PlayerId;
  int64_t sum = 0;
  for (const MemberBingoInfo& member : *members) {
    if (member.PlayerId != me) sum += member.ChipsCalled;
  }
  BingoCache& cache = Cache();
  if (canEarnChips && sum > cache.TeamChips) HandleWhileYouWereAway(sum - cache.TeamChips);
  cache.TeamChips = sum;
}

void BingoService::HandleWhileYouWereAway(int64_t chipsWhileAway) {
  const auto earned = static_cast<int64_t>(static_cast<float>(chipsWhileAway) * OFFLINE_COEF_NUMBER_CONVERSION);
  Cache().AdditionalTokensEarned = std::min<int64_t>(OFFLINE_MAX_NUMBERS_GIFTED, earned);
}

Task<std::shared_ptr<BingoInfo>> BingoService::GetBingoInfo(int64_t bingoId) {
  const GetBingoRequest request{.BingoId = bingoId};
  const auto response = co_await AskTeamBingo<GetBingoResponse>("get_bingo", ToJson(request));
  if (!response || !response->BingoInfo) co_return nullptr;
  if (G::teamDataStore->MyTeam) G::teamDataStore->MyTeam->BingoInfo = response->BingoInfo;
  co_return response->BingoInfo;
}

void BingoService::StartReporting() {
  if (batchSendActive) return;
  Detach(PeriodicallySendBingoBatches());
  batchSendActive = true;
}

Task<> BingoService::PeriodicallySendBingoBatches() {
  const CancellationToken token = sendBatchesToken.Token();
  while (!token.IsCancelled()) {
    co_await TrySendBingoCalls();
    if (co_await WasCancelled(Delay(BATCH_SEND_PERIOD, token))) co_return;
  }
}

// Spent tokens are kept aside until the team's record confirms them, so a failed report sends them again.
Task<> BingoService::TrySendBingoCalls() {
  if (tokensSpentBatch < 1 && !setsReportDue) co_return;
  BingoCache& cache = Cache();
  const int32_t batch = std::exchange(tokensSpentBatch, 0);
  cache.TokensSpentBackup += batch;
  // A player in no team has no team's record to report to, so the tokens wait aside unasked.
  if (!G::teamDataStore->IsInTeam()) co_return;
  setsReportDue = false;
  const CallBingoRequest request{
      .BingoId = cache.Id,
      .ChipDelta = batch,
      .SetsCompleted = std::clamp<int64_t>(cache.SetsCompleted, 0, CallBingoRequest::kMostSetsReported)};
  const auto response = co_await AskTeamBingo<CallBingoResponse>("call_bingo", ToJson(request));
  // The save may have been replaced while the report was away. A report that got no answer leaves the teammates'
  // count as it was, so that the chips it already counted earn no calls again.
  BingoCache& reported = Cache();
  if (response) reported.TeamChips = response->TeamChips;
  if (!response || !response->BingoInfo) {
    setsReportDue = true;
    Log::Warning("The team's bingo did not take the report of {} tokens", batch);
    co_return;
  }
  if (response->BingoInfo->Id == reported.Id) {
    reported.TokensSpentBackup -= batch;
  } else {
    FullReset(*response->BingoInfo);
  }
}

// The team's bingo is kept by the game server, which names the player by their account there; the records that come
// back name the player by their own id, as the rest of the bingo does. Nothing, with the reason written to the log,
// when the server cannot be reached, refuses, or answers what is not such a record.
template <class Response>
Task<std::optional<Response>> BingoService::AskTeamBingo(std::string procedure, std::string payload) {
  const auto handle = RequestHandle::New();
  const std::string answer = co_await Zoq::Social()->SocketRPC(handle, procedure, std::move(payload));
  if (!handle->Succeeded()) {
    Log::Warning("The team's bingo did not answer {}: {}", procedure, answer);
    co_return std::nullopt;
  }
  Response response;
  try {
    FromJsonOverwrite(answer, response);
  } catch (const JsonError& error) {
    Log::Warning("The team's bingo answered {} with what it cannot be: {}", procedure, error.what());
    co_return std::nullopt;
  }
  if (response.BingoInfo) {
    for (MemberBingoInfo& member : response.BingoInfo->Members)
      member.PlayerId = TeamDataStore::OwnIdOf(member.PlayerId);
  }
  co_return response;
}

void BingoService::ResetBatchSend() {
  batchSendActive = false;
  sendBatchesToken.Cancel();
  sendBatchesToken = CancellationSource();
}

void BingoService::OnAppPaused(bool paused) {
  if (!paused || (!batchSendActive && tokensSpentBatch <= 0)) return;
  Detach(TrySendBingoCalls());
  ResetBatchSend();
}
