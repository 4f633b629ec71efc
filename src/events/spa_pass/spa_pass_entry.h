// One tier of the spa pass window: its number, its free and premium reward cells, and a bubble that says why a
// locked cell cannot be claimed yet.
#pragma once

#include "events/spa_pass/spa_pass_service.h"
#include "ui/lists/cell.h"

// Only named through Ref and OptionalRef in this header, so forward declarations are enough; code
// that calls into these classes has to include their own headers.
class Animator;
class CurrencyDisplayView;
class CustomButton;
class ParticleSystem;
class Text;

// Why a tapped cell is locked.
struct SpaPassInfoBubbleViewData {
  // The service tells two locked states apart when it builds the rows: Locked for a tier not
  // reached yet, and ClaimableLocked for a premium cell whose tier is reached while the pass is
  // unpaid.
  MEMBER_ENUM(InfoType, NotEnough, NoPremium);
  bool Premium = false;
  InfoType Type = InfoType::NotEnough;
};

class SpaPassInfoBubbleView : public Component {
 public:
  void SetUp(const SpaPassInfoBubbleViewData& viewData);
  // Gets the type alone, so the text cannot differ between a free and a premium bubble of the same
  // type.
  static std::string GetInfoText(SpaPassInfoBubbleViewData::InfoType type);

  Ref<SceneObject> premiumBubble;
  Ref<SceneObject> freeBubble;
  Ref<Text> freeText;
  Ref<Text> premiumText;
  FIELDS(premiumBubble, freeBubble, freeText, premiumText)
};

// One reward cell: its picture, and the look of being claimable, claimed or locked.
class SpaPassSimpleEntry : public Component {
 public:
  // The view data is taken by value because this is a coroutine: a reference parameter could
  // dangle once the caller goes on while the task is suspended.
  Task<> SetUp(SpaPassSimpleEntryViewData viewData);
  void ShowParticles();
  void ResetReward();

  Ref<SceneObject> backgroundObject;
  Ref<SceneObject> claimablePanel;
  Ref<SceneObject> claimedPanel;
  Ref<SceneObject> lockedPanel;
  Ref<SceneObject> rewardContainer;
  Ref<SceneObject> rewardClaimContainer;
  std::vector<Ref<ParticleSystem>> particles;
  Ref<CustomButton> CollectButton;
  Ref<CustomButton> LockedButton;
  FIELDS(backgroundObject, claimablePanel, claimedPanel, lockedPanel, rewardContainer, rewardClaimContainer, particles,
         CollectButton, LockedButton)

  OptionalRef<CurrencyDisplayView> display;
};

class SpaPassEntry : public ListCell {
 public:
  using CollectAction = std::function<void(int index, PassType type, std::function<void(PassType)> done)>;

  // The tier numbers count from 0, as in the service, where Level is the tier's index and the same
  // index is used to claim its rewards.
  void SetState(const SpaPassEntryViewData& viewData, CollectAction click, int viewIndex);
  Task<> SetUp(SpaPassEntryViewData viewData, bool refresh);
  // The scroll callback is not a coroutine and cannot wait, so the refresh is started and left to
  // run on its own.
  void OnScrollRefresh() override { Detach(Refresh()); }
  Task<> Refresh();
  // Compares with this cell's place in the list, which is not the same field as the Level kept in
  // its view data.
  bool IsTarget(int target) const { return index == target; }
  void PlayClaimAnimation(PassType passType);
  void ForceHideInfoBubble();

  Ref<SpaPassSimpleEntry> freeEntry;
  Ref<SpaPassSimpleEntry> premiumEntry;
  Ref<SceneObject> currentPanel;
  std::vector<Ref<Text>> levelTexts;
  Ref<SceneObject> completedBarPanel;
  Ref<SceneObject> inCompletedBarPanel;
  Ref<SceneObject> specialLevelPanel;
  Ref<SceneObject> incompleteLevelPanel;
  Ref<SceneObject> completedLevelPanel;
  Ref<SpaPassInfoBubbleView> spaPassInfoBubbleView;
  Ref<CustomButton> infoCloseButton;
  Ref<SceneObject> TutorialFreeRewardHighlight;
  Ref<SceneObject> TutorialPaidRewardHighlight;
  Ref<Animator> animator;
  Ref<Text> claimLabelTextFree;
  Ref<Text> claimLabelTextPaid;
  // Listed in FIELDS with the object references, so it belongs to the component's declared fields
  // and is not a private constant.
  float popupHideAfter = 2;
  FIELDS(freeEntry, premiumEntry, currentPanel, levelTexts, completedBarPanel, inCompletedBarPanel, specialLevelPanel,
         incompleteLevelPanel, completedLevelPanel, spaPassInfoBubbleView, infoCloseButton, TutorialFreeRewardHighlight,
         TutorialPaidRewardHighlight, animator, claimLabelTextFree, claimLabelTextPaid, popupHideAfter)

 protected:
  void OnCreated() override;

 private:
  void OnCollectClicked(PassType passType);
  void OnLockedButtonClicked(bool premiumClicked);
  void TogglePopup(const SpaPassInfoBubbleViewData& viewData);
  // Takes its own copy of the data, unlike TogglePopup, because a coroutine may outlive the
  // caller's object; the token is its way to learn that it was cancelled.
  Task<> TryTogglePopup(SpaPassInfoBubbleViewData viewData, CancellationToken token);
  void HideInfoPopup();
  void ResetInfoAnimation();

  CollectAction OnCollect;
  std::optional<CancellationSource> cancellationSource;
  SpaPassEntryViewData cachedViewData;
  bool isPremiumActive = false;
};
