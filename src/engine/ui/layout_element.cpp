/*
 * Stores what a child asks for and marks the layout above it dirty only when the value differs, so
 * setting the same value again causes no new layout.
 */
#include "engine/ui/layout_element.h"

#include "engine/core/class_registry.h"
#include "engine/ui/layout.h"

REGISTER_CLASS(LayoutElement, Component);

void LayoutElement::SetIgnoreLayout(bool value) {
  if (std::exchange(ignoreLayout, value) != value) Layout::MarkDirty(Owner()->Parent());
}

void LayoutElement::SetPreferredWidth(float value) {
  if (std::exchange(preferredWidth, value) != value) Layout::MarkDirty(Owner()->Parent());
}

void LayoutElement::SetPreferredHeight(float value) {
  if (std::exchange(preferredHeight, value) != value) Layout::MarkDirty(Owner()->Parent());
}
