// The attributes that put a template's object in its place: anchor, size, position and the like.
#pragma once

#include "engine/content/markup.h"

class SceneObject;

bool IsPlacementAttribute(std::string_view name);
// Applies them in a fixed order, whichever way they were written. Throws MarkupError.
void ApplyPlacement(SceneObject& object, const std::vector<const Markup::Attribute*>& attributes);
