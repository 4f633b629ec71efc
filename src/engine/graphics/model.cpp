/*
 * Flattens the objects below a template's part into one mesh. The walk goes depth first,
 * multiplies local matrices down to each shape and bakes each part's tint into its colours. A part
 * with no mesh adds nothing, so a primitive's own OnTemplateLoaded has to run before that of the
 * model above it.
 */
#include "engine/graphics/model.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/primitive.h"

REGISTER_CLASS(Model, MeshRenderer);

namespace {

Mat4 LocalMatrix(const SceneObject& object) {
  return glm::translate(Mat4(1), object.LocalPosition()) * glm::mat4_cast(object.LocalRotation()) *
         glm::scale(Mat4(1), object.LocalScale());
}

void AppendShapes(const MeshRenderer& part, const Mat4& placement, std::vector<Shape>& shapes) {
  if (!part.mesh) return;
  for (const auto* list : {&part.mesh->Shapes(), &part.mesh->Shadows()}) {
    for (Shape shape : *list) {
      shape.placement = placement * shape.placement;
      shape.color = shape.color * part.tint;
      shape.topColor = shape.topColor * part.tint;
      shapes.push_back(std::move(shape));
    }
  }
}

}  // namespace

void Model::OnTemplateLoaded() {
  std::vector<Shape> shapes;
  AbsorbChildren(*Owner(), Mat4(1), shapes);
  if (!shapes.empty()) mesh = New<Mesh>(std::move(shapes));
}

// The renderer that this model takes in, if the object is nothing else.
Ref<MeshRenderer> Model::PartOf(const SceneObject& object) const {
  if (object.Components().size() != 1) return nullptr;
  // A primitive with its own material stays apart, since the joined mesh is drawn with one
  // material.
  if (const auto primitive = object.GetComponent<Primitive>(); primitive && !primitive->SharedMaterial()) {
    return primitive;
  }
  return merge ? object.GetComponent<Model>() : nullptr;
}

void Model::AbsorbChildren(const SceneObject& parent, const Mat4& placement, std::vector<Shape>& shapes) const {
  // Loops over a copy of the list, as DestroyNow may change the original meanwhile.
  for (const auto& child : std::vector(parent.Children())) {
    const Ref<MeshRenderer> part = PartOf(*child);
    const bool isGroup = child->Components().empty() && child->ChildCount() > 0;
    if (!child->ActiveSelf() || (!part && !isGroup)) continue;

    const Mat4 childPlacement = placement * LocalMatrix(*child);
    if (part) AppendShapes(*part, childPlacement, shapes);
    AbsorbChildren(*child, childPlacement, shapes);
    // The recursion comes first, so a group whose children were all absorbed is empty by now and
    // goes too.
    if (child->ChildCount() == 0) {
      DestroyNow(child.Get());
    } else if (part) {
      DestroyNow(part.Get());
    }
  }
}
