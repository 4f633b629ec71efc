// What one child asks of the layout group above it.
#pragma once

#include "engine/scene/component.h"

class LayoutElement final : public Component {
 public:
  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool value);
  // Negative when it asks for none.
  float PreferredWidth() const { return preferredWidth; }
  void SetPreferredWidth(float value);
  float PreferredHeight() const { return preferredHeight; }
  void SetPreferredHeight(float value);
  // Its share of the length that the other children of a row or a column leave over.
  float Flexible() const { return flexible; }

 private:
  bool ignoreLayout = false;
  float preferredWidth = -1;
  float preferredHeight = -1;
  float flexible = 0;
  FIELDS(ignoreLayout, preferredWidth, preferredHeight, flexible)
};
