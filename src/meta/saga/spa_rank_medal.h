// The spa rating's medal: the rank's picture, a ring of separators that parts its bar into the rank's points, the
// bar's fill, the rank's colour and the chance of VIP guests. Windows that show the rating host it.
#pragma once

#include "engine/core/signal.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class Animator;
class CustomButton;
class Image;
class Text;

class SpaRankMedal : public Component {
 public:
  // The last call's handler is the only one that a tap runs.
  void Setup(std::function<void()> onClick);
  void SetMedalState(int rank);
  void SetFillBar(float fillAmount);
  void RefreshFillBar();
  Task<> AnimateBarFill(float targetValue, Ease ease);
  void SetAnimation(std::string_view trigger);
  void RefreshVipChanceText();

  int currentRank = 0;
  int currentPoint = 0;
  int requiredPoint = 0;

 private:
  static float Progress(int rank, int points);

  std::vector<Ref<SceneObject>> rootMedals;
  std::vector<Ref<SceneObject>> separators;
  Ref<Image> fillBar;
  OptionalRef<Image> fillBackground;
  OptionalRef<CustomButton> button;
  std::vector<Color> colorFillBackground;
  OptionalRef<Animator> animator;
  bool isUpgradeAnimation = false;
  OptionalRef<Text> txtVipChance;
  FIELDS(rootMedals, separators, fillBar, fillBackground, button, colorFillBackground, animator, isUpgradeAnimation,
         txtVipChance)

  Connection tapHandler;
};
