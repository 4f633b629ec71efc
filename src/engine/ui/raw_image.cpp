/*
 * Draws one texture across the object's rectangle, tinted by color, and nothing at all while no
 * texture is set.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"

REGISTER_CLASS(RawImage, Graphic);

void RawImage::Paint(DrawList& list) {
  if (!texture) return;
  const TextureRegion whole{texture};
  list.AddRect(Owner()->LocalRect(), {texture, {whole.UvAt(uvRect.min), whole.UvAt(uvRect.max)}}, color);
}
