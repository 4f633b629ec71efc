// One collection card: its picture, name, ribbon and rarity marks when held, its locked face when not, and how many
// more copies are held. Legendary cards are gold.
#pragma once

#include "engine/scene/component.h"
#include "events/card_collection/card_view_data.h"

class Animator;
class AnimatorController;
class CustomButton;
class Image;
class Text;

class CardView : public Component {
 public:
  // These names reach the animator as triggers. Either controller may be in place when they fire,
  // so a renamed trigger has to be renamed in both.
  static constexpr const char* card_flip = "Card_Flip";
  static constexpr const char* card_unView = "Card_UnView";
  static constexpr const char* card_view = "Card_View";

  void SetUp(const CardViewData& data);
  void SetTitle(const std::string& key);
  void ZoomCard(bool zoom);
  void FlipCard();
  void AddButtonClick(std::function<void()> action);

  // Rewritten by SetUp. The collection's view finds widgets by this id and reads it at the moment
  // of a tap, so it follows the card now shown.
  int32_t CardId = 0;
  bool CardLocked = false;

 private:
  std::vector<Ref<Text>> titleText;
  std::vector<Ref<SceneObject>> goldCardDecoratons;
  Ref<SceneObject> unlocked;
  Ref<Image> icon, background, ribbonCenter, ribbonLeft, ribbonRight;
  Ref<SceneObject> locked;
  Ref<Image> lockedIcon, lockedBackground;
  Ref<Text> cardExtraAmount;
  Ref<SceneObject> extraAmount, newObj;
  // The order matters: SetUp lights the entries from the front.
  std::vector<Ref<SceneObject>> rarities, lockedRarities;
  Ref<CustomButton> button;
  // The animator and its controllers may be left unset; SetUp tests them before it swaps a
  // controller.
  OptionalRef<Animator> animator;
  OptionalRef<AnimatorController> regularController, goldController;
  FIELDS(titleText, goldCardDecoratons, unlocked, icon, background, ribbonCenter, ribbonLeft, ribbonRight, locked,
         lockedIcon, lockedBackground, cardExtraAmount, extraAmount, newObj, rarities, lockedRarities, button, animator,
         regularController, goldController)
};
