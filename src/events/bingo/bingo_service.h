// The team bingo's card game: a 5 by 5 card with a free centre, played against a call sequence drawn in advance that
// ends on a number of the card, so that the card completes exactly on its last call. Bingo tokens call numbers, each
// completed card awards the next of a drawn sequence of set items, and a full set pays the set reward. It also follows
// the team's bingo record and reports the tokens spent, in batches. Everything it keeps is in the save's BingoCache.
#pragma once

#include <array>
#include <unordered_set>

#include "engine/core/task.h"
#include "events/bingo/bingo_info.h"

class BingoService {
 public:
  struct CalledNumber {
    int32_t Number = 0;
    bool Hit = false;  // The number is on the card.
  };

  static constexpr std::array<int32_t, 4> BetSizes{1, 5, 10, 20};
  static constexpr int OFFLINE_MAX_NUMBERS_GIFTED = 5;
  static constexpr float BATCH_SEND_PERIOD = 4.0f;
  static constexpr float OFFLINE_COEF_NUMBER_CONVERSION = 0.25f;
  static constexpr int FreeCell = 12;

  // --- The card and its calls
  void ResetBoard();
  void ResetSetItems();
  void FullReset(const BingoInfo& info);
  void TransformUnusedSetItems();
  void HardReset() { ResetBoard(); }
  std::vector<int32_t> GenerateGrid() const;
  std::vector<int32_t> GeneratePlayableSequence(const std::vector<int32_t>& gridNumbers);
  static std::vector<int32_t> GenerateSetItemSequence();
  // Calls as many as the bet, the tokens and the numbers left allow.
  bool TryCallNumber(int bet, std::vector<CalledNumber>& calledNumbers);
  std::vector<CalledNumber> CallNumbers(int tokensToPlay);
  bool CheckIfNumberCalled(int number) const;
  bool IsBingoComplete() const;

  // --- Set items
  bool CheckIfCompleteSet() const;
  bool TryGetNextSetItem(int& setItem) const;
  bool TryClaimNextSetItem(int& setItem);
  bool ClaimSetItem(int setItem);
  bool ClaimFullSet();
  int GetSetItemCount(int setItem) const;
  static std::string GetGridItemSpriteName(int number, bool filled);

  // --- The team's side
  void OnPlayerDataLoaded();
  void OnTeamJoined() { Detach(CheckBingoData(false)); }
  Task<> CheckBingoData(bool canEarnChips);
  void CheckTeamChipsCalled(const std::vector<MemberBingoInfo>* members, bool canEarnChips);
  void HandleWhileYouWereAway(int64_t chipsWhileAway);
  Task<std::shared_ptr<BingoInfo>> GetBingoInfo(int64_t bingoId);
  Task<> PeriodicallySendBingoBatches();
  Task<> TrySendBingoCalls();
  void ResetBatchSend();
  void OnAppPaused(bool paused);

  // Tokens spent since the last report; not saved.
  int32_t TokensSpentBatch() const { return tokensSpentBatch; }

 private:
  template <class Response>
  static Task<std::optional<Response>> AskTeamBingo(std::string procedure, std::string payload);

  // Starts the periodic report unless it runs; its first report goes at once.
  void StartReporting();

  std::unordered_set<int32_t> allNumbers;
  bool batchSendActive = false;
  // A full set was claimed that no report has carried yet; not saved, as the next report of calls carries it too.
  bool setsReportDue = false;
  CancellationSource sendBatchesToken;
  int32_t tokensSpentBatch = 0;
};
