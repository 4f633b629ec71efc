#include "engine/graphics/sprite.h"

#include <librsvg/rsvg.h>
#include <stdlib.h>

#include <atomic>

#include <pugixml.hpp>

#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/cairo_surface.h"
#include "engine/graphics/texture_atlas.h"

REGISTER_CLASS(Sprite, Asset);
REGISTER_CLASS(SpriteAtlas, Asset);

namespace {

// librsvg hands each filter's work, a shadow's blur, to a pool of threads of its own, one for each processor unless
// told otherwise, and waits for it. Waking a dozen of them, beside the rasteriser's threads and our workers, for the
// shadow of a panel a hundred pixels across cost a frame 4 to 15 ms of the wall clock where the work was under one:
// her speech box in a lesson's first frame, the papers of windows as they open. The pool is sized when librsvg first
// blurs, long after this runs, before any thread: two threads take a blur off the caller without the crowd. Where the
// player's environment sizes it already, that stands.
const bool kBlurThreadsSet = [] { return setenv("RAYON_NUM_THREADS", "2", 0) == 0; }();

// Scales come in steps, so that a sprite which grows on screen is rasterised only a few times.
constexpr float kStepsPerDoubling = 3;
constexpr int kSmallestStep = -18;
constexpr int kLargerStepsAccepted = 2;
constexpr float kLongestSide = 4096;

// A pixel to a unit, and no more than this many along its longer side, reads the margins to a unit or two.
float MarginsScale(Vec2 size) {
  constexpr float kLongestMeasured = 512;
  return std::min(1.0f, kLongestMeasured / std::max(size.x, size.y));
}

const AssetLoader kSpriteLoader("Sprite", [](EntryReader read) -> Ref<Asset> { return New<Sprite>(std::move(read)); });
// What a damaged picture is drawn as.
constexpr std::string_view kNothing = R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)";

const AssetLoader kAtlasLoader("SpriteAtlas", [](Bundle& bundle, std::string names) -> Ref<Asset> {
  std::vector<Ref<Sprite>> sprites;
  for (const std::string& name : Split(names, '\n')) {
    if (name.empty()) continue;
    if (auto sprite = bundle.Load<Sprite>(name)) sprites.push_back(sprite);
  }
  return New<SpriteAtlas>(std::move(sprites));
});

Vec4 FourNumbers(std::string_view text) {
  Vec4 numbers(0);
  const auto words = Words(text);
  for (int i = 0; i < 4 && i < words.size(); ++i) numbers[i] = ParseNumber(words[i]).value_or(0);
  return numbers;
}

// The margins round what a picture of that size draws on a raster of it.
Vec4 MarginsOn(const Bitmap& bitmap, Vec2 size) {
  // What is drawn at least half opaque is drawn: a soft shadow fades out beyond the paper's edge.
  constexpr uint32_t kDrawnAlpha = 128;
  int left = bitmap.width, right = -1, top = bitmap.height, bottom = -1;
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if ((bitmap.At(x, y) >> 24) < kDrawnAlpha) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return Vec4(0);
  // The raster's rows run down from the picture's top.
  const Vec2 unit = size / Vec2(bitmap.width, bitmap.height);
  return Vec4(left * unit.x, (bitmap.height - 1 - bottom) * unit.y, (bitmap.width - 1 - right) * unit.x, top * unit.y);
}

// Thousands of sprites load at start-up, so only their first tag is parsed then.
pugi::xml_document ParseRootTag(std::string_view svg) {
  pugi::xml_document document;
  const size_t start = svg.find("<svg"), end = svg.find('>', start);
  if (end != svg.npos) document.load_buffer(svg.data() + start, end - start + 1);
  return document;
}

// The pictures that a frame being recorded found missing, each at the step it wants.
struct Missing {
  Ref<Sprite> sprite;
  int step;
  bool operator==(const Missing&) const = default;
};
bool noting = false, missingElsewhere = false;
uint64_t notedCount = 0;
int64_t picturesRasterised = 0;
std::vector<Missing> missing;
// Made by the workers, waiting to be taken into the atlas by the second recording.
std::map<std::pair<const Sprite*, int>, Sprite::Raster> made;
const ResetHook kResetMissing = ResetHook::For(noting, missingElsewhere, missing, made);

}  // namespace

Sprite::Sprite(std::string svg) : svg_(std::move(svg)) { Parse(); }

Sprite::Sprite(EntryReader read) : read_(std::move(read)) {}

const Sprite& Sprite::Read() const {
  if (!read_) return *this;
  auto& sprite = const_cast<Sprite&>(*this);
  try {
    // The bundle has said which entry it found damaged.
    std::optional<std::string> svg = std::exchange(read_, {})();
    sprite.damaged_ = !svg;
    sprite.svg_ = std::move(svg).value_or(std::string(kNothing));
    sprite.Parse();
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", name, error.what());
    sprite.damaged_ = true;
    sprite.svg_ = kNothing;
    sprite.Parse();
  }
  return *this;
}

void Sprite::DrawAs(const Sprite& other) {
  other.Read();
  svg_ = other.svg_;
  texture_ = other.texture_;
  size_ = other.size_;
  border_ = other.border_;
  sharpest_ = other.sharpest_;
  damaged_ = other.damaged_;
  margins_ = other.margins_;
  rasters_.clear();
  ahead_.clear();
}

void Sprite::Parse() {
  const pugi::xml_document document = ParseRootTag(svg_);
  const pugi::xml_node root = document.first_child();
  const Vec4 viewBox = FourNumbers(root.attribute("viewBox").value());
  size_ = {root.attribute("width").as_float(viewBox.z), root.attribute("height").as_float(viewBox.w)};
  if (!(size_.x > 0 && size_.y > 0)) throw std::runtime_error("the picture has no width and height");
  border_ = FourNumbers(root.attribute("data-slice").value());
  sharpest_ = root.attribute("data-sharpest").as_float(0);
}

Sprite::Sprite(Ref<Texture> texture) : texture_(texture), size_(texture->Size()) {}

int Sprite::StepFor(float pixelsPerUnit) const {
  float largestScale = kLongestSide / std::max(size_.x, size_.y);
  if (sharpest_ > 0) largestScale = std::min(largestScale, sharpest_);
  const int largestStep = FloorToInt(std::log2(largestScale) * kStepsPerDoubling);
  const int wanted = CeilToInt(std::log2(pixelsPerUnit) * kStepsPerDoubling - 0.1f);
  return std::min(std::max(wanted, kSmallestStep), largestStep);
}

TextureRegion Sprite::Region(float pixelsPerUnit) {
  Read();
  if (svg_.empty()) return {texture_};

  const int step = StepFor(pixelsPerUnit);
  if (const TextureRegion* drawn = Drawn(step)) return *drawn;
  // What was made ahead joins the atlas where the frame would have added it: at once while nothing before it in the
  // recording lacks anything, and else in its turn in the second recording.
  const auto ahead = ahead_.find(step);
  if (ahead != ahead_.end() && !(noting && (!missing.empty() || missingElsewhere))) return Keep(step, ahead->second);
  if (noting) {
    ++notedCount;
    const Missing wanted{this, step};
    if (std::ranges::find(missing, wanted) == missing.end()) missing.push_back(wanted);
    return {};
  }
  if (const auto ready = made.find({this, step}); ready != made.end()) {
    const TextureRegion region = Keep(step, std::move(ready->second));
    made.erase(ready);
    return region;
  }
  if (ahead != ahead_.end()) return Keep(step, ahead->second);
  return Keep(step, Rasterise(step));
}

const TextureRegion* Sprite::Drawn(int step) const {
  for (auto raster = rasters_.lower_bound(step); raster != rasters_.end(); ++raster) {
    if (raster->second && raster->first <= step + kLargerStepsAccepted) return &raster->second;
  }
  return nullptr;
}

bool Sprite::MakeAhead(float pixelsPerUnit) {
  Read();
  if (svg_.empty()) return false;
  const int step = StepFor(pixelsPerUnit);
  if (Drawn(step) || ahead_.contains(step)) return false;
  Raster raster = Rasterise(step, !margins_);
  if (raster.margins) margins_ = std::exchange(raster.margins, std::nullopt);
  ahead_.emplace(step, std::move(raster));
  return true;
}

int Sprite::MakeAheadTogether(std::span<const Wanted> pictures, int most) {
  struct Making {
    Sprite* sprite;
    int step;
    bool readMargins;
  };
  std::vector<Making> making;
  for (const Wanted& wanted : pictures) {
    if (std::ssize(making) >= most) break;
    if (!wanted.sprite) continue;
    Sprite& sprite = *wanted.sprite;
    sprite.Read();
    if (sprite.svg_.empty()) continue;
    const int step = sprite.StepFor(wanted.pixelsPerUnit);
    const auto same = [&](const Making& other) { return other.sprite == &sprite && other.step == step; };
    if (sprite.Drawn(step) || sprite.ahead_.contains(step) || std::ranges::any_of(making, same)) continue;
    const bool marginsRead = sprite.margins_ || std::ranges::any_of(making, [&](const Making& other) {
                               return other.sprite == &sprite && other.readMargins;
                             });
    making.push_back({&sprite, step, !marginsRead});
  }
  std::vector<Raster> rasters(making.size());
  WorkerPool::ForEach(making.size(), [&](size_t i) {
    rasters[i] = making[i].sprite->Rasterise(making[i].step, making[i].readMargins);
  });
  for (size_t i = 0; i < making.size(); ++i) {
    Sprite& sprite = *making[i].sprite;
    if (rasters[i].margins) sprite.margins_ = std::exchange(rasters[i].margins, std::nullopt);
    sprite.ahead_.emplace(making[i].step, std::move(rasters[i]));
  }
  return static_cast<int>(making.size());
}

void Sprite::DropAhead() { ahead_.clear(); }

void Sprite::NoteWhatIsMissing() {
  noting = true;
  made.clear();  // what the last frame made and did not draw after all
}

bool Sprite::IsNoting() { return noting; }

void Sprite::NoteMissingElsewhere() {
  missingElsewhere = true;
  ++notedCount;
}

uint64_t Sprite::NotedCount() { return notedCount; }

int64_t Sprite::PicturesRasterised() { return std::atomic_ref(picturesRasterised).load(std::memory_order_relaxed); }

bool Sprite::RasteriseNoted() {
  noting = false;
  const bool recordAgain = std::exchange(missingElsewhere, false);
  const std::vector<Missing> wanted = std::exchange(missing, {});
  // Once for each sliced picture whose margins are still unread, beside the first of its rasters.
  std::vector<bool> readMargins(wanted.size());
  for (size_t i = 0; i < wanted.size(); ++i) {
    const Sprite& sprite = *wanted[i].sprite;
    readMargins[i] =
        sprite.HasBorder() && !sprite.margins_ && !sprite.svg_.empty() &&
        std::ranges::find(wanted.begin(), wanted.begin() + i, wanted[i].sprite, &Missing::sprite) == wanted.begin() + i;
  }
  // What was made ahead waits for the second recording as it is.
  const auto madeAhead = [&](size_t i) { return wanted[i].sprite->ahead_.contains(wanted[i].step); };
  std::vector<Raster> rasters(wanted.size());
  WorkerPool::ForEach(wanted.size(), [&](size_t i) {
    if (!madeAhead(i)) rasters[i] = wanted[i].sprite->Rasterise(wanted[i].step, readMargins[i]);
  });
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (madeAhead(i)) continue;
    if (rasters[i].margins) wanted[i].sprite->margins_ = std::exchange(rasters[i].margins, std::nullopt);
    made[{wanted[i].sprite.Get(), wanted[i].step}] = std::move(rasters[i]);
  }
  return recordAgain || !wanted.empty();
}

TextureRegion Sprite::Keep(int step, Raster raster) {
  if (!raster.error.empty()) Log::Error("The sprite {} cannot be drawn: {}", name, raster.error);
  return rasters_[step] = TextureAtlas::Add(std::move(raster.picture));
}

Sprite::Raster Sprite::Rasterise(int step, bool readMargins) const {
  std::atomic_ref(picturesRasterised).fetch_add(1, std::memory_order_relaxed);
  Raster raster;
  const float pixelsPerUnit = std::exp2(step / kStepsPerDoubling);
  Bitmap bitmap = Paint(pixelsPerUnit, raster.error);
  // A raster at the scale the margins are read at is the very one that they would be read off.
  if (readMargins) raster.margins = pixelsPerUnit == MarginsScale(size_) ? MarginsOn(bitmap, size_) : MeasureMargins();
  raster.picture = TextureAtlas::Cut(std::move(bitmap));
  return raster;
}

Bitmap Sprite::Paint(float pixelsPerUnit, std::string& error) const {
  Bitmap bitmap(std::max(1, RoundToInt(size_.x * pixelsPerUnit)), std::max(1, RoundToInt(size_.y * pixelsPerUnit)));
  GError* failure = nullptr;
  if (RsvgHandle* svg =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg_.data()), svg_.size(), &failure)) {
    const CairoContext context = PaintOn(bitmap);
    cairo_scale(context.get(), bitmap.width / size_.x, bitmap.height / size_.y);
    const RsvgRectangle viewport{0, 0, size_.x, size_.y};
    rsvg_handle_render_document(svg, context.get(), &viewport, &failure);
    g_object_unref(svg);
  }
  if (failure) {
    error = failure->message;
    g_error_free(failure);
  }
  return bitmap;
}

Vec4 Sprite::ClearMargins() const {
  Read();
  if (!margins_) margins_ = svg_.empty() ? Vec4(0) : MeasureMargins();
  return *margins_;
}

Vec4 Sprite::MeasureMargins() const {
  std::string error;
  return MarginsOn(Paint(MarginsScale(size_), error), size_);
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view spriteName) const {
  for (const auto& sprite : sprites_) {
    if (sprite->name == spriteName) return sprite;
  }
  return nullptr;
}
