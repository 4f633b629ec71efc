#include "engine/ui/still_picture.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/class_registry.h"
#include "engine/graphics/draw_list.h"
#include "engine/ui/canvas_group.h"

REGISTER_CLASS(StillPicture, Graphic);

namespace {

// Larger than that, it is no small model, and is drawn as it is.
constexpr int kLargestSide = 2048;

}  // namespace

void StillPicture::PaintHeld(DrawList& list, const GroupEffect& effect,
                             const std::function<void(DrawList&)>& paintBelow) {
  const DrawView& view = list.View();
  const Rect rect = Owner()->LocalRect();
  const Rect box = list.ScreenBox({Vec3(rect.min, 0), Vec3(rect.max, 0)});
  const glm::ivec2 min = glm::floor(box.min), max = glm::ceil(box.max), size = max - min;
  if (glm::any(glm::lessThanEqual(size, glm::ivec2(0))) || glm::any(glm::greaterThan(size, glm::ivec2(kLargestSide)))) {
    return paintBelow(list);
  }

  // From the screen's clip space to the picture's, whose pixels are the screen's from the box's corner on, so that the
  // picture is shown pixel for pixel.
  const Vec2 pixels(size);
  const Vec2 shift = (view.pixelSize - 2.0f * Vec2(min)) / pixels - 1.0f;
  const Mat4 toPicture =
      glm::translate(Mat4(1), Vec3(shift, 0)) * glm::scale(Mat4(1), Vec3(view.pixelSize / pixels, 1));
  const Look look{toPicture * view.viewProjection * list.transform, view.rotation, effect.alpha, effect.greyscale,
                  changes_};
  if (look != drawn_) {
    ++version_;
    drawn_ = look;
  }
  if (!picture_ || picture_->Size() != pixels) {
    if (picture_) Destroy(picture_);
    picture_ = New<RenderTexture>(size.x, size.y);
  }
  const auto held = std::make_shared<DrawList>(DrawView{toPicture * view.viewProjection, view.rotation, pixels});
  paintBelow(*held);
  list.AddHeldPicture({picture_, version_, held});

  // The picture lies over the box's pixels, at the depth of the object's centre.
  const Mat4 fromScreen = glm::inverse(view.viewProjection);
  const Vec4 centre = view.viewProjection * list.transform * Vec4(rect.Center(), 0, 1);
  const auto corner = [&](Vec2 at) {
    const Vec2 screen = glm::mix(Vec2(min), Vec2(max), at);
    const Vec4 world = fromScreen * Vec4(screen / view.pixelSize * 2.0f - 1.0f, centre.z / centre.w, 1);
    return DrawVertex{Vec3(world) / world.w, TextureRegion{picture_}.UvAt(at), color};
  };
  list.transform = Mat4(1);
  list.style = {.behindSolids = list.style.behindSolids};
  list.AddQuad(picture_, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void StillPicture::OnDestroyed() {
  if (picture_) Destroy(picture_);
}
