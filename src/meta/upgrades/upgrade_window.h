// The window in which the player buys station upgrades for one spa, or for the event spa while its map is active: a
// card per upgrade group, the balances, and either the spa's upgrade index or the button that buys all it can.
#pragma once

#include "meta/upgrades/opened_from.h"
#include "meta/upgrades/upgrade_entry_view_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"
#include "ui/lists/cell.h"

class BaseTooltipView;
class CurrencyVisualSetter;
class CustomButton;
class EnergyDisplayUI;
class PooledScroller;
class Text;
class UpgradeEntryCard;
enum class ShopTab : int32_t;

ENUM(UpgradeTab, Stations, Assistant);

// One tab's button with its two looks, of which UpdateShopTabState shows exactly one.
struct UpgradeTabButton {
  UpgradeTab Tab = UpgradeTab::Stations;
  Ref<SceneObject> ActivePanel, InActivePanel;
  Ref<CustomButton> Button;
  FIELDS(Tab, ActivePanel, InActivePanel, Button)
};

class UpgradeWindow : public UIPopup,
                      public IPooledScrollDataSource,
                      public ITutorialBindingAgent,
                      public IIsUiOpenAgent {
 public:
  // What a tutorial's address names: an entry of a tab.
  struct UpgradeWindowTarget {
    ENUM(SelectionType, Defined, Cheapest, MostExpensive);

    int EntityType = 0;
    int Level = 0;
    UpgradeTab Tab = UpgradeTab::Stations;
    SelectionType Selection = SelectionType::Defined;
    ::UpgradeType UpgradeType = ::UpgradeType::None;

    // Overwrites target even when it returns false.
    static bool GetKey(const std::string& address, UpgradeWindowTarget& target);
  };

  // The task ends once the list is built and focused, but the cards' appearance may still be
  // playing.
  Task<> SetUp(int location, UpgradeTab upgradeTab, OpenedFrom opened);
  Task<bool> Show() override;
  Task<bool> Hide() override;
  Task<> OnClose();
  // purchaseSuccess may be empty. Otherwise it is called once, with true when the group has no
  // further level.
  void TryFinalizePurchase(int location, StationType station, StationTaskType task, int groupId,
                           std::function<void(bool)> purchaseSuccess, bool isBulkUpgrade);
  // Does nothing in the improved look, or for a card without data.
  void OnStationUpgradeScoreIncreased(Ref<UpgradeEntryCard> view);
  void UpdateBulkUpgradeButtonVisual();

  int GetItemCount() const override { return static_cast<int>(upgradeEntryDatas.size()); }
  void SetCell(Ref<ICell> cell, int index) override;

  bool CanMatch(const std::string& address) const override;
  // The address is taken by value because a coroutine can outlive a string passed by reference.
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  bool IsOpen(const std::string& address) const override;

  const UpgradeEntries& Entries() const { return upgradeEntryDatas; }
  // Also 0 when nothing is focused or the list is empty, so check it against Entries before use.
  int FocusIndex() const { return focusIndex; }
  UpgradeTab CurrentTab() const { return currentTab; }
  // A tutorial borrows the score panel to explain it, once the icons flying into it have landed.
  Ref<SceneObject> UpgradeScoreRoot() const { return upgradeScoreRoot; }
  const std::vector<Ref<SceneObject>>& FloatingUpgradeIcons() const { return floatingUpgradeIconPool; }

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;

  // With doSort false, entries keep their former places. Returns whether any entry is recommended.
  bool UpdateEntries(UpgradeTab upgradeTab, bool doSort);
  Task<> UpdateShopTabState(UpgradeTab tab);
  void RenderCoins(int64_t coins);
  void RenderGems(int64_t gems);
  void UpdateUpgradeIndexDisplay();
  int StoredUpgradeIndex() const;
  void OnUpgradeClicked(int index, bool isRecommended, std::function<void(bool)> purchaseSuccess);
  Task<> ResortLater(CancellationToken token);
  Task<> AppearSequence(CancellationToken token);
  Task<> CountUpScore(int amount);
  void OnBulkClicked();
  void OnBulkConfirmed();
  void OnBulkDone(const std::vector<StationUpgradeAddress>& list);
  Task<> OnCloseButton();
  void OnShopClicked(ShopTab shopTab);
  std::vector<Ref<UpgradeEntryCard>> CardsInList() const;
  bool Improved() const;

  // SetUp gives the scroller one of these two, depending on Improved.
  Ref<SceneObject> classicEntryTemplate, simplifiedEntryTemplate;
  Ref<PooledScroller> pooledList;
  Ref<SceneObject> listContainer, assistantsNote;
  std::vector<UpgradeTabButton> tabButtons;
  Ref<CustomButton> closeButton, addGemsButton;
  Ref<Text> closeButtonText;
  // May be absent, in which case OnStart leaves the energy out.
  OptionalRef<EnergyDisplayUI> energyDisplay;
  Ref<Text> coinsText, gemsText;
  OptionalRef<CurrencyVisualSetter> coinImage, bulkCoinImage;
  Ref<SceneObject> upgradeScoreRoot;
  Ref<Text> upgradeIndexText;
  Ref<BaseTooltipView> upgradeIndexTooltip;
  Ref<Text> upgradeIndexTooltipText;
  Ref<CustomButton> upgradeIndexInfoButton;
  Ref<SceneObject> scoreIconTarget;
  Ref<SceneObject> bulkRoot, bulkInactiveLook, bulkCountBadge;
  Ref<CustomButton> bulkButton;
  Ref<Text> bulkPriceText, bulkCountText, bulkCaptionText, tipText;
  FIELDS(classicEntryTemplate, simplifiedEntryTemplate, pooledList, listContainer, assistantsNote, tabButtons,
         closeButton, addGemsButton, closeButtonText, energyDisplay, coinsText, gemsText, coinImage, bulkCoinImage,
         upgradeScoreRoot, upgradeIndexText, upgradeIndexTooltip, upgradeIndexTooltipText, upgradeIndexInfoButton,
         scoreIconTarget, bulkRoot, bulkInactiveLook, bulkCountBadge, bulkButton, bulkPriceText, bulkCountText,
         bulkCaptionText, tipText)

  int windowLocation = 0;
  // Whether the event map is on. It selects the currency, the level configuration and the stored
  // score, and is read again at each SetUp.
  bool isTLS = false;
  UpgradeTab currentTab = UpgradeTab::Stations;
  OpenedFrom openedFrom = OpenedFrom::None;
  // Replaced as a whole by UpdateEntries, so an index or a reference into it does not survive a
  // refresh; a copied pointer does.
  UpgradeEntries upgradeEntryDatas;
  int focusIndex = 0;
  bool hasRecomended = false;
  // Blocks taps on the cards from the start of TryFinalizePurchase until the list is in its final
  // order.
  bool purchaseInProgress = false;
  // Set by a finished purchase, cleared by SetUp, and read when the window closes.
  bool boughtUpgrade = false;
  // True only while SetUp runs, so that cards bound then play their entrance.
  bool animate = false;
  bool listInitialised = false;
  // The score recommended for the level the player came from, or 0 when there is none.
  int upgradeTarget = 0;
  // The score on screen, which trails the stored one while CountUpScore runs.
  int currentUpgradeScore = 0;
  // Carries the freeze of the coin display from Show to Hide.
  bool freezeStateOnEnter = false;
  // animationTokenSource is renewed by each SetUp, whereas lifetime is cancelled once, on
  // destruction.
  CancellationSource animationTokenSource, tooltipTokenSource, lifetime;
  std::vector<Ref<SceneObject>> floatingUpgradeIconPool;
};
