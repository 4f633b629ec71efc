// The team bingo: the 5 by 5 card, the player's tokens, the bets, the call and auto-call buttons, the called balls
// flying to their cells or to the leader, the five set items, and the panels of a completed card and a full set.
#pragma once

#include "events/bingo/bingo_handler.h"
#include "social/teams/teams_main_view.h"
#include "ui/hub/ui_popup.h"

class AnimationPlayer;
class Animator;
class BingoAutoCallButton;
class BingoBetButton;
class BingoCallAnimation;
class BingoConvertView;
class BingoEarnedView;
class BingoGridItem;
class BingoLeaderView;
class BingoRewardView;
class BingoSetItem;
class BingoSetItemLoader;
class CustomButton;
class Image;
class Text;

namespace F {
enum class OperationType;
}

class BingoWindow : public UIPopup {
 public:
  static constexpr const char* Complete = "Complete";
  struct CallQueueData {
    int GridIndex = -1;  // The cell of a hit; -1 for a miss.
    int Number = 0;
    bool Hit = false;
  };

  Task<> SetUp();
  Task<bool> Show() override;
  Task<bool> Hide() override;
  Task<> TrySubscribeToSignals();
  void OnHideUi(bool hide);
  void OnCurrencyChanged(F::OperationType operationType);
  void UpdateTokenCount();
  Task<> SetMyInfo();
  void LoadBingoVisuals(const std::vector<int32_t>& gridNumbers);
  void UpdateGridItem(const Ref<BingoGridItem>& item, const std::string& spriteName);
  void SetBetButtons();
  void UpdateBetButtons(bool forceHighestBet);
  void UpdateCurrentBet(int newBet);
  void OnBetClicked(int bet);
  void OnCallClicked();
  bool CallNumber(int bet);
  void AddToCallQueue(int gridIndex, int calledNumber, bool hit);
  void OnAutoCallClicked();
  void SetAutoCall(bool value);
  Task<> PlayQueuedCalls();
  Task<> PlayQueueCallAnimation(Ref<BingoCallAnimation> callAnimation, CallQueueData call);
  bool FindAvailableAnimation(Ref<BingoCallAnimation>& callAnimation) const;
  Ref<BingoCallAnimation> SpawnNewCallAnimation();
  void OpenShop();
  void OnSalesClicked();
  Task<> OnTeamClicked();
  Task<> OnTeamMembersClicked();
  Task<> OpenTeams(TeamsMainView::Tab tab);
  void Close();

  // --- Completed cards, set items and the side views
  Task<> ShowCompleteBingo();
  Task<> OnBingoCompleteClicked();
  Task<> ShowCompleteSet();
  void OnSetCompleteClicked();
  Task<> UpdateSetItems();
  Task<> UpdateSetItem(int setItem);
  void SetLeaderView(const BingoLeaderData& data);
  void SetEarnedView();
  void OnCollectEarned();
  void SetConvertView();
  void SetRewardViews();
  Task<> OpenInfo();
  void OnDebugCompleteBingo();
  void OnDebugCompleteSet();

  int CurrentBet() const { return currentBet; }
  bool InputLocked() const { return lockInput; }

 private:
  void OnCreated() override;
  void OnStart() override;

  std::vector<Ref<BingoGridItem>> gridItems;
  std::vector<Ref<SceneObject>> hideUiObjects;
  std::vector<Ref<BingoBetButton>> betButtons;
  // Shown with the bet buttons, so that no caption stands over an empty row.
  OptionalRef<SceneObject> betCaption;
  Ref<Text> tokenAmount;
  Ref<SceneObject> callingPanel;
  Ref<BingoAutoCallButton> autoCallButton;
  Ref<CustomButton> callButton, moreTokensButton;
  Ref<SceneObject> callAnimationPrefab, callAnimationParent;
  Ref<SceneObject> bingoCompletePanel;
  OptionalRef<AnimationPlayer> bingoCompleteAnimation;
  Ref<CustomButton> bingoCompleteButton;
  Ref<Text> bingoCompleteLabel;
  // The titles of a won card, and those of the card a new player is yet to be dealt, in the same panel.
  std::vector<Ref<SceneObject>> wonCardTitles, newCardTitles;
  Ref<BingoSetItemLoader> bingoSetItemReward;
  Ref<BingoLeaderView> leaderView;
  Ref<BingoEarnedView> bingoEarnedView;
  Ref<BingoConvertView> bingoConvertView;
  std::vector<Ref<BingoSetItem>> bingoSetItems;
  Ref<BingoRewardView> infoRewardView, setRewardView;
  Ref<SceneObject> setCompletePanel;
  OptionalRef<Animator> setCompleteAnimation;
  Ref<CustomButton> setCompleteButton, infoButton, closeButton;
  OptionalRef<CustomButton> debugCompleteBingo, debugCompleteSet, salesButton, teamMembersButton, teamButton;
  Ref<Text> myName;
  Ref<Image> myBadge;
  FIELDS(gridItems, hideUiObjects, betButtons, betCaption, tokenAmount, callingPanel, autoCallButton, callButton,
         moreTokensButton, callAnimationPrefab, callAnimationParent, bingoCompletePanel, bingoCompleteAnimation,
         bingoCompleteButton, bingoCompleteLabel, wonCardTitles, newCardTitles, bingoSetItemReward, leaderView,
         bingoEarnedView, bingoConvertView, bingoSetItems, infoRewardView, setRewardView, setCompletePanel,
         setCompleteAnimation, setCompleteButton, infoButton, debugCompleteBingo, debugCompleteSet, closeButton,
         salesButton, teamMembersButton, teamButton, myName, myBadge)

  std::vector<Ref<BingoCallAnimation>> callAnimations;
  std::vector<CallQueueData> callQueue;
  bool autoCall = false;
  bool callQueueDequeuing = false;
  int currentBet = 1;
  bool lockInput = false;
  int64_t maxTokensThisSession = 0;
  bool ready = false;
};
