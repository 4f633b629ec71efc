/*
 * Moves the divider along x only: 0.25 of a width of 200 puts it at 50.
 */
#include "ui/widgets/simple_divider_view.h"

#include "engine/core/class_registry.h"
#include "engine/scene/scene_object.h"

REGISTER_CLASS(SimpleDividerView, Component);

void SimpleDividerView::SetUp(float percentage, float maxWidth) {
  dividerPosition->SetAnchoredPosition({percentage * maxWidth, dividerPosition->AnchoredPosition().y});
}
