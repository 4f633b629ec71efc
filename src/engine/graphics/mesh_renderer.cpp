/*
 * Hands the mesh to the draw list under its owner's transform.
 */
#include "engine/graphics/mesh_renderer.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"

REGISTER_CLASS(MeshRenderer, Renderer);

Bounds MeshRenderer::LocalBounds() const { return mesh ? mesh->LocalBounds() : Bounds(); }

void MeshRenderer::Draw(DrawList& list) {
  SurfaceLook look = Look();
  // The animated field multiplies the material's tint instead of replacing it.
  look.tint = look.tint * tint;
  list.transform = Owner()->LocalToWorld();
  list.AddMesh(mesh, look);
}
