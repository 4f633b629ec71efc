// An in-level button that would summon a VIP with charges earned from VIP progress.
#pragma once

#include "presentation/hud/ui_element.h"

class Image;
class Station;
class Text;

class SummonVipButton : public UIElement {
 public:
  void OnClick() override;
  void SummonVip();
  void Setup() { RefreshVisual(); }
  void RefreshVisual();
  void SpawnParticleVipProgress(Ref<Station> station);

 private:
  void OnStart() override;
  void OnDestroyed() override;

  Ref<class CustomButton> button;
  Ref<Image> fill;
  Ref<Text> progressText;
  FIELDS(button, fill, progressText)
};
