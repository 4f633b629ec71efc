// A rigid part. When its template loads, the primitives below it become one mesh and their objects are removed.
#pragma once

#include "engine/graphics/mesh_renderer.h"

class Model : public MeshRenderer {
 public:
  // Also takes in the models below, which otherwise stay parts of their own. For scenery that never moves.
  bool merge = false;
  FIELDS(merge)

 protected:
  void OnTemplateLoaded() override;

 private:
  Ref<MeshRenderer> PartOf(const SceneObject& object) const;
  void AbsorbChildren(const SceneObject& parent, const Mat4& placement, std::vector<Shape>& shapes) const;
};
