// Turns a wild card into a missing card: the collection's missing places show as cut-outs, and tapping one spends a
// wild card, flies it onto the place and turns the card face up.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"
#include "events/card_collection/single_collection_data.h"

class AnimationPlayer;
class CustomButton;
class Text;

struct CardCutout {
  Ref<SceneObject> CutOut;
  Ref<CustomButton> Button;
  FIELDS(CutOut, Button)
};

class WildCardUseView : public Component {
 public:
  void Setup(WildCardUseViewData viewData);
  Task<> OnCardClicked(int index);
  Task<> PlayAnimation(int index);
  Task<> WildCardFlyToCenter();
  void OnClose();

 private:
  void OnCreated() override;

  std::string flyToCardAnim = "WildCard_Tooltip_FlyToCard";
  std::string flyToTopAnim = "WildCard_Tooltip_FlyFromCenterToTop";
  float flyAnimDelay = 0.1f, flyAnimDuration = 0.45f, flyAnimAfterDelay = 0.3f;
  Ease flyAnimEase = Ease::InOutQuad;
  Ref<SceneObject> cardParent, wildCardTransform;
  Ref<Text> wildCardAmountTitle;
  Ref<CustomButton> closeButton;
  std::vector<CardCutout> cardCutouts;
  OptionalRef<AnimationPlayer> animation;
  FIELDS(flyToCardAnim, flyToTopAnim, flyAnimDelay, flyAnimDuration, flyAnimAfterDelay, flyAnimEase, cardParent,
         wildCardTransform, wildCardAmountTitle, closeButton, cardCutouts, animation)

  bool animating = false;
  Vec3 flyStartPosition{};
  std::map<int, CardDB> missingCards;
};
