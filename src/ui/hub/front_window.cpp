#include "ui/hub/front_window.h"

#include "app/g.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/resting_scale.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// The light behind a window's picture, drawn over its paper, which shows nothing of its own.
bool IsLight(const Sprite& sprite) { return sprite.name == "kit_glow" || sprite.name == "kit_rays"; }

bool ShowsNothing(const Text& label) { return label.PlainText().find_first_not_of(" \n") == std::string::npos; }

// Where a label's characters stand within its rectangle on the screen.
std::optional<Rect> InkWithin(const Text& label, const Rect& whole) {
  const Rect local = label.Owner()->LocalRect(), ink = label.TextBounds();
  if (local.Width() <= 0 || local.Height() <= 0) return std::nullopt;
  const Vec2 scale = whole.Size() / local.Size();
  return Rect{{whole.min.x + (ink.min.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.max.y) * scale.y},
              {whole.min.x + (ink.max.x - local.min.x) * scale.x, whole.min.y + (local.max.y - ink.min.y) * scale.y}};
}

// An object's buttons, labels and pictures, and what changes how it and all below it are seen, cast once for all the
// frames that read them.
struct WindowParts {
  explicit WindowParts(const SceneObject& object) {
    for (const auto& reference : object.Components()) {
      Component* component = reference.Get();
      if (auto* button = dynamic_cast<Button*>(component)) buttons.push_back(button);
      if (auto* text = dynamic_cast<Text*>(component)) texts.push_back(text);
      if (auto* image = dynamic_cast<Image*>(component)) images.push_back(image);
      if (auto* group = dynamic_cast<CanvasGroup*>(component)) groups.push_back(group);
      if (auto* canvas = dynamic_cast<Canvas*>(component)) canvases.push_back(canvas);
      if (auto* mask = dynamic_cast<Mask*>(component)) masks.push_back(mask);
    }
  }
  bool Empty() const { return buttons.empty() && texts.empty() && images.empty(); }

  std::vector<Button*> buttons;
  std::vector<Text*> texts;
  std::vector<Image*> images;
  std::vector<CanvasGroup*> groups;
  std::vector<Canvas*> canvases;
  std::vector<Mask*> masks;
};

// The settings of a group, a canvas or a mask in a window's tree that change how what is below them is seen, which
// code sets without a word to the tree, as a group fades its window in.
struct SeenThrough {
  const Component* component;
  float alpha = 0;
  bool ignoreParentGroups = false, overrideSorting = false, inverted = false;
  const Object* shape = nullptr;

  static SeenThrough Of(const CanvasGroup& group) {
    return {.component = &group, .alpha = group.alpha, .ignoreParentGroups = group.ignoreParentGroups};
  }
  static SeenThrough Of(const Canvas& canvas) {
    return {.component = &canvas, .overrideSorting = canvas.overrideSorting};
  }
  static SeenThrough Of(const Mask& mask) {
    return {.component = &mask, .inverted = mask.inverted, .shape = mask.shape.Identity()};
  }
  bool operator==(const SeenThrough&) const = default;
};

// What a label's reading comes from beside its place: whether it says anything and where its characters stand.
struct Said {
  const Text* text;
  bool blank;
  Rect bounds;

  static Said Of(const Text& text) { return {&text, ShowsNothing(text), text.TextBounds()}; }
  bool operator==(const Said&) const = default;
};

// Where a camera sees from and how.
struct CameraView {
  const Object* camera = nullptr;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  bool orthographic = false;
  float orthographicSize = 0, fieldOfView = 0;
  Vec2 pixels{0};

  static CameraView Of(const Ref<Camera>& camera) {
    if (!camera) return {};
    return {camera.Identity(),        camera->Owner()->Position(), camera->Owner()->Rotation(), camera->orthographic,
            camera->orthographicSize, camera->fieldOfView,         camera->PixelSize()};
  }
  bool operator==(const CameraView&) const = default;
};

// Noted of every object of the tree, shown or not, the first of each name in the order of FindDescendant.
void NoteTheName(const Ref<SceneObject>& object, FrontWindowReading::Named& named) {
  for (size_t index = 0; index < FrontWindowReading::kNames.size(); ++index) {
    if (!named[index] && object->name == FrontWindowReading::kNames[index]) named[index] = object;
  }
}

void WalkTheNames(const Ref<SceneObject>& object, FrontWindowReading::Named& named) {
  if (std::ranges::all_of(named, [](const Ref<SceneObject>& found) { return found.Identity(); })) return;
  for (const Ref<SceneObject>& child : object->Children()) {
    NoteTheName(child, named);
    WalkTheNames(child, named);
  }
}

uint64_t standingsNoted = 0;

bool IsNamed(const SceneObject& object) {
  return std::ranges::find(FrontWindowReading::kNames, object.name) != FrontWindowReading::kNames.end();
}

// Whether a branch, shown or not, holds nothing that a reading reads: no button, label or picture, nothing that
// changes how what is below it is seen, and none of the names that the title and paper are found by. What moves in
// such a branch, as the limbs of a figure that a window shows, changes nothing of the reading.
bool ReadsNothing(const SceneObject& object) {
  const WindowParts& own = object.ComponentSummary<WindowParts>();
  if (!own.Empty() || !own.groups.empty() || !own.canvases.empty() || !own.masks.empty() || IsNamed(object))
    return false;
  return std::ranges::all_of(object.Children(), [](const Ref<SceneObject>& child) { return ReadsNothing(*child); });
}

// An object that the walk entered as it stood then, for a reading to find whether it has changed itself since, where
// what changed below it is only a branch that reads nothing: where it stands in its parent, whether it shows, its
// components and whether each is on, and its children.
struct Standing {
  const SceneObject* object;
  Vec3 position{0}, scale{1};
  Quat rotation{1, 0, 0, 0};
  Vec2 anchorMin{0}, anchorMax{0}, pivot{0}, sizeDelta{0};
  bool active = false;
  std::vector<std::pair<const Object*, bool>> components;
  std::vector<const Object*> children;

  static Standing Of(const SceneObject& object) {
    Standing standing{&object,
                      object.LocalPosition(),
                      object.LocalScale(),
                      object.LocalRotation(),
                      object.AnchorMin(),
                      object.AnchorMax(),
                      object.Pivot(),
                      object.SizeDelta(),
                      object.ActiveSelf()};
    for (const Ref<Component>& component : object.Components())
      standing.components.emplace_back(component.Identity(), component->Enabled());
    for (const Ref<SceneObject>& child : object.Children()) standing.children.push_back(child.Identity());
    return standing;
  }
  bool operator==(const Standing&) const = default;
};

// Down the active objects, each one's components before its children's, as GetComponentsInChildren goes, and the
// names of the rest; and, for a reading that is kept, how each object entered stood and the branches that read
// nothing, which a reading made for one frame has no need of.
struct Noted {
  bool kept = false;
  std::vector<SeenThrough> seenThrough;
  std::vector<Said> said;
  std::unordered_map<const SceneObject*, Standing> entered;
  std::unordered_set<const SceneObject*> readingNothing;
};

void Walk(const Ref<SceneObject>& object, const ScreenSpace::Sight& sight, FrontWindowReading::Parts& parts,
          FrontWindowReading::Named& named, Noted& noted) {
  if (noted.kept && ReadsNothing(*object)) {
    noted.readingNothing.insert(object.Get());
    return;
  }
  if (noted.kept) {
    noted.entered.emplace(object.Get(), Standing::Of(*object));
    ++standingsNoted;
  }
  const WindowParts& own = object->ComponentSummary<WindowParts>();
  for (const CanvasGroup* group : own.groups) noted.seenThrough.push_back(SeenThrough::Of(*group));
  for (const Canvas* canvas : own.canvases) noted.seenThrough.push_back(SeenThrough::Of(*canvas));
  for (const Mask* mask : own.masks) noted.seenThrough.push_back(SeenThrough::Of(*mask));
  std::optional<Rect> shown;
  if (!own.Empty()) shown = sight.VisibleRectOf(object);
  const size_t buttonsFrom = parts.buttons.size(), textsFrom = parts.texts.size();
  for (const Button* part : own.buttons) {
    if (part->IsAlive()) parts.buttons.push_back({part, shown, textsFrom, textsFrom});
  }
  const size_t buttonsTo = parts.buttons.size();
  for (const Text* part : own.texts) {
    if (!part->IsAlive()) continue;
    if (shown) noted.said.push_back(Said::Of(*part));
    const bool tells = shown && !ShowsNothing(*part);
    parts.texts.push_back({part, shown, tells, tells ? InkWithin(*part, sight.RectOf(object)) : std::nullopt});
  }
  for (const Image* part : own.images) {
    if (part->IsAlive()) parts.images.push_back({part, shown});
  }
  for (const Ref<SceneObject>& child : object->Children()) {
    NoteTheName(child, named);
    if (child->ActiveSelf()) {
      Walk(child, sight.Entering(child), parts, named, noted);
    } else {
      WalkTheNames(child, named);
    }
  }
  for (size_t index = buttonsFrom; index < buttonsTo; ++index) parts.buttons[index].textsTo = parts.texts.size();
}

}  // namespace

std::optional<Rect> InkOf(const Text& label) {
  if (ShowsNothing(label) || !ScreenSpace::IsVisible(label.Owner())) return std::nullopt;
  return InkWithin(label, ScreenSpace::RectOf(label.Owner()));
}

Ref<UIPopup> FrontWindow() {
  if (!G::popupHandler || G::popupHandler->OpenPopups().empty()) return nullptr;
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  return front && front->IsAlive() ? front : nullptr;
}

struct FrontWindowReading::Grounds {
  uint64_t mark = 0;
  Mat4 placed{1};
  Vec2 size{0}, screen{0};
  ScreenSpace::Sight sight;
  CameraView camera;
  Noted noted;
};

namespace {

uint64_t walksMade = 0, keptReadingsMade = 0;
std::optional<FrontWindowReading> kept;
const ResetHook kReset([] {
  kept.reset();
  standingsNoted = 0;
  walksMade = 0;
  keptReadingsMade = 0;
});

}  // namespace

FrontWindowReading::FrontWindowReading() : window_(FrontWindow()) {}

FrontWindowReading::~FrontWindowReading() = default;

FrontWindowReading& FrontWindowReading::Kept() {
  if (!kept || kept->window_ != FrontWindow() || !kept->StillHolds()) {
    kept.reset();
    kept.emplace().keptFromFrameToFrame_ = true;
    kept->Read();
    ++keptReadingsMade;
  }
  return *kept;
}

uint64_t FrontWindowReading::WalksMade() { return walksMade; }

uint64_t FrontWindowReading::KeptReadingsMade() { return keptReadingsMade; }

uint64_t FrontWindowReading::StandingsNoted() { return standingsNoted; }

const FrontWindowReading::Parts& FrontWindowReading::Read() {
  if (parts_) return *parts_;
  parts_.emplace();
  if (!window_) return *parts_;
  const Ref<SceneObject>& top = window_->Owner();
  grounds_ = std::make_unique<Grounds>();
  // Taken first, so that whatever the walk itself changes counts as a change since.
  grounds_->mark = SceneObject::MarkTheScene();
  grounds_->placed = top->LocalToWorld();
  grounds_->size = top->Size();
  grounds_->screen = Screen::Size();
  grounds_->sight = ScreenSpace::Sight::Of(top);
  grounds_->camera = CameraView::Of(grounds_->sight.ViewCamera());
  // A window on its way to rest, as one that grows in as it opens, stands otherwise in the next frame: what would
  // let its reading stand through a change below it is noted only once it rests, and its reading until then is made
  // anew in each frame, as a reading of it would be in any case.
  grounds_->noted.kept = keptFromFrameToFrame_ && !RestingScale::AnyMovingWithin(*top);
  ++walksMade;
  Walk(top, grounds_->sight, *parts_, named_, grounds_->noted);
  return *parts_;
}

// Each of these is cheap beside the walk: a window's tree is the most of what a reading walks, and holds a few
// groups, canvases and masks and some tens of labels.
namespace {

// Whether nothing that the walk read has changed since the mark, down the branches that have changed: each object it
// entered stands as it stood, and each branch that read nothing still reads nothing.
bool OnlyWhatReadsNothingChanged(const SceneObject& object, uint64_t mark, const Noted& noted) {
  if (noted.readingNothing.contains(&object)) return ReadsNothing(object);
  const auto entered = noted.entered.find(&object);
  if (entered == noted.entered.end() || !(Standing::Of(object) == entered->second)) return false;
  return std::ranges::all_of(object.Children(), [&](const Ref<SceneObject>& child) {
    return !child->ChangedSince(mark) || OnlyWhatReadsNothingChanged(*child, mark, noted);
  });
}

}  // namespace

bool FrontWindowReading::StillHolds() const {
  if (!window_) return !FrontWindow();
  if (!parts_ || !grounds_ || !window_->IsAlive()) return false;
  const Ref<SceneObject>& top = window_->Owner();
  const Grounds& grounds = *grounds_;
  if (!top->IsAlive() || top->LocalToWorld() != grounds.placed || top->Size() != grounds.size ||
      Screen::Size() != grounds.screen)
    return false;
  if (top->ChangedSince(grounds.mark) && !OnlyWhatReadsNothingChanged(*top, grounds.mark, grounds.noted)) return false;
  const ScreenSpace::Sight sight = ScreenSpace::Sight::Of(top);
  if (!(sight == grounds.sight) || !(CameraView::Of(sight.ViewCamera()) == grounds.camera)) return false;
  // Nothing in the tree changed, so each part that was read is still there.
  const auto same = [](const SeenThrough& then) {
    if (const auto* group = dynamic_cast<const CanvasGroup*>(then.component)) return SeenThrough::Of(*group) == then;
    if (const auto* canvas = dynamic_cast<const Canvas*>(then.component)) return SeenThrough::Of(*canvas) == then;
    return SeenThrough::Of(*static_cast<const Mask*>(then.component)) == then;
  };
  if (!std::ranges::all_of(grounds.noted.seenThrough, same)) return false;
  if (!std::ranges::all_of(grounds.noted.said, [](const Said& then) { return Said::Of(*then.text) == then; }))
    return false;
  for (size_t index = 0; index < kNames.size(); ++index) {
    if (named_[index] && named_[index]->name != kNames[index]) return false;
  }
  return true;
}

Ref<SceneObject> FrontWindowReading::Find(Name name) const {
  return parts_ ? named_[name] : window_->Owner()->FindDescendant(kNames[name]);
}

Ref<SceneObject> FrontWindowReading::Title() const {
  if (!window_) return nullptr;
  if (const Ref<SceneObject> header = Find(kHeader)) return header;
  const Ref<SceneObject> title = Find(kTitleText);
  if (!title) return nullptr;
  const Ref<SceneObject> holder = title->Parent();
  return holder && holder->GetComponent<Image>() ? holder : title;
}

// The dim spans the screen to within a rounding: on a screen of 16 by 9 it stood from 0.0001 to 1599.9999 and was
// taken for the paper, and a lesson's words stood across the card's edge. The card's picture leaves room round it for
// its shadow, across whose edge, inside the picture's rectangle, the hint to tap once stood.
std::optional<Rect> FrontWindowReading::Paper() {
  constexpr float kSpanRounding = 0.5f;
  if (!window_) return std::nullopt;
  const Image* paper = nullptr;
  if (const Ref<SceneObject> frame = Find(kFrame); frame && frame->ActiveInHierarchy()) {
    const Ref<SceneObject> picture = frame->Find("Paper");
    if (!picture || !ScreenSpace::IsVisible(picture) || !picture->GetComponent<Image>())
      return ScreenSpace::VisibleRectOf(frame);
    paper = picture->GetComponent<Image>().Get();
  }
  const Vec2 screen = Screen::Size();
  float largest = 0;
  for (const ImagePart& part : paper ? std::vector<ImagePart>{} : Read().images) {
    if (part.image->sprite && IsLight(*part.image->sprite)) continue;
    const std::optional<Rect>& shown = part.shown;
    if (!shown || (shown->Width() + kSpanRounding >= screen.x && shown->Height() + kSpanRounding >= screen.y)) continue;
    if (shown->Width() * shown->Height() > largest) paper = part.image, largest = shown->Width() * shown->Height();
  }
  if (!paper) return std::nullopt;
  return ScreenSpace::RectOf(paper->Owner(), paper->DrawnRect());
}

std::vector<Rect> FrontWindowReading::Shows(const std::optional<Rect>& paper) {
  if (!window_ || !paper) return {};
  const Parts& parts = Read();
  std::vector<Rect> shown;
  for (const TextPart& part : parts.texts) {
    if (part.ink) shown.push_back(*part.ink);
  }
  // Whether a picture shows is asked before the borders of a sprite not yet read, which would read it: a window holds
  // many a hidden picture, as the pages and states it is not on, that has never been read.
  for (const ImagePart& part : parts.images) {
    const Ref<Sprite>& sprite = part.image->sprite;
    if (!sprite || IsLight(*sprite) || !part.shown || sprite->HasBorder()) continue;
    const Rect& rect = *part.shown;
    if (rect.Width() > paper->Width() * 0.6f && rect.Height() > paper->Height() * 0.6f) continue;
    shown.push_back(rect);
  }
  return shown;
}

Ref<SceneObject> FrontWindowsTitle() { return FrontWindowReading().Title(); }

std::optional<Rect> FrontWindowsPaper() { return FrontWindowReading().Paper(); }

std::vector<Rect> FrontWindowsShows(const std::optional<Rect>& paper) { return FrontWindowReading().Shows(paper); }
