// The customer and manager pages of the book: cards of four, each with its members and the reward for completing it.
#pragma once

#include "ui/hub/ui_view.h"

class CollectionBookRegularView;
class CurrencyDisplayView;
class CustomButton;
class FigurePortrait;
class Image;
class Text;
struct CustomerGeneralInfo;
struct ManagerGeneralInfo;

ENUM(CollectionBookRegularViewMode, Customer, Manager);

// One member of a card, or an empty place that is still to come.
class CollectionBookRegularItem : public Component {
 public:
  void Setup(Ref<CollectionBookRegularView> view, CollectionBookRegularViewMode mode, std::string key, bool isEmpty,
             bool isTLS);
  // After the detail popup closes.
  void RefreshView();
  void OnItemButtonPressed();
  // A customer's visits against the next level's need, or the visits alone at the top level.
  static std::string ExperienceText(int experience, std::optional<int> nextThreshold);
  // A customer as the level draws them, in place of the picture, which stays for what has no figure.
  static void ShowCustomerFigure(FigurePortrait& figure, Image& picture, const std::string& customerKey);

 private:
  void ShowCustomerProgress(bool atSetup);
  void ShowManagerColour(bool fadeWhenNew);
  Color LockedColor() const;
  // The portrait's colour, on its picture and its figure alike; `fade` brings it there over a second.
  void PaintPortrait(Color colour, bool fade = false);

  Ref<Image> frameImage, characterImage;
  Ref<Image> expBar;
  Ref<Text> expProgressText;
  Ref<SceneObject> upgradeSign;
  Ref<CustomButton> itemButton;
  Ref<SceneObject> rootHolo;
  Ref<FigurePortrait> figurePortrait;
  std::string lockedColor = "404040";
  // Set in Setup, and declared so that destruction lets go of the view that holds this item.
  OptionalRef<CollectionBookRegularView> regularView;
  FIELDS(frameImage, characterImage, expBar, expProgressText, upgradeSign, itemButton, rootHolo, figurePortrait,
         lockedColor, regularView)

  CollectionBookRegularViewMode currentMode{};
  std::string currentKey;
  bool currentIsEmpty = true;
  bool currentIsTLS = false;
};

class CollectionBookRegularGroup : public Component {
 public:
  void Setup(Ref<CollectionBookRegularView> view, CollectionBookRegularViewMode mode, int groupId,
             const std::vector<CustomerGeneralInfo>* customerGeneralInfos,
             const std::vector<ManagerGeneralInfo>* managerGeneralInfos);
  void SetupTLSManager(Ref<CollectionBookRegularView> view, int groupId,
                       const std::vector<ManagerGeneralInfo>& managerGeneralInfos);
  void RefreshItemView();
  Task<> OnClaimButtonPressed();

 private:
  void RefreshReward();
  std::vector<struct SerializablePlayerCurrency> Rewards() const;

  Ref<Image> imgBg;
  Ref<Image> imgPinDecor;
  Ref<Text> titleText;
  std::vector<Ref<CollectionBookRegularItem>> items;
  Ref<SceneObject> rootReward;
  Ref<Text> rewardHeaderText;
  std::vector<Ref<CurrencyDisplayView>> rewardView;
  Ref<CustomButton> claimButton;
  Ref<SceneObject> claimButtonActiveBg;
  Ref<Text> claimButtonActiveText;
  Ref<SceneObject> claimButtonInactiveBg;
  Ref<Text> claimButtonInactiveText;
  Ref<SceneObject> rewardClaimedSign;
  // Set in Setup, and declared so that destruction lets go of the view that holds this card.
  OptionalRef<CollectionBookRegularView> regularView;
  FIELDS(imgBg, imgPinDecor, titleText, items, rootReward, rewardHeaderText, rewardView, claimButton,
         claimButtonActiveBg, claimButtonActiveText, claimButtonInactiveBg, claimButtonInactiveText, rewardClaimedSign,
         regularView)

  CollectionBookRegularViewMode currentMode{};
  int currentGroupId = 0;
  bool currentIsTLS = false;
};

class CollectionBookRegularView : public UIView {
 public:
  void Setup(CollectionBookRegularViewMode mode);
  Ref<CollectionBookRegularGroup> GetGroupView(int index);
  void RefreshGroupViews();
  CollectionBookRegularViewMode CurrentMode() const { return currentMode; }

  OptionalRef<class CollectionBookPopup> book;

 private:
  Ref<SceneObject> itemGroupPrefab;
  Ref<SceneObject> groupContainer;
  Ref<SceneObject> rootDecorCustomer, rootDecorManager;
  Ref<Image> imgBookCover;
  FIELDS(itemGroupPrefab, groupContainer, rootDecorCustomer, rootDecorManager, imgBookCover)

  std::vector<Ref<CollectionBookRegularGroup>> itemGroupList;
  int shownGroups = 0;
  CollectionBookRegularViewMode currentMode = CollectionBookRegularViewMode::Customer;
};
