// The heroine's two hands on the HUD, each with a button that throws its item away.
#pragma once

#include "simulation/staff/inventory_state.h"
#include "simulation/tutorials/tutorial_agent_registry.h"
#include "ui/hub/ui_view.h"

class AnimationPlayer;
class Animator;
class Button;
class Image;
class Text;
struct ItemData;
enum class ItemModifyType : int32_t;
enum class ItemType : int32_t;

class InventoryUI : public UIView, public ITutorialBindingAgent {
 public:
  Task<bool> Show() override;
  Task<bool> Hide(bool forceHide = false, bool animate = true) override;
  // Whether the level has anything to pick up.
  static bool CanShowInventory();

  void SetEmptyInventory();
  void SetEmptyPickUpState(PickUpState state);
  void OnPlayerItemsModified(const ItemData& itemData, ItemModifyType type);
  void BounceInventory();

  bool CanMatch(const std::string& address) const override;
  Task<Ref<SceneObject>> GetTarget(std::string address) override;

  // What stands for one hand, left or right.
  struct Hand {
    Ref<Image> icon;
    Ref<SceneObject> emptyPanel, handPanel;
    Ref<AnimationPlayer> animation;
    Ref<Button> discard;
    Ref<Text> txtEmpty;
  };
  // None for a state that is no hand.
  std::optional<Hand> HandOf(PickUpState state) const;

  Ref<SceneObject> container;
  Ref<Image> leftIcon, rightIcon;
  Ref<SceneObject> leftEmptyPanel, rightEmptyPanel, leftHandPanel, rightHandPanel;
  Ref<AnimationPlayer> leftAnimation, rightAnimation;
  Ref<Button> leftDiscard, rightDiscard;
  Ref<Text> txtLeftEmpty, txtRightEmpty;
  Ref<Animator> bounceAnimator, highlightUI;
  FIELDS(container, leftIcon, rightIcon, leftEmptyPanel, rightEmptyPanel, leftHandPanel, rightHandPanel, leftAnimation,
         rightAnimation, leftDiscard, rightDiscard, txtLeftEmpty, txtRightEmpty, bounceAnimator, highlightUI)

 private:
  void OnStart() override;
  void UpdateVisuals(const ItemData& itemData);
  // Nothing for no item.
  static void SetItem(const Ref<Image>& image, ItemType itemType);
};
