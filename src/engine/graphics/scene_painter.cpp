#include "engine/graphics/scene_painter.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/texture_atlas.h"
#include "engine/scene/scene.h"

namespace {

using Space = DrawPlacement::Space;

// Shows where no camera clears the screen.
constexpr Color kBackdrop{1, 0.965f, 0.925f};

std::vector<void (*)()>& PaintHooks() {
  static std::vector<void (*)()> hooks;
  return hooks;
}

struct Entry {
  Drawable* drawable;
  DrawPlacement placement;
  bool isRenderer;
  float distance = 0;
};

// An object's drawables, and whether each is a renderer, cast once for all the walks of the tree.
struct DrawableParts {
  explicit DrawableParts(const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* drawable = dynamic_cast<Drawable*>(component.Get())) {
        parts.emplace_back(drawable, dynamic_cast<Renderer*>(drawable) != nullptr);
      }
    }
  }

  std::vector<std::pair<Drawable*, bool>> parts;
};

// Every drawable in an active part of the tree, in the tree's order, but the renderers that a canvas above them draws.
void Collect(const SceneObject& object, bool belowCanvas, std::vector<std::pair<Drawable*, bool>>& drawables) {
  if (!object.ActiveSelf()) return;
  for (const auto& [drawable, isRenderer] : object.ComponentSummary<DrawableParts>().parts) {
    belowCanvas |= drawable->DrawsRenderersBelow();
    if (!(isRenderer && belowCanvas)) drawables.emplace_back(drawable, isRenderer);
  }
  for (const auto& child : object.Children()) Collect(*child, belowCanvas, drawables);
}

// Recorded again, a list takes over from the earlier what each drawable that lacked nothing added there.
DrawList Record(const DrawView& view, std::vector<Entry> entries, const DrawList* earlier) {
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) {
    return std::tuple(entry.placement.sortingOrder, entry.placement.space, !entry.isRenderer, -entry.distance);
  });
  DrawList list(view);
  list.earlier = earlier;
  for (const Entry& entry : entries) {
    list.transform = Mat4(1);
    list.style = {};
    list.inWorld = entry.isRenderer;
    if (list.TakeStretch(entry.drawable)) continue;
    list.BeginStretch(entry.drawable);
    Guarded([&] { entry.drawable->Draw(list); });
    list.EndStretch(entry.drawable);
  }
  return list;
}

DrawList RecordCamera(const Camera& camera, const std::vector<Entry>& entries, const DrawList* earlier) {
  const Vec3 forward = camera.Owner()->Forward();
  std::vector<Entry> seen;
  for (Entry entry : entries) {
    const Ref<SceneObject> owner = entry.drawable->Owner();
    if (entry.placement.space == Space::World && camera.Sees(owner->layer)) {
      entry.distance = glm::dot(owner->Position(), forward);
      seen.push_back(entry);
    } else if (entry.placement.space == Space::Camera && entry.placement.camera == &camera) {
      seen.push_back(entry);
    }
  }
  return Record({camera.Projection() * camera.View(), camera.Owner()->Rotation(), camera.PixelSize()}, std::move(seen),
                earlier);
}

DrawList RecordOverlays(std::vector<Entry> entries, const DrawList* earlier) {
  std::erase_if(entries, [](const Entry& entry) { return entry.placement.space != Space::Overlay; });
  return Record(DrawView::Overlay(Screen::Size()), std::move(entries), earlier);
}

// What a frame draws, recorded before any of it is drawn, so that what it lacks can be made first.
struct Recording {
  struct Picture {
    RenderTexture* target;  // null for the screen's
    DrawList list;
    std::optional<Color> background;
  };
  std::vector<Picture> pictures;
};

// Textures come first, whatever their camera's depth, so that the screen shows them as they are in this frame. A
// recording again pairs each of its pictures with the earlier recording's, which has the same view.
Recording Record(const std::vector<Entry>& entries, const Recording* earlier = nullptr) {
  Recording recording;
  const auto earlierList = [&]() -> const DrawList* {
    const size_t next = recording.pictures.size();
    return earlier && next < earlier->pictures.size() ? &earlier->pictures[next].list : nullptr;
  };
  const auto cameras = Camera::All();
  for (const auto& camera : cameras) {
    if (!camera->targetTexture) continue;
    recording.pictures.push_back({camera->targetTexture.Get(), RecordCamera(*camera, entries, earlierList()),
                                  camera->backgroundColor.WithAlpha(camera->clears ? camera->backgroundColor.a : 0)});
  }
  std::optional<Color> background = kBackdrop;
  for (const auto& camera : cameras) {
    if (camera->targetTexture) continue;
    if (camera->clears) background = camera->backgroundColor.WithAlpha(1);
    recording.pictures.push_back(
        {nullptr, RecordCamera(*camera, entries, earlierList()), std::exchange(background, std::nullopt)});
  }
  recording.pictures.push_back({nullptr, RecordOverlays(entries, earlierList()), background});
  return recording;
}

}  // namespace

// The tree is searched again only once it has changed, as a lobby of many thousand objects costs a walk each frame.
const std::vector<std::pair<Drawable*, bool>>& ScenePainter::DrawablesInTree() {
  if (drawablesVersion_ == SceneObject::TreeVersion()) return drawables_;
  drawables_.clear();
  for (const auto& root : Scene::Roots()) Collect(*root, false, drawables_);
  drawablesVersion_ = SceneObject::TreeVersion();
  return drawables_;
}

PaintHook::PaintHook(void (*step)()) { PaintHooks().push_back(step); }

Texture& ScenePainter::Paint() {
  for (const auto step : PaintHooks()) step();
  TextureAtlas::Trim();
  std::vector<Entry> entries;
  for (const auto& [drawable, isRenderer] : DrawablesInTree()) {
    if (drawable->Enabled()) entries.push_back({drawable, drawable->Placement(), isRenderer});
  }

  // The pictures that a newly opened window lacks are made together on the workers, between two recordings.
  Sprite::NoteWhatIsMissing();
  Recording recording = Record(entries);
  if (Sprite::RasteriseNoted()) {
    Recording again = Record(entries, &recording);
    for (auto& picture : again.pictures) picture.list.earlier = nullptr;
    recording = std::move(again);
  }

  if (!picture_ || picture_->Size() != Screen::Size()) picture_ = New<RenderTexture>(Screen::Width(), Screen::Height());
  std::vector<const DrawList*> lists;
  for (const auto& picture : recording.pictures) NoteListsToDraw(picture.list, lists, true);
  Device::MakeDetails(lists);
  Device::UploadPending(lists);
  std::vector<RenderTexture*> held;
  for (const auto& picture : recording.pictures) DrawHeldPictures(picture.list, held);
  for (RenderTexture* target : held) device_.KeepShown(*target);
  bool onScreen = false;
  for (auto& [target, list, background] : recording.pictures) {
    if (!target && !std::exchange(onScreen, true)) device_.BeginPicture(*picture_);
    if (target) device_.BeginPicture(*target);
    device_.Draw(list, background);
    if (target) device_.EndPicture(*target);
  }
  device_.EndPicture(*picture_);
  return *picture_;
}

// The lists that this frame draws: the pictures' own and the held pictures that DrawHeldPictures will draw again.
void ScenePainter::NoteListsToDraw(const DrawList& list, std::vector<const DrawList*>& lists, bool drawn) const {
  if (drawn) lists.push_back(&list);
  for (const auto& [target, version, held] : list.HeldPictures()) {
    NoteListsToDraw(*held, lists, target->held != std::pair(version, device_.multisampled));
  }
}

// A held picture is drawn again only for a new version, or when the device has changed its multisampling since: a
// screenshot's is finer than a live frame's. Those drawn are noted, to be copied to where they are shown from, and
// those that a held picture shows are copied before it is drawn.
void ScenePainter::DrawHeldPictures(const DrawList& list, std::vector<RenderTexture*>& drawn) {
  constexpr Color kClear{0, 0, 0, 0};
  for (const auto& [target, version, held] : list.HeldPictures()) {
    std::vector<RenderTexture*> within;
    DrawHeldPictures(*held, within);
    for (RenderTexture* shown : within) device_.KeepShown(*shown);
    const std::pair now(version, device_.multisampled);
    if (target->held == now) continue;
    device_.BeginPicture(*target);
    device_.Draw(*held, kClear);
    device_.EndPicture(*target);
    target->held = now;
    drawn.push_back(target.Get());
  }
}
