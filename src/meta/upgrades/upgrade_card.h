// What every card of an upgrade entry does alike, in the upgrade window and in the list before a level: it buys its
// entry's next level through its window, holds its look a moment after the last level so that the animation shows, and
// shows the entry's prices, badge and statistics.
#pragma once

#include "meta/upgrades/upgrade_entry_view_data.h"
#include "ui/lists/cell.h"

class Animator;
class CustomButton;
class LoaderImage;
class SimpleCurrencyItem;
class UpgradeProgressView;

class UpgradeCard : public ListCell {
 public:
  // The window's purchase: the card's index, whether it is recommended, and what to call when the purchase succeeded.
  using Purchase = std::function<void(int, bool, std::function<void(bool)>)>;

  virtual void OnPurchaseSuccess(bool max) = 0;
  // Whether a tutorial's address names this entry.
  bool IsTarget(UpgradeType upgradeType, int level, int entityType) const;
  const std::shared_ptr<UpgradeEntryViewData>& ViewData() const { return viewData; }
  Ref<SceneObject> TutorialHighlight() const { return tutorialHighlight ? tutorialHighlight.Get() : Owner(); }
  Ref<CustomButton> BuyButton() const { return buyButton; }

 protected:
  void OnCreated() override;
  void OnEnabled() override { holdSetup = false; }
  // The purchase callback holds the window that made this card.
  void OnDestroyed() override { OnPurchase = {}; }

  // A new drawing overtakes any still waiting. It waits while the card holds its maxed look: false when the card went
  // away or a newer drawing began meanwhile.
  CancellationToken NewDrawing();
  Task<bool> WaitWhileHeld(CancellationToken token);
  void HoldAfterMaxing();
  void ShowCosts(const UpgradeEntryViewData& entry, const CancellationToken& token);
  // An item's badge is its group's first picture, a station's that of its level.
  void ShowBadge(const UpgradeEntryViewData& entry, int level, const CancellationToken& token);
  // The statistics of this level, or else those of the last one. False when the drawing was overtaken.
  Task<bool> ShowStats(std::shared_ptr<UpgradeEntryViewData> data, bool maxed, bool orMaxStats, bool showDescriptions,
                       bool tls, CancellationToken token);
  void SetTrigger(const char* trigger);

  Ref<Animator> animator;
  Ref<LoaderImage> badge;
  std::vector<Ref<SimpleCurrencyItem>> costItems;
  std::vector<Ref<UpgradeProgressView>> progressViews;
  Ref<CustomButton> buyButton;
  OptionalRef<SceneObject> tutorialHighlight;
  FIELDS(animator, badge, costItems, progressViews, buyButton, tutorialHighlight)

  Purchase OnPurchase;
  std::shared_ptr<UpgradeEntryViewData> viewData;
  bool isRecommended = false;
  bool holdSetup = false;

 private:
  void OnBuy();

  CancellationSource drawing;
};
