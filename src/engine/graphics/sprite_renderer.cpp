/*
 * Draws a sprite as a flat rectangle centred on its object's origin, with bounds, visibility test
 * and drawing all sharing LocalRect.
 */
#include "engine/graphics/sprite_renderer.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"

REGISTER_CLASS(SpriteRenderer, Renderer);

Rect SpriteRenderer::LocalRect() const {
  // A 200 by 100 picture at 100 pixels to a unit spans (-1, -0.5) to (1, 0.5).
  const Vec2 extent = size == Vec2(0) && sprite ? sprite->Size() / pixelsPerUnit : size;
  return {extent * -0.5f, extent * 0.5f};
}

Bounds SpriteRenderer::LocalBounds() const {
  const Rect rect = LocalRect();
  return {Vec3(rect.min, 0), Vec3(rect.max, 0)};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  list.transform = Owner()->LocalToWorld();
  if (billboard) {
    // Scale applies first, then the camera's rotation, then position; the object's own rotation is
    // left out.
    list.transform = glm::translate(Mat4(1), Owner()->Position()) * glm::mat4_cast(list.View().rotation) *
                     glm::scale(Mat4(1), Owner()->WorldScale());
  }
  if (flipX) list.transform[0] *= -1;
  if (!list.IsVisible(LocalRect())) return;

  const SurfaceLook look = Look();
  list.style.grayscale = look.grayscale;
  list.style.behindSolids = list.inWorld && !onTop;
  list.AddSlicedSprite(*sprite, LocalRect(), color * look.tint, 1 / pixelsPerUnit);
}
