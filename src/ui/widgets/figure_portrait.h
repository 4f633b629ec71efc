// A person of the game inside a window, drawn from the very model that the level walks about: a customer's portrait
// in the collection book, say. It can be drawn dark, for someone not met yet.
#pragma once

#include "engine/scene/component.h"

class Renderer;

class FigurePortrait : public Component {
 public:
  // Puts the figure of that template in place of the one shown before. Nothing shows for an empty name or a template
  // that the content lacks, and the answer is whether a figure shows.
  bool Show(const std::string& templateName);
  // Multiplies the figure's colours, as an image's colour does its picture.
  void SetTint(Color colour);
  Color Tint() const { return tint; }

 private:
  OptionalRef<SceneObject> figure;
  FIELDS(figure)

  std::vector<Ref<Renderer>> renderers;
  std::string shown;
  Color tint{1, 1, 1, 1};
};
