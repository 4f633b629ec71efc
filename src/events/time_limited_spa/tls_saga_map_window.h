// The map of the event spa, in the event's lobby: its one page of pins and chests, kept in step with the saved
// progress, the level to play brought into view, the pin of a level just won animated, and the sequences that follow a
// claimed chest (the next block revealed) and the last one (the ending). It answers the tutorials for its pins.
#pragma once

#include "meta/saga/level_info_data.h"
#include "simulation/stations/station_type.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

class DialogSequence;
class HighlightObjectEvent;
class ILevelEvent;
class SagaMapLevelView;
class SagaMapLocationView;
class TLSSagaMapChestView;
class TLSSagaMapScroller;

class TLSSagaMapWindow : public UIView, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  static constexpr const char* TLS_SAGA_MAP_WINDOW = "saga-map";
  static constexpr const char* kAddressPrefix = "ui/tls/lobby/map";
  static constexpr float DELAY_SHOW_LEVEL_VIEW = 0.2f;
  static constexpr float DURATION_ZOOM_TO_LEVEL = 1.5f;

  struct ViewData {
    int Location = 0;
  };

  Ref<TLSSagaMapScroller> mapScroller;
  OptionalRef<SceneObject> loadingObject;
  float focusTime = 0.8f;
  float focusOffset = 0;
  float chestFocusOffset = -260;
  // The first visit's lessons: their dialogs, whose first line each event names, and the taps they ask for.
  Ref<DialogSequence> dialogSequenceIntro, dialogSequencePhase, dialogSequenceDailyIncomeStep1,
      dialogSequenceDailyIncomeStep2;
  Ref<HighlightObjectEvent> forceTapLevel, forceTapDailyIncome;
  FIELDS(mapScroller, loadingObject, focusTime, focusOffset, chestFocusOffset, dialogSequenceIntro, dialogSequencePhase,
         dialogSequenceDailyIncomeStep1, dialogSequenceDailyIncomeStep2, forceTapLevel, forceTapDailyIncome)

  std::vector<Ref<SagaMapLevelView>> levelViews;     // The pin of level n at n - 1.
  std::vector<Ref<TLSSagaMapChestView>> chestViews;  // Chest k at k - 1.
  OptionalRef<SagaMapLocationView> cacheLandItem;
  bool isShowingOpeningLocationAnimation = false;
  bool zoomToCurrentLevel = false;

  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  Task<> SetUp(ViewData viewData);
  Task<> ShowOpeningLocation(bool focusToLevel);
  void ResetMap();
  void RefreshSagaMap(bool isClaimChestState);
  void CheckTlsMapCompleted();
  // With zoom, the map also closes in on the level. Levels count from 0 here.
  Task<> FocusOnLevel(LevelInfoData levelInfo, bool zoom);
  Task<> FocusOnLevel(int location, int level, bool animate);
  Task<> AnimateTLSCompletedLevelView();
  // Taps that come while a claim runs are ignored: a second run would show rewards that nobody pays.
  Task<> AnimateClaimNextChest(int chestId);
  Task<> AnimateLevelViews(int start, int end);
  void HideLevelViews();
  Ref<SagaMapLevelView> GetLevelView(int location, int level) const;
  Ref<TLSSagaMapChestView> GetChestView(int chestId) const;
  void OnNewElementAdded(Ref<SagaMapLocationView> landItem);
  // False when a lesson could not run to its end; it then runs again on the next visit.
  Task<bool> ShowFTUEIntro();
  Task<bool> ShowFTUEDailyIncome();
  std::map<StationType, std::string> StationCustomerAnimations() const;

  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

 protected:
  void OnCreated() override;

 private:
  Task<> RunChestClaim(int chestId);
  Task<bool> RunLesson(Task<> lesson, const char* caller, bool hidesInterface);
  Task<> RunIntro();
  Task<> RunDailyIncomeLesson();
  // A lesson's step, run as a level's tutorial step is, until it ends or the map goes.
  Task<> RunTutorialEvent(Ref<ILevelEvent> event);
  Task<> RunDialog(Ref<DialogSequence> sequence, std::string copyKey);
  void HidePins(int start, int end);
  // The map's things that grow with the milestones take the look of this one.
  void ShowObjectProgress(int milestoneIndex);
  bool claimRunning = false;
};
