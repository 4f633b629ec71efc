#include "ui/widgets/base_tooltip_view.h"

#include "engine/core/not_built.h"

#include "engine/core/class_registry.h"
#include "engine/ui/canvas_group.h"

REGISTER_CLASS(BaseTooltipView, Component);

void BaseTooltipView::Init() { NOT_BUILT(); }

void BaseTooltipView::ShowTooltip(std::function<void(Ref<BaseTooltipView>)> callback) { NOT_BUILT(); }

void BaseTooltipView::HideTooltip(bool forceHide) { NOT_BUILT(); }
