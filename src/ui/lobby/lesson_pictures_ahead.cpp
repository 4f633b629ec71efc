#include "ui/lobby/lesson_pictures_ahead.h"

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "presentation/dialog/first_frames_ahead.h"
#include "simulation/level_events/dialog_sequence.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/front_window.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/window_templates_ahead.h"

namespace {

// Her box is drawn at its own size or shrunk to half of it, as her words make room; its tail is stretched to 1.4
// times its picture, and the hint's pill squeezes its borders to two thirds of theirs, and shrinks with the hint. So
// the dialog's pictures are drawn at these many pixels to a unit, for each pixel on the screen to a unit of the dialog.
constexpr float kLargestScale = 1.5f, kSmallestScale = 0.3f;
// Sprites come in three steps of scale to a doubling.
constexpr float kStepsPerDoubling = 3;
constexpr int kRestingFrames = 8;
// Her words, her name and the hint are drawn at their own size or shrunk to half of it, and glyphs come in two steps
// of size to a doubling: at these sizes a label meets every step between.
constexpr float kGlyphScales[] = {1, 0.70710677f, 0.5f};
constexpr int kGlyphsEachFrame = 24;
// So many pictures are rasterised together on the workers in a frame of rest, as a window's are (see BranchAhead):
// made one a frame, the 63 of her box on a screen that had just grown were not half made a second later, and her
// next line's first frames rasterised what they lacked.
constexpr int kPicturesEachPiece = 8;

// Those of the dialog whose pictures are made ahead, for the screen they were made for. A new game makes its own.
std::vector<Ref<Sprite>> madeAhead;
float madeFor = 0;
void DropWhatWasMadeAhead() {
  for (const Ref<Sprite>& sprite : std::exchange(madeAhead, {})) sprite->DropAhead();
  DropGlyphsAhead();
  madeFor = 0;
}
const ResetHook kReset(DropWhatWasMadeAhead);

// On the largest screens the dialog stands a hair's breadth larger or smaller in a level than in the lobby, as each
// lays its holder out anew: that is the same screen, whose glyphs and pictures come at the same steps of size. Taken
// for another, it let go of what was made for the lobby as a level ended, the book's announcements among it, made
// while the level's result waited: coming back from level 29 at 2436 x 1125, the trainer's "New VIP!" rasterised 12
// glyphs.
constexpr float kSameScreenWithin = 1e-3f;
bool IsAnotherScreen(float pixelsPerUnit) {
  return std::abs(pixelsPerUnit - madeFor) > kSameScreenWithin * std::max(madeFor, pixelsPerUnit);
}

// Whether the last frame rested for her next line, which was still to make.
bool herNextLineWaits = false;
const ResetHook kResetWaits = ResetHook::For(herNextLineWaits);

// The pictures that the dialog's template draws, each once.
std::vector<Ref<Sprite>> PicturesOfTheDialog() {
  std::vector<Ref<Sprite>> pictures;
  for (const Ref<Image>& image : G::dialogUiFactory->Prefab()->Owner()->GetComponentsInChildren<Image>(true)) {
    const Ref<Sprite> sprite = image->sprite;
    if (sprite && std::ranges::find(pictures, sprite) == pictures.end()) pictures.push_back(sprite);
  }
  return pictures;
}

// Pixels on the screen to a unit of the dialog, whose boxes fill what holds them; none while it is not laid out.
float DialogPixelsPerUnit() {
  const Ref<SceneObject> holder = G::dialogUiFactory->Owner();
  return holder->Size().x > 0 ? ScreenSpace::RectOf(holder).Width() / holder->Size().x : 0;
}

// Pixels on the screen to a unit of a label at its own size, as a frame that draws it reckons them.
float PixelsPerUnitOf(const Text& label) {
  const Rect unit = ScreenSpace::RectOf(label.Owner(), Rect{{0, 0}, {1, 1}});
  return std::max(unit.Width(), unit.Height());
}

// What to make for a screen: each picture at each step, those of her box at its own size first, then smaller, then
// larger, as the pictures that a line most often draws come first.
std::vector<Sprite::Wanted> PiecesFor(float dialogPixelsPerUnit, const std::vector<Ref<Sprite>>& pictures) {
  const auto step = [](float pixelsPerUnit) { return std::log2(pixelsPerUnit) * kStepsPerDoubling; };
  const int own = CeilToInt(step(dialogPixelsPerUnit)), least = FloorToInt(step(dialogPixelsPerUnit * kSmallestScale)),
            most = CeilToInt(step(dialogPixelsPerUnit * kLargestScale));
  std::vector<int> steps;
  for (int at = own; at >= least; --at) steps.push_back(at);
  for (int at = own + 1; at <= most; ++at) steps.push_back(at);
  std::vector<Sprite::Wanted> pieces;
  for (const int at : steps) {
    for (const Ref<Sprite>& sprite : pictures) pieces.push_back({sprite, std::exp2(at / kStepsPerDoubling)});
  }
  return pieces;
}

// The lobby or its window rests when it has been still for a few frames: they drew no picture that they lacked, opened
// or closed no window and showed no dialog. Asked at the end of a frame, after its taps and updates, so that a window
// asked for in that frame is already on its way; a frame in which the lobby built a window ahead has work of its own.
class Rest {
 public:
  bool Holds() {
    const uint64_t noted = Sprite::NotedCount();
    const bool windowsOpen = G::popupHandler->HasAnyOpenPopups();
    const bool still = WindowTemplatesAhead::LobbyIsStill() && G::dialogUiFactory->DialogCountNow() == 0 &&
                       noted == noted_ && windowsOpen == windowsOpen_;
    noted_ = noted;
    windowsOpen_ = windowsOpen;
    frames_ = still ? frames_ + 1 : 0;
    return Still() && !WindowTemplatesAhead::BuiltThisFrame();
  }
  // Whether it has been still for long enough, though the lobby may have built a window ahead in this frame.
  bool Still() const { return frames_ >= kRestingFrames; }

 private:
  uint64_t noted_ = Sprite::NotedCount();
  bool windowsOpen_ = false;
  int frames_ = 0;
};

// The lessons' lines, laid out on the box kept in reserve, in the language in use, and the pictures of their glyphs
// made, at each size that her box and the hint may be drawn at on this screen: a line's first frame then finds the
// layouts of her words made, which took it 0.5 to 2 ms, and a Japanese line at 2436 x 1125 the most, as the first to
// meet its characters; and it and the hint's frame rasterise none of her words, her name or the hint, where each made
// 10 to 35 glyphs, 0.3 to 1.7 ms of the wall clock.
// The lines are walked soonest first, and the glyph cache keeps only a few hundred pictures made ahead, fewer than a
// Japanese player with every lesson yet to come would need: so the pictures that this walk asks for are kept before
// those of walks before it, and those that it never asked for are let go once it ends. The walk begins again wherever
// what it made may be gone or its list may be another: in another language, on another screen or another box in
// reserve, once another window is in front, once a lesson is had, reset or marked otherwise by a restored save, and
// once the shaper has forgotten what it set, as it does when it holds as much as it remembers.
// One piece of work a frame of rest: the sorting of the lines, a line's layouts, or some of its glyphs. A line that
// costs only lookups, as most do when the walk begins again, is passed over in the same frame, a few at most, so that
// a walk begun again reaches the lines it has not made within a few frames.
class LinesAhead {
 public:
  // Whether it made something.
  bool MakeOne(float dialogPixelsPerUnit) {
    const Ref<DialogUI> box = G::dialogUiFactory->CopyInReserve();
    if (!box) return false;
    if (Walk now = Walk::Now(box, dialogPixelsPerUnit); now != walk_) {
      // Sorting the lines asks each lesson's rule.
      TutorialService::LinesToCome toCome = G::tutorialService->LessonsLines();
      lines_ = std::move(toCome.lines);
      toldNext_ = toCome.toldNext;
      next_ = 0;
      walk_ = std::move(now);
      BeginGlyphsAheadWalk();
      if (lines_.empty()) LetGoOfGlyphsAheadOfEarlierWalks();
      return true;
    }
    for (int looked = 0; next_ < lines_.size() && looked < kLinesLookedUpEachFrame; ++looked) {
      const bool first = next_ == 0;
      const int64_t layoutsBefore = TextLayoutsBuilt();
      int made = 0;
      box->LayOutAhead(lines_[next_], [&](const Text& label) {
        // A line laid out in this frame has its glyphs made in another, at a lookup.
        if (TextLayoutsBuilt() != layoutsBefore) return;
        const float pixelsPerUnit = PixelsPerUnitOf(label);
        if (pixelsPerUnit <= 0) return;
        for (const float scale : kGlyphScales) {
          if (made < kGlyphsEachFrame) made += label.MakeGlyphsAhead(pixelsPerUnit * scale, kGlyphsEachFrame - made);
        }
      });
      if (TextLayoutsBuilt() != layoutsBefore) return true;
      // A line with glyphs left to make is looked up again in the next frame of rest, to make the rest.
      if (made < kGlyphsEachFrame) ++next_;
      if (next_ == lines_.size()) LetGoOfGlyphsAheadOfEarlierWalks();
      // The walk's first line on a box makes her figure there.
      if (made > 0 || first) return true;
    }
    return false;
  }

  // Whether a line that may be told next is still to make: the walk is to begin again, or has not yet passed them.
  bool HerNextLineIsLeft(float dialogPixelsPerUnit) const {
    const Ref<DialogUI> box = G::dialogUiFactory->CopyInReserve();
    return box && (Walk::Now(box, dialogPixelsPerUnit) != walk_ || next_ < toldNext_);
  }

 private:
  static constexpr int kLinesLookedUpEachFrame = 8;

  // What a walk makes ahead for.
  struct Walk {
    LangSupport language = LangSupport::None;
    std::vector<TutorialEntry::State> marks;
    int64_t forgotten = -1;
    Ref<DialogUI> box;
    float dialogPixelsPerUnit = 0;
    Ref<SceneObject> inFront;

    static Walk Now(Ref<DialogUI> box, float dialogPixelsPerUnit) {
      return {Zoq::Copy()->GetCurrentLanguageEnum(),
              G::userData->Tutorial.Marks(),
              TextSettingsForgotten(),
              std::move(box),
              dialogPixelsPerUnit,
              WindowInFront()};
    }
    bool operator==(const Walk&) const = default;
  };

  // The window in front, over which the lessons that speak there come first; none over the bare lobby.
  static Ref<SceneObject> WindowInFront() {
    const auto& open = G::popupHandler->OpenPopups();
    return open.empty() || !open.back() ? nullptr : open.back()->Owner();
  }

  std::vector<NewDialogItem> lines_;
  size_t next_ = 0, toldNext_ = 0;
  Walk walk_;
};

}  // namespace

bool LessonPicturesAhead::HerNextLineWaits() { return herNextLineWaits; }

// Her line shows over the lobby or over a window open there, once a lesson's earlier steps have waited, so the box's
// copy, its pictures and her lines are made in the frames at rest before it, one piece of work a frame: first the copy
// that her box is taken from, which a lesson's line takes and the lobby's pass, telling one lesson after another, gives
// no other rest to make again; then a few pictures, of which those that a frame has drawn already at that step are
// passed over, her lines, and the staging of the lessons' first lines over the window in front, in turns.
Task<> LessonPicturesAhead::MakeWhileResting(CancellationToken token) {
  std::vector<Sprite::Wanted> pieces;
  bool picturesMade = false;
  Rest rest;
  LinesAhead lines;
  size_t turn = 0;
  for (;;) {
    co_await EndOfFrame(token);
    herNextLineWaits = false;
    if (!G::dialogUiFactory) continue;
    // Another screen lets go at once of what was made for the last, the lines' glyphs among it, before the windows
    // that the lobby fills in ahead make theirs for this one: let go of at the next rest, which the frames after the
    // change put off as each noted what the lobby lacked, it took with it the glyphs and pictures that the lobby had
    // made meanwhile for the upgrade screen as its flows ran, whose first frame then rasterised 74 glyphs.
    const float pixelsPerUnit = DialogPixelsPerUnit();
    if (pixelsPerUnit > 0 && IsAnotherScreen(pixelsPerUnit)) {
      DropWhatWasMadeAhead();
      madeAhead = PicturesOfTheDialog();
      madeFor = pixelsPerUnit;
      pieces.clear();
    }
    const bool rests = rest.Holds();
    herNextLineWaits = rest.Still() && pixelsPerUnit > 0 && lines.HerNextLineIsLeft(pixelsPerUnit);
    if (!rests) continue;
    // The lobby made anew, as for another language, keeps what was made for its screen.
    if (pixelsPerUnit > 0 && pieces.empty()) {
      pieces = PiecesFor(madeFor, madeAhead);
      picturesMade = false;
    }
    const auto makePictures = [&] {
      picturesMade = picturesMade || Sprite::MakeAheadTogether(pieces, kPicturesEachPiece) == 0;
      return !picturesMade;
    };
    // What the window in front shows, which her staging keeps clear of, read once while it rests.
    FrontWindowReading::Kept();
    // The pictures, the lines and the staging of the lessons' first lines over the window take turns, each passing its
    // turn to the next when it has nothing to make, so that none waits for all of the others.
    const std::function<bool()> turns[] = {
        makePictures,
        [&] { return lines.MakeOne(pixelsPerUnit); },
        [&] { return pixelsPerUnit > 0 && FirstFramesAhead::StageOne(); },
    };
    bool madeSomething = G::dialogUiFactory->CopyAhead();
    for (size_t passed = 0; !madeSomething && passed < std::size(turns); ++passed)
      madeSomething = turns[(turn + passed) % std::size(turns)]();
    turn = (turn + 1) % std::size(turns);
  }
}
