// Chooses tutorials by their rules, plays their steps, and keeps their progress in the save record.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/core/task.h"
#include "meta/saga/level_info_data.h"
#include "simulation/level/win_service.h"
#include "simulation/tutorials/tutorial_type.h"

class Customer;
class DialogEvent;
class NewDialogItem;
class IEventController;
class TutorialActions;
enum class StationTaskType : int32_t;
enum class StationType : int32_t;

// A tutorial that is cancelled or fails throws to its starter, and still leaves nothing running. One that starts in a
// running level also ends with that level. One asked for while another plays waits for that one to finish, and is
// dropped when the player has gone elsewhere meanwhile.
class TutorialService {
 public:
  // The lobby's pass: plays every tutorial that is due, in order. True when any ran.
  Task<bool> StartTutorial(CancellationToken token = {});
  // True when it was due, and has run to its end.
  Task<bool> TryStartSpecificTutorial(TutorialType type, CancellationToken token = {});
  Task<bool> TryStartPremiumManagerTutorial(int location, CancellationToken token = {});
  // Starts the tutorial of a trait or a VIP that has just come in, and does not wait for it.
  void TryStartTutorialCustomer(Ref<Customer> customer);
  bool CanShowNearMissTutorial(GoalFixType goalFixType) const;
  Task<> ShowNearMissTutorial(GoalFixType goalFixType, CancellationToken token = {});
  // Plays it whatever its rule says, from that step on, holding ActiveTutorial for it while it plays, as the lobby's
  // pass and each start of one lesson do, and clearing it however the play ends.
  Task<> PlayAsActive(Ref<TutorialActions> tutorialActions, CancellationToken token = {}, size_t firstStep = 0);
  // Plays it whatever its rule says, from that step on, and counts the steps played.
  Task<int> ShowTutorial(Ref<TutorialActions> tutorialActions, CancellationToken token = {}, size_t firstStep = 0);

  // The portraits that the lessons' lines show their speakers by, each once, in the order of the lessons: the keys
  // whose figures a lesson's first line shows.
  std::vector<std::string> SpeakersPortraits() const;
  // The lines that the lessons the player may yet be told say, each once, soonest first: those of the lesson under way,
  // whose next line may wait for a window or a tap, then those whose rule holds now and that point at or wait for the
  // window in front, or the lobby where no window is open (those that the lobby's pass in progress comes to next before
  // the others), then the others whose rule holds, then those that speak in front, then those that speak over a
  // window, and last those told in a level; in the order of the lessons within each. Asking the rules here opens and
  // refreshes nothing.
  struct LinesToCome {
    std::vector<NewDialogItem> lines;
    // How many of the first are those of the lesson under way and of those whose rule holds now: the lines that may be
    // told next.
    size_t toldNext = 0;
  };
  LinesToCome LessonsLines() const;
  // The conversation that each lesson the player may yet be told over the window in front, or that points at what it
  // shows, opens with, in the order of the lessons, and the address of what the lesson's next step points at, which its
  // words keep clear of: what the first frame of its first line shows.
  struct Opening {
    Ref<DialogEvent> conversation;
    std::string pointsAt;
  };
  std::vector<Opening> OpeningsInFront() const;
  // The level whose pin on the map the lesson under way, or else the first whose rule holds now, points the player at:
  // the window that her finger's tap brings is that level's. None where that lesson points at no level's pin. Asking
  // the rules here opens and refreshes nothing.
  std::optional<LevelInfoData> LevelPointedAtNext() const;
  // Whether the lobby's pass would tell that lesson as things stand: it is yet to be told, and its rule holds. Asking
  // the rule here opens and refreshes nothing.
  bool IsDue(TutorialType lesson) const;
  // Has the dialog's words keep clear of the element at that address, once it is there, until the token is cancelled.
  static Task<> AimTheWordsAt(std::string address, CancellationToken token);

  bool IsRunning() const { return !ActiveTutorial.empty(); }
  // Releases whoever waits for IsRunning. The steps play on.
  void Reset() { ActiveTutorial.clear(); }
  bool IsChestTutorialActive() const;
  Ref<IEventController> ActiveEventController() const { return currEventController; }

  // Addresses count from 1, and the result from 0. Throws std::out_of_range for an address that ends in a keyword.
  static LevelInfoData GetLevelInfoFromTutorialAddress(const std::string& address);
  static StationTaskType GetDefaultTaskType(StationType stationType);
  // TutorialTypeCount for a customer without such a trait.
  static TutorialType GetCustomerTraitTutorialType(const std::string& customerName);

  // --- Start rules, by the tutorial's name
  bool CanStartTutorial(const std::string& tutorial, const Ref<TutorialActions>& tutorialActions,
                        bool specificTutorial) const;
  bool CanStartUpgradeTutorial(const Ref<TutorialActions>& actions, bool stateUpgradePopupImprovement) const;
  bool CanStartPreLevelUpgradeTutorial(const Ref<TutorialActions>& actions) const;
  bool CanStartBoosterTutorial(const Ref<TutorialActions>& actions) const;
  bool CanStartTimeToUpgradeTutorial() const;
  bool CanShowUpgradeReminder() const;
  bool CanStartWinStreakTutorial() const;
  bool CanShowLotteryWheelTutorial() const { return false; }
  bool CanShowLotteryWheelReminder() const;
  bool CanStartReplayLevelTutorial(const Ref<TutorialActions>& actions) const;
  bool CanStartPrelevelTutorial() const;
  bool CanShowMapChestTutorial() const;
  bool CanShowNextMapTutorial(bool stateRemoveKeys) const;
  bool CanShowNewCurrencyTutorial() const;
  bool CanStartPurchasePremiumManagerTutorial() const;
  bool CanStartKeyIntroTutorial(bool stateRemoveKeys) const;
  bool CanStartNewSpaIntroTutorial() const;
  // Opens the spa pass when it holds.
  bool CanStartSpaPassTutorial(const Ref<TutorialActions>& actions) const;
  // Refreshes the lobby's home button when it holds.
  bool CanStartHomeDecorUnlockTutorial() const;
  bool CanStartHomeDecorTeaserTutorial() const;
  bool CanStartHomeDecorNewRoomTutorial() const;
  bool CanStartHelperFreezeTutorial() const;
  bool CanStartCollectionBookVIPIntroTutorial() const;
  bool CanStartCollectionBookVIPInviteTutorial() const;
  bool CanStartVIPShowInLevelTutorial() const;
  bool CanStartSpaRankTutorial() const;
  bool CanStartComboUnlimitedTutorial() const;
  bool CanStartComboMilestoneTutorial() const;
  bool CanStartLikesTutorial(bool isVariant) const;
  bool CanStartHappinessTutorial(bool isVariant) const;
  bool CanStartEndlessLevelUnlocked() const;
  // Throws std::invalid_argument for a name whose end is no number.
  bool CanStartPremiumManagerTutorial(const std::string& tutorialName) const;

  std::string ActiveTutorial;

 private:
  // False when the player has gone to another stage meanwhile.
  Task<bool> UntilNoOtherPlays(CancellationToken token);
  // Plays the steps that open the record by waiting for the level's time, and answers how many it played.
  Task<size_t> WaitOutOpeningLevelTime(Ref<TutorialActions> tutorialActions, CancellationToken token);

  Ref<IEventController> currEventController;
  // While the lines to come are sorted, the rules that open or refresh what they teach as they hold do neither.
  mutable bool askingAhead_ = false;
};
