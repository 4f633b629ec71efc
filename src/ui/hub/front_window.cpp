#include "ui/hub/front_window.h"

#include "app/g.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"

namespace {

// The light behind a window's picture, drawn over its paper, which shows nothing of its own.
bool IsLight(const Sprite& sprite) { return sprite.name == "kit_glow" || sprite.name == "kit_rays"; }

}  // namespace

std::optional<Rect> InkOf(const Text& label) {
  if (label.PlainText().find_first_not_of(" \n") == std::string::npos) return std::nullopt;
  if (!ScreenSpace::IsVisible(label.Owner())) return std::nullopt;
  const Rect whole = ScreenSpace::RectOf(label.Owner()), local = label.Owner()->LocalRect(), ink = label.TextBounds();
  if (local.Width() <= 0 || local.Height() <= 0) return std::nullopt;
  const Vec2 scale = whole.Size() / local.Size();
  return Rect{{whole.min.x + (ink.min.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.max.y) * scale.y},
              {whole.min.x + (ink.max.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.min.y) * scale.y}};
}

Ref<UIPopup> FrontWindow() {
  if (!G::popupHandler || G::popupHandler->OpenPopups().empty()) return nullptr;
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  return front && front->IsAlive() ? front : nullptr;
}

Ref<SceneObject> FrontWindowsTitle() {
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return nullptr;
  if (const Ref<SceneObject> header = front->Owner()->FindDescendant("Header")) return header;
  const Ref<SceneObject> title = front->Owner()->FindDescendant("titleText");
  if (!title) return nullptr;
  const Ref<SceneObject> holder = title->Parent();
  return holder && holder->GetComponent<Image>() ? holder : title;
}

// The dim spans the screen to within a rounding: on a screen of 16 by 9 it stood from 0.0001 to 1599.9999 and was
// taken for the paper, and a lesson's words stood across the card's edge. The card's picture leaves room round it for
// its shadow, across whose edge, inside the picture's rectangle, the hint to tap once stood.
std::optional<Rect> FrontWindowsPaper() {
  constexpr float kSpanRounding = 0.5f;
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return std::nullopt;
  Ref<Image> paper;
  if (const Ref<SceneObject> frame = front->Owner()->FindDescendant("Frame"); frame && frame->ActiveInHierarchy()) {
    const Ref<SceneObject> picture = frame->Find("Paper");
    if (!picture || !ScreenSpace::IsVisible(picture) || !picture->GetComponent<Image>())
      return ScreenSpace::VisibleRectOf(frame);
    paper = picture->GetComponent<Image>();
  }
  const Vec2 screen = Screen::Size();
  float largest = 0;
  for (const Ref<Image>& image : paper ? std::vector<Ref<Image>>{} : front->Owner()->GetComponentsInChildren<Image>()) {
    if (image->sprite && IsLight(*image->sprite)) continue;
    const auto shown = ScreenSpace::VisibleRectOf(image->Owner());
    if (!shown || (shown->Width() + kSpanRounding >= screen.x && shown->Height() + kSpanRounding >= screen.y)) continue;
    if (shown->Width() * shown->Height() > largest) paper = image, largest = shown->Width() * shown->Height();
  }
  if (!paper) return std::nullopt;
  return ScreenSpace::RectOf(paper->Owner(), paper->DrawnRect());
}

std::vector<Rect> FrontWindowsShows(const std::optional<Rect>& paper) {
  const Ref<UIPopup> front = FrontWindow();
  if (!front || !paper) return {};
  std::vector<Rect> shown;
  for (const Ref<Text>& text : front->Owner()->GetComponentsInChildren<Text>()) {
    if (const std::optional<Rect> ink = InkOf(*text)) shown.push_back(*ink);
  }
  // Whether a picture shows is asked before the borders of a sprite not yet read, which would read it: a window holds
  // many a hidden picture, as the pages and states it is not on, that has never been read. A panel already read is
  // passed over at once, as where it stands on the screen costs more to find.
  for (const Ref<Image>& image : front->Owner()->GetComponentsInChildren<Image>()) {
    const Ref<Sprite>& sprite = image->sprite;
    if (!sprite || IsLight(*sprite) || (sprite->IsRead() && sprite->HasBorder())) continue;
    const std::optional<Rect> rect = ScreenSpace::VisibleRectOf(image->Owner());
    if (!rect || sprite->HasBorder()) continue;
    if (rect->Width() > paper->Width() * 0.6f && rect->Height() > paper->Height() * 0.6f) continue;
    shown.push_back(*rect);
  }
  return shown;
}
