// The map of the home: a card for each house with its rooms, the star balance, and the rent of finished houses. After
// a room or a house is finished it plays their completion and the next one's unlock, once.
#pragma once

#include "data/db/home_decor_rows.h"
#include "data/save/home_decor_data.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_popup.h"

class Animator;
class CanvasGroup;
class CustomButton;
class Image;
class ScrollView;
class Text;

// Shared by houses and rooms. A house gets its state from the popup, and a room gets its own from
// the house's state, its readiness and the latest unlocked room.
ENUM(HomeDecorSelectionState, Locked, ComingSoon, Progressing, Completed);

// One room's card, cloned and set up by its house card. A press loads the room if it is in
// progress or completed, and otherwise opens a tooltip.
class HomeDecorRoomSelectionRoomView : public Component {
 public:
  using State = HomeDecorSelectionState;

  void Setup(HouseInfoData infoData, State state);
  void SetRoomSprite();
  void OnButtonClicked();
  void ShowTooltip();
  Task<> ShowAnimation(std::string trigger);
  Task<> ShowUnlockAnimation();
  Task<> ShowCompleteAnimation();

  Ref<SceneObject> rootLocked, rootProgressing, rootCompleted, rootNewRoomTag;
  Ref<Animator> rootTooltip;
  Ref<Text> txtRoomName, txtRoomProgress, txtDecorate, txtLockedDesc, txtNewRoomTag;
  Ref<Image> imgRoom, imgLockedState;
  Ref<CustomButton> button;
  // The popup switches this off while its own tweens bring the card in, and fades the card through
  // canvasGroup.
  Ref<Animator> anim;
  Ref<CanvasGroup> canvasGroup;
  FIELDS(rootLocked, rootProgressing, rootCompleted, rootNewRoomTag, rootTooltip, txtRoomName, txtRoomProgress,
         txtDecorate, txtLockedDesc, txtNewRoomTag, imgRoom, imgLockedState, button, anim, canvasGroup)

  HouseInfoData houseInfo;
  // Kept from Setup, because the sprite choice and the reaction to a press depend on it.
  State currentState = State::Locked;

 private:
  Task<> TouchAnywhereToHideTooltip(int generation);
  // Number of the newest tooltip routine; one that holds a lower number must not hide the tooltip.
  int touchAnywhereRoutine = 0;
};

// One house's card. It owns the cards of its rooms and, once the house is completed, keeps the
// rent display current from OnUpdate.
class HomeDecorRoomSelectionHouseView : public Component {
 public:
  using State = HomeDecorSelectionState;

  void Setup(const HomeDecorHouseDB& houseDB, State state);
  void SetHouseSprite();
  void RefreshRent();
  Task<> OnBtnCollectStarsClicked();
  Task<> ShowAnimation(std::string trigger);
  Task<> ShowUnlockAnimation();
  Task<> ShowCompleteAnimation();

  Ref<SceneObject> roomContainer, rootLocked, rootUnlocked, rootComingSoon;
  Ref<HomeDecorRoomSelectionRoomView> prefabRoomView;
  Ref<Text> txtHouseName, txtLockedDesc, txtComingSoon, txtComingSoonDesc;
  Ref<Image> imgHouse;
  Ref<SceneObject> rootRentUnlocked, rootRentTimer;
  Ref<Text> rentTimerText;
  Ref<SceneObject> rootRentStarAmount;
  Ref<Text> rentStarAmountText, rentCollectButtonText;
  Ref<Image> rentCollectButtonImg;
  Ref<CustomButton> btnCollectStars;
  Ref<Text> txtRented;
  Ref<SceneObject> rootRentLocked;
  Ref<Image> rentLockedFillAmountImg;
  Ref<Text> rentLockedProgressText;
  Ref<Animator> anim;
  FIELDS(roomContainer, rootLocked, rootUnlocked, rootComingSoon, prefabRoomView, txtHouseName, txtLockedDesc,
         txtComingSoon, txtComingSoonDesc, imgHouse, rootRentUnlocked, rootRentTimer, rentTimerText, rootRentStarAmount,
         rentStarAmountText, rentCollectButtonText, rentCollectButtonImg, btnCollectStars, txtRented, rootRentLocked,
         rentLockedFillAmountImg, rentLockedProgressText, anim)

  int houseIndex = 0;
  // Position equals room index, which AnimateItems and GetTarget rely on. Empty for a house that
  // is coming soon.
  std::vector<Ref<HomeDecorRoomSelectionRoomView>> roomList;
  // Seconds gathered towards the next rent refresh.
  float dtBuff = 0;
  // The state the collect button was last drawn for, not a fresh answer on whether rent can be
  // claimed.
  bool rentClaimable = true;
  State state = State::Locked;

 protected:
  void OnUpdate() override;
};

// Serves tutorials as well as the player: it answers whether it is open and hands out room cards
// by address. The house cards also reach back to it for the place their collected stars fly to.
class HomeDecorRoomSelectionPopup : public UIPopup, public ITutorialBindingAgent, public IIsUiOpenAgent {
 public:
  void Setup();
  void RenderStars();
  Task<> SnapTo(Ref<SceneObject> target, bool animate);
  Task<> AnimateItems();
  void OnClose();
  void OnBtnCloseClicked();
  bool CanMatch(const std::string& address) const override;
  bool IsOpen(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;
  Vec2 CalculateFocusedScrollPosition(const Ref<SceneObject>& item) const;
  // Takes a point measured from the content's lower corner, before scaling, and returns a
  // normalized position from 0 to 1 on each axis it changes.
  Vec2 CalculateFocusedScrollPosition(Vec2 focusPoint) const;

  Ref<SceneObject> houseContainer;
  Ref<HomeDecorRoomSelectionHouseView> prefabHouseView;
  Ref<Text> txtTitle;
  Ref<CustomButton> btnClose;
  Ref<Text> textStars;
  Ref<SceneObject> starsParticleTarget;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> contentPanel;
  // Length of one room's entrance: two thirds growing to itemsScaleUpValue, one third settling
  // back to 1. The fade takes the whole of it.
  float showDurationInSec = 0.3f;
  float showPerItemDelayInSec = 0.05f;
  float itemsScaleUpValue = 1.025f;
  FIELDS(houseContainer, prefabHouseView, txtTitle, btnClose, textStars, starsParticleTarget, scrollRect, contentPanel,
         showDurationInSec, showPerItemDelayInSec, itemsScaleUpValue)

  std::vector<Ref<HomeDecorRoomSelectionHouseView>> houseList;

 private:
  // The card of a house, or the last card when the saved house has none: a save may name a house past the table.
  Ref<HomeDecorRoomSelectionHouseView> HouseCard(int houseIndex) const;
};
