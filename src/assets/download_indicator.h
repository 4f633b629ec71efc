// The lobby badge that shows while content downloads. A press opens a tooltip with the progress.
#pragma once

#include "ui/hub/ui_view.h"

class BaseTooltipView;
class Button;
class Image;
class Text;
class UIAssetsGatherer;

class DownloadIndicator : public UIView {
 public:
  void Setup();
  Task<bool> Show() override;
  void DoTick();

 private:
  void OnButtonTooltipPressed();
  Routine TouchAnywhereToHideTooltip();

  Ref<BaseTooltipView> tooltipView;
  Ref<Text> textTooltipTitle;
  Ref<Text> textTooltipProgress;
  Ref<Image> sliderTooltipProgress;
  Ref<Button> buttonTooltip;
  Ref<UIAssetsGatherer> assetsGatherer;
  Routine touchAnywhereRoutine;
  FIELDS(tooltipView, textTooltipTitle, textTooltipProgress, sliderTooltipProgress, buttonTooltip, assetsGatherer)
};
