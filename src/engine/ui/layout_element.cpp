#include "engine/ui/layout_element.h"

#include "engine/core/not_built.h"

void LayoutElement::SetIgnoreLayout(bool value) { NOT_BUILT(); }

void LayoutElement::SetPreferredWidth(float value) { NOT_BUILT(); }

void LayoutElement::SetPreferredHeight(float value) { NOT_BUILT(); }
