// A choice among a few texts for the debug menu: a caption that shows the chosen option and, when tapped, a list of
// every option laid over the panel, so that neither the scroll view's mask nor the entries below cut it off.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Text;

class DebugDropdown : public Component {
 public:
  Signal<int> onValueChanged;
  // The desk's client lists its options larger, on rows of two alternating colours with light text.
  float rowHeight = 20;
  std::optional<std::pair<Color, Color>> alternateRows;
  Color textColour{0, 0, 0, 1};

  // The list opens on top of this object, which the menu passes as its panel.
  void Build(std::vector<std::string> choices, int initialIndex, Ref<SceneObject> overlayParent, float fontSize);
  int Value() const { return value; }
  int OptionCount() const { return static_cast<int>(options.size()); }
  // Out of range is clamped, as a dropdown's own index always is; a change runs the listeners.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);
  bool IsOpen() const { return static_cast<bool>(list); }
  void Open();
  void Close();

 protected:
  void OnDestroyed() override;

 private:
  int Clamped(int index) const;

  std::vector<std::string> options;
  int value = 0;
  float fontSize = 14;
  Ref<Text> caption;
  Ref<SceneObject> overlay;
  Ref<SceneObject> list;
};
