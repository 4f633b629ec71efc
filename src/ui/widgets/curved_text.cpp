/*
 * Hangs a warp callback on a label, which moves the corners of a character along a curve. The
 * callback holds a bare pointer to this component, so it is removed on destruction.
 */
#include "ui/widgets/curved_text.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"

REGISTER_CLASS(CurvedText, Component);

namespace {

constexpr float kSlopeStep = 0.0001f;

}  // namespace

void CurvedText::SetCurve() { textComponent->warp = std::bind_front(&CurvedText::Bend, this); }

void CurvedText::OnDestroyed() {
  if (textComponent) textComponent->warp = nullptr;
}

void CurvedText::Bend(CharacterQuad& character) const {
  const Rect bounds = textComponent->TextBounds();
  if (bounds.Width() <= 0) return;
  const Vec2 pivot((character.corners[0].x + character.corners[2].x) / 2, character.baseline * baseLineOffset);

  const float along = (pivot.x - bounds.min.x) / bounds.Width();
  const float lift = vertexCurve.Evaluate(Clamp01(along));
  // The slope comes from a second sample just to the right. At the very end both samples clamp to
  // 1, so the rise is 0 and the character stands upright.
  const float rise = vertexCurve.Evaluate(Clamp01(along + kSlopeStep)) - lift;
  const Vec2 right = glm::normalize(Vec2(bounds.Width() * kSlopeStep, rise));
  const glm::mat2 turn(right, Vec2(-right.y, right.x));
  // Turning happens about the pivot, so a corner lying on it moves only by the lift.
  for (Vec2& corner : character.corners) corner = turn * (corner - pivot) + pivot + Vec2(0, lift);
}
