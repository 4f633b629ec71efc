/*
 * Collects the texts of a window and then its pictures, each with its rectangle on the screen and
 * a phrase that names it in a failure message. Labels without ink and images without a visible
 * rectangle are left out.
 */
#include "support/what_windows_show.h"

#include <fmt/format.h>

#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "ui/hub/front_window.h"

std::vector<std::pair<std::string, Rect>> WhatTheWindowShows(const Ref<SceneObject>& window, const Rect& paper) {
  std::vector<std::pair<std::string, Rect>> shown;
  for (const auto& text : window->GetComponentsInChildren<Text>()) {
    if (const std::optional<Rect> ink = InkOf(*text))
      shown.emplace_back(fmt::format("the text \"{}\"", text->PlainText()), *ink);
  }
  for (const auto& image : window->GetComponentsInChildren<Image>()) {
    const Ref<Sprite>& sprite = image->sprite;
    if (!sprite || sprite->Border() != Vec4(0) || sprite->name == "kit_glow" || sprite->name == "kit_rays") continue;
    const std::optional<Rect> rect = ScreenSpace::VisibleRectOf(image->Owner());
    // Both sides must pass the limit for a picture to count as backdrop. On a paper of 1000 by
    // 500, one of 700 by 400 is left out, while one of 700 by 200 is kept.
    if (!rect || (rect->Width() > paper.Width() * 0.6f && rect->Height() > paper.Height() * 0.6f)) continue;
    shown.emplace_back(fmt::format("the picture {} ({})", image->Owner()->name, sprite->name), *rect);
  }
  return shown;
}
