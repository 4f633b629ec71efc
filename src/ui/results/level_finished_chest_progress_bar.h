// The result window's bar of keys toward the next chest, which fills by the key just won.
#pragma once

#include "engine/motion/animation_clip.h"
#include "meta/saga/saga_view_data.h"
#include "ui/hub/ui_view.h"

class Image;
class Slider;
class Text;

class LevelFinishedChestProgressBar : public UIView, public IAnimationEventReceiver {
 public:
  void Setup(const SagaMapChestViewData& viewData);
  Task<> AnimateGetKey();

 private:
  void OnAnimationEvent(const AnimationEvent& event) override;
  void OnRefreshKeyAmount();
  void ShowKeyCount(int keys);
  float FractionOf(int keys) const;

  Ref<Slider> chestProgressBar;
  Ref<Text> chestProgressText;
  Ref<Image> chestIcon;
  FIELDS(chestProgressBar, chestProgressText, chestIcon)

  int chestProgress = 0;
  int increasedChestProgress = 0;
  int maxChestProgress = 1;
  bool spaUnlock = false;  // This key is the last that the next spa needs.
};
