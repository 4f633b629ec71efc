// A speech bubble that pops in and fades out.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;

class BaseTooltipView : public Component {
 public:
  void Init();
  void ShowTooltip(std::function<void(Ref<BaseTooltipView>)> callback);
  void HideTooltip(bool forceHide);

  Ref<CanvasGroup> tooltipCG;
  FIELDS(tooltipCG)
};
