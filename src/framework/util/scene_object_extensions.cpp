/*
 * Toggles scene objects, finds the centre of their renderers and sets single renderer properties.
 */
#include "framework/util/scene_object_extensions.h"

#include "engine/graphics/renderer.h"
#include "engine/motion/particle_system.h"

bool ToggleActive(const Ref<SceneObject>& sceneObject) {
  sceneObject->SetActive(!sceneObject->ActiveSelf());
  return sceneObject->ActiveSelf();
}

Vec3 GetCenter(const Ref<SceneObject>& sceneObject, bool skipParticles) {
  std::optional<Bounds> total;
  for (const auto& renderer : sceneObject->GetComponentsInChildren<Renderer>()) {
    if (skipParticles && renderer.As<ParticleSystem>()) continue;
    const Bounds box = renderer->WorldBounds();
    // Starting from the first box keeps the origin out of the result. Boxes from 0 to 2 and 4 to
    // 10 give 5, not the mean of their centres.
    if (!total) total = box;
    total->Encapsulate(box.min);
    total->Encapsulate(box.max);
  }
  return total ? total->Center() : Vec3(0);
}

void SetMaterialProperty(const Ref<Renderer>& renderer, std::string_view propertyName, float value) {
  renderer->properties.SetFloat(propertyName, value);
}
