// The spa pass: its free and premium reward tracks, the points towards the next tier and the time left. On opening it
// animates from what the player saw last up to the real progress, tier by tier.
#pragma once

#include "events/spa_pass/spa_pass_service.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"
#include "ui/lists/cell.h"

class AnimationPlayer;
class CustomButton;
class Image;
class PooledScroller;
class Text;

class SpaPassWindow : public UIPopup,
                      public IPooledScrollDataSource,
                      public ITutorialBindingAgent,
                      public IIsUiOpenAgent {
 public:
  static constexpr const char* TIER_UPGRADED = "SpaPassWindow-HeaderTierUpgrade";
  static constexpr const char* kWindowAddress = "ui/spa_pass_window";
  static constexpr const char* tutorialRewardFree = "ui/spaPass/reward_free";
  static constexpr const char* tutorialRewardPaid = "ui/spaPass/reward_paid";

  // Counts a showing and reads its labels.
  Task<> SetUp();
  // Reads its labels, as each set-up does, and counts nothing: a copy filled in so, hidden, opens as a copy just made
  // does, its header and rows as its template stands until it has grown in.
  void ReadLabels();
  // Fills in its header and its rows as its opening does once it has grown in, with its time left as it reads now, and
  // starts nothing: no timer, no count up to the pass's points, no lesson's sight of it. The lobby fills a copy of its
  // own so while it waits before the window comes, to make ahead what those frames draw. Ends once its rows are listed,
  // a frame on.
  Task<> FillAsGrownIn();
  // What its timer reads: the time left until then, or none once it has run out.
  static std::string TimeLeftText(DateTime endTime);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  void OnEventBundlePurchase() { Detach(UpdateAllVisuals()); }
  void OnSpaPassUpdated();

  int GetItemCount() const override { return static_cast<int>(entryViews.size()); }
  void SetCell(Ref<ICell> cell, int index) override;
  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  bool IsOpen(const std::string& address) const override;
  bool IsAnimating() const { return animatingProgress; }

  Ref<Text> currentLevelText;
  Ref<Text> currentProgressText;
  Ref<Image> currentFill;
  Ref<SceneObject> progressPanelObject;
  Ref<SceneObject> completedPanelObject;
  Ref<SceneObject> activateObject;
  Ref<SceneObject> entryParentTransform;
  Ref<AnimationPlayer> animation;
  Ref<Text> timerText;
  Ref<CustomButton> closeButton;
  Ref<CustomButton> infoButton;
  Ref<CustomButton> purchaseButton;
  Ref<PooledScroller> pooledScroller;
  Ref<Text> titleText;
  Ref<Text> freePassLabelText;
  Ref<Text> paidPassLabelText;
  Ref<Text> activateTagText;
  Ref<Text> completedPanelText;
  float nextTierProgressAnimationDuration = 0.5f;
  float singleTierProgressAnimationDuration = 0.5f;
  FIELDS(currentLevelText, currentProgressText, currentFill, progressPanelObject, completedPanelObject, activateObject,
         entryParentTransform, animation, timerText, closeButton, infoButton, purchaseButton, pooledScroller, titleText,
         freePassLabelText, paidPassLabelText, activateTagText, completedPanelText, nextTierProgressAnimationDuration,
         singleTierProgressAnimationDuration)

 protected:
  void OnCreated() override;

 private:
  Task<> UpdateAllVisuals();
  // What UpdateAllVisuals and FillAsGrownIn share: the header and the rows filled in, the rows then listed.
  Task<> FillHeaderAndRows(bool timerRuns);
  void UpdateHeaderVisuals();
  void UpdateEntries();
  void TryStartTimer();
  void ResetTimerUpdate();
  Task<> UpdateTimer(DateTime endTime, CancellationToken token);
  Task<> TryAnimateProgress();
  Task<> AnimateProgressLoop(float duration, int from, int to, int neededAmount);
  void OnCloseButton();
  void OnInfoButton() {}
  void OnPurchaseButton();
  void OnCollectClicked(int index, PassType passType, const std::function<void(PassType)>& callback);

  bool animatingProgress = false;
  std::vector<SpaPassEntryViewData> entryViews;
  int focusIndex = 0;
  std::optional<CancellationSource> timerTokenSource;
  bool scrollerInited = false;
};
