// Bends a label: each character is lifted by a curve, and turned to follow its slope.
#pragma once

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

class Text;
struct CharacterQuad;

class CurvedText : public Component {
 public:
  void SetCurve();

 private:
  void OnEnabled() override { SetCurve(); }
  void OnDestroyed() override;
  void Bend(CharacterQuad& character) const;

  Ref<Text> textComponent;
  // Heights from the text's left end, 0, to its right end, 1. The two keys beyond make this wave level at its ends.
  AnimationCurve vertexCurve{{{-0.25f, 2}, {0, 0}, {0.25f, 2}, {0.5f, 0}, {0.75f, 2}, {1, 0}, {1.25f, 2}}};
  float baseLineOffset = -1;  // Times the baseline, the height about which a character turns.
  FIELDS(textComponent, vertexCurve, baseLineOffset)
};
