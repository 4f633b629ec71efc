// Small operations on scene objects and their renderers.
#pragma once

#include "engine/scene/scene_object.h"

class Renderer;

// Returns the new state.
bool ToggleActive(const Ref<SceneObject>& sceneObject);
// The middle of the box around its active renderers; the origin when it has none.
Vec3 GetCenter(const Ref<SceneObject>& sceneObject, bool skipParticles = false);
// For this renderer alone: the shared material stays as it is.
void SetMaterialProperty(const Ref<Renderer>& renderer, std::string_view propertyName, float value);
