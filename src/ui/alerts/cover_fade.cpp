/*
 * Keeps the start of the fade as a moment, infinite until asked for, so that any finite time comes
 * before it.
 */
#include "ui/alerts/cover_fade.h"

#include "engine/core/frame.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

void CoverFade::Asked(float delay) { from_ = Frame::Time() + delay; }

bool CoverFade::HidesAllUntil(const CanvasGroup& group, double time) const {
  return group.Owner()->ActiveInHierarchy() && group.alpha >= 1 && time < from_;
}
