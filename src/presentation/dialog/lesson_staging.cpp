#include "presentation/dialog/lesson_staging.h"

#include <algorithm>
#include <ranges>
#include <span>
#include <utility>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "engine/graphics/screen.h"
#include "engine/host/window_limits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "meta/saga/saga_map_window.h"
#include "presentation/dialog/dialog_ui.h"
#include "presentation/dialog/lesson_placement.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "ui/hub/front_window.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/reach_over_loops.h"
#include "ui/hub/sights_of_many.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/lesson_subject.h"

namespace {

using namespace LessonPlacement;

// How near, in an object's own units, a place or a size read back is to the one set, for it to be that one.
constexpr float kSamePlace = 0.01f;

// Whether the lobby stands in front, with no window over it: its controls are then in sight, and a lesson's speaker and
// words keep clear of them.
bool LobbyInFront() { return G::lobbyUI && G::popupHandler && !G::popupHandler->HasAnyOpenPopups(); }

// Where each object shows, one that plays a loop of its own, as the hand over the level to play pulsing, where it
// reaches over the whole loop: her place once hung on the moment of the hand's pulse as her line began, full size
// beside it or small at the screen's edge.
std::vector<Rect> VisibleRectsOf(const std::vector<Ref<SceneObject>>& objects, SightsOfMany& sights) {
  std::vector<Rect> rects;
  for (const Ref<SceneObject>& object : objects) {
    if (!object || !object->IsAlive() || !object->ActiveInHierarchy()) continue;
    if (const auto shown = ReachOverLoops::VisibleRectOf(object, sights.Of(object))) rects.push_back(*shown);
  }
  return rects;
}

// The window in front, as a level's before it: its buttons, as its Play, which the player taps once she has spoken, and
// its words, as the stars she may be telling of. Her words leave the buttons in sight as they do the lobby's controls,
// and the window's words readable where they can. A catcher that spans the window's backdrop is no button.
std::pair<std::vector<Rect>, std::vector<Rect>> FrontWindowsButtonsAndWords(FrontWindowReading& front) {
  const FrontWindowReading::Parts& parts = front.Read();
  std::vector<Rect> controls, words;
  for (const auto& [button, shown, textsFrom, textsTo] : parts.buttons) {
    if (shown && shown->Width() < Screen::Width() / 2.0f && shown->Height() < Screen::Height() / 2.0f)
      controls.push_back(*shown);
  }
  for (const FrontWindowReading::TextPart& text : parts.texts) {
    if (text.shown) words.push_back(*text.shown);
  }
  return {controls, words};
}

// The window in front's buttons that carry a caption or a count, as its "Premium" or a booster's "2", which her figure
// must not hide: the player would not know what they do.
std::vector<Rect> FrontWindowsCaptionedButtons(FrontWindowReading& front) {
  const FrontWindowReading::Parts& parts = front.Read();
  std::vector<Rect> captioned;
  for (const auto& [button, shown, textsFrom, textsTo] : parts.buttons) {
    const auto texts = std::span(parts.texts).subspan(textsFrom, textsTo - textsFrom);
    const bool tells = std::ranges::any_of(texts, &FrontWindowReading::TextPart::tells);
    if (tells && shown && shown->Width() < Screen::Width() / 2.0f && shown->Height() < Screen::Height() / 2.0f)
      captioned.push_back(*shown);
  }
  return captioned;
}

// What the screen shows that its lessons speak of: in the window in front, as the stars of the level before it, or,
// with none, on the screen behind, as the event spa's house on its map.
std::vector<Ref<SceneObject>> SubjectsInSight(const Ref<UIPopup>& front) {
  const auto inFront = [&](Ref<SceneObject> object) {
    if (!front) return true;
    for (; object; object = object->Parent()) {
      if (object == front->Owner()) return true;
    }
    return false;
  };
  std::vector<Ref<SceneObject>> subjects;
  for (const Ref<LessonSubject>& subject : LessonSubject::Active()) {
    if (subject && inFront(subject->Owner())) subjects.push_back(subject->Owner());
  }
  return subjects;
}

// The window in front's pictures that stand in it, as its stars and gifts: not those that span it, its frame and its
// panels' backs.
std::vector<Rect> FrontWindowsPictures(FrontWindowReading& front) {
  std::vector<Rect> small;
  for (const FrontWindowReading::ImagePart& image : front.Read().images) {
    const std::optional<Rect>& shown = image.shown;
    if (shown && shown->Width() < Screen::Width() / 4.0f && shown->Height() < Screen::Height() / 4.0f)
      small.push_back(*shown);
  }
  return small;
}

// What a lesson's speaker and her words keep clear of on the screen. What they must leave in sight, most of all what
// the lesson is about to point at, then, in the lobby, what lessons ask the player to tap or tell of: the Play button
// and the pin of the level to play with the hand over it, then the Map button and the pill of the next spa, then the
// chests along the map. Where the screen has no room to leave all of those, what matters less is covered first. What
// they had better leave in sight where they can: the lobby's badges, its top row and its bottom row's buttons, and
// what the map shows that takes a tap, the pins of the levels won that a lesson may ask the player to play again and
// the spas' Upgrade buttons, and the bubbles of what a level brings; her figure, the pins ahead and their gifts too.
// Her words, which can stand anywhere and be drawn smaller, must also leave in sight every control and badge of the
// lobby with its caption.
KeptClear WhatTheLessonKeepsClear() {
  KeptClear kept;
  // Nothing moves while it is read.
  SightsOfMany sights;
  const auto must = [&](const std::vector<Ref<SceneObject>>& objects, int weight) {
    for (const Rect& rect : VisibleRectsOf(objects, sights)) kept.must.push_back({rect, weight});
  };
  // Read while the window rested, and kept while nothing in it changes.
  FrontWindowReading& front = FrontWindowReading::Kept();
  must({G::dialogUiFactory ? G::dialogUiFactory->KeepClearOf : nullptr}, kTarget);
  must(SubjectsInSight(front.Window()), kSubject);
  if (!LobbyInFront()) {
    // What the window shows that the line speaks of, as its stars, stays in sight as what she points at does, and
    // its title, over which her words once stood on the spa pass, where it can.
    std::tie(kept.controls, kept.read) = FrontWindowsButtonsAndWords(front);
    must({front.Title()}, kTitle);
    kept.pictures = FrontWindowsPictures(front);
    // Her figure leaves the window's buttons in sight where it can, as her words must, and the boxes of its words and
    // pictures; those that carry a caption or a count it must, where it once hid "Premium" on the spa pass and the one
    // booster that the player had before a level, and, as her words, what the window shows (`KeptClearByFigure`),
    // where it once stood over the first star before level 12 and the premium rewards of the spa pass.
    for (const Rect& button : FrontWindowsCaptionedButtons(front)) kept.must.push_back({button, kControl});
    kept.should = kept.controls;
    for (const auto& more : {kept.read, kept.pictures}) std::ranges::copy(more, std::back_inserter(kept.should));
    kept.window = front.Paper();
    kept.shown = front.Shows(kept.window);
    return kept;
  }
  must({G::lobbyUI->PlayButtonObject()}, kPlay);
  must(G::lobbyUI->FootControls(), kFoot);
  if (G::sagaMapWindow) {
    must(G::sagaMapWindow->LevelToPlayMarks(), kPlay);
    must(G::sagaMapWindow->ChestMarks(), kChest);
  }
  kept.controls = G::lobbyUI->ControlsInSight(sights);
  if (G::sagaMapWindow) kept.read = VisibleRectsOf(G::sagaMapWindow->TappableMarks(), sights);
  if (G::sagaMapWindow) kept.spare = VisibleRectsOf(G::sagaMapWindow->LevelsWonMarks(), sights);
  // In a new player's lobby, with the time left without adverts and the badge that sells their removal, her figure
  // once stood over the one and over the wheel's caption, and her words over half of the picture above pin 18: each
  // control and what else of the map takes a tap, but for the pins of the levels won that her figure may stand over,
  // stay in sight as firmly as the way ahead.
  for (const Rect& control : kept.controls) kept.must.push_back({control, kMark});
  for (const Rect& mark : kept.read) {
    if (std::ranges::find(kept.spare, mark) == kept.spare.end()) kept.must.push_back({mark, kMark});
  }
  // The top row whole, as her head is not to stand between its counters; and each control with its caption, and
  // what else of the map takes a tap.
  kept.should = VisibleRectsOf(G::lobbyUI->TopRowParts(), sights);
  std::ranges::copy(kept.controls, std::back_inserter(kept.should));
  std::ranges::copy_if(kept.read, std::back_inserter(kept.should),
                       [&](const Rect& mark) { return std::ranges::find(kept.spare, mark) == kept.spare.end(); });
  // Nor do she and her words stand on the way ahead, the pins of the levels to come and the gifts over them, where
  // her words once stood over the next pins as she told of the upgrades.
  if (G::sagaMapWindow) kept.ahead = VisibleRectsOf(G::sagaMapWindow->MarksAhead(), sights);
  for (const Rect& rect : kept.ahead) kept.must.push_back({rect, kAhead});
  return kept;
}

// Where an object stands from its anchors, which the screen's size does not move, as it moves its place in its parent.
Vec3 FromAnchors(const Ref<SceneObject>& object) { return {object->AnchoredPosition(), object->LocalPosition().z}; }

constexpr const char* kTail = "Tail";

// What a lesson's words draw: their box, its outline, the tail towards the speaker and the plate with her name. The
// tail turns to whichever side she stands on, so room is kept for it on both.
Rect WordsDrawnRect(const Ref<SceneObject>& box) {
  Rect around = ScreenSpace::RectOf(box);
  const float middle = around.Center().x;
  // Whole, also where the screen's edge cuts them, as they may be moved back from there.
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    if (!ScreenSpace::IsVisible(graphic->Owner())) continue;
    const Rect shown = ScreenSpace::RectOf(graphic->Owner());
    around = Rect{glm::min(around.min, shown.min), glm::max(around.max, shown.max)};
    if (graphic->Owner()->name != kTail) continue;
    const Rect turned{{2 * middle - shown.max.x, shown.min.y}, {2 * middle - shown.min.x, shown.max.y}};
    around = Rect{glm::min(around.min, turned.min), glm::max(around.max, turned.max)};
  }
  return around;
}

// How much smaller than their own size the words may be drawn: no letter below the least height of a text, and
// never below half their size, which reads as a note rather than a speaker's words.
float LeastWordsScale(const Ref<SceneObject>& box) {
  constexpr float kLeastScale = 0.5f;
  float least = kLeastScale;
  for (const auto& text : box->GetComponentsInChildren<Text>()) {
    const Ref<SceneObject> label = text->Owner();
    if (label->Size().y <= 0) continue;
    const float pixels = text->DrawnFontSize() * ScreenSpace::RectOf(label).Height() / label->Size().y;
    if (pixels > 0) least = std::max(least, WindowLimits::kLeastTextHeight / pixels);
  }
  return std::min(least, 1.0f);
}

// How far the tail of her words reaches out of them: as long as it is drawn across.
float TailReach(const Ref<SceneObject>& box) {
  float reach = 0;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    if (graphic->Owner()->name == kTail && ScreenSpace::IsVisible(graphic->Owner()))
      reach = std::max(reach, ScreenSpace::RectOf(graphic->Owner()).Width());
  }
  return reach;
}

// How wide her words may be wrapped, against the template's width: narrower, and so taller, to fit where their own
// shape finds no room that leaves the window's texts and pictures in sight, or, in the lobby, what must stay in sight.
constexpr float kWidths[] = {1, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};

// Her words in each of those shapes, as they stand from their pivot, measured once for each line and size of the
// screen, and the shape that the box has now. Each narrower shape is laid out only as a search first asks for it,
// which spares a line's first frame the layouts of its text at the widths that its place does not need: in most
// lobbies all five, as her words look for a narrower place there only alone, where their own finds none.
struct WordsShapes {
  std::string texts;
  Vec2 screen{0};
  float width = 0;  // the template's
  Rect fromPivot;   // as the template wraps them
  LessonPlacement::NarrowerShapes narrower;
  int shown = 0;
};

std::string TextsOf(const Ref<SceneObject>& box) {
  std::string texts;
  for (const auto& text : box->GetComponentsInChildren<Text>()) texts += text->GetText() + '\n';
  return texts;
}

void SetWidth(const Ref<SceneObject>& box, float width) {
  box->SetSize({width, box->Size().y});
  Layout::Rebuild(box);
}

// Whether the canvas that the box stands on has yet to take the screen's size, as in the frame in which the screen is
// resized: the box then stands there as it does in no later frame.
bool CanvasYetToTakeTheScreen(const Ref<SceneObject>& box) {
  const Ref<Canvas> canvas = Canvas::RootOf(box);
  if (!canvas) return false;
  const Vec2 pixels = canvas->PixelRect().Size();
  const Ref<CanvasScaler> scaler = canvas->GetComponent<CanvasScaler>();
  const float scale = scaler && scaler->Enabled() ? scaler->ScaleFor(pixels) : canvas->ScaleFactor();
  return scale != canvas->ScaleFactor() || (scale > 0 && canvas->Owner()->Size() != pixels / scale);
}

void Measure(const Ref<SceneObject>& box, WordsShapes& shapes) {
  const Vec2 screen = Screen::Size();
  std::string texts = TextsOf(box);
  if (shapes.width > 0 && shapes.screen == screen && shapes.texts == texts) return;
  if (shapes.width <= 0) shapes.width = box->Size().x;
  shapes.texts = std::move(texts);
  shapes.screen = screen;
  const Vec2 pivot = ScreenSpace::ToScreen(box, box->Position());
  SetWidth(box, shapes.width);
  shapes.fromPivot = Shifted(WordsDrawnRect(box), -pivot);
  shapes.shown = 0;
  // Each narrower shape with the box at its width, which then takes back the width that it had.
  shapes.narrower = NarrowerShapes(std::size(kWidths) - 1, [box, width = shapes.width, pivot](size_t narrower) {
    const float had = box->Size().x;
    SetWidth(box, width * kWidths[narrower + 1]);
    const Rect laid = Shifted(WordsDrawnRect(box), -pivot);
    SetWidth(box, had);
    return laid;
  });
  // Where the box stands as it will not in the next frame, its shapes are all laid out as they stand now, as the
  // search may ask for them then; and measured anew in the next, once the canvas has taken the screen's size, where
  // leaving 1024 x 768 for a wide screen under her line her words were placed as they measured at the old one's scale.
  if (CanvasYetToTakeTheScreen(box)) {
    for (size_t narrower = 0; narrower < shapes.narrower.size(); ++narrower) shapes.narrower.LayOut(narrower);
    shapes.screen = Vec2(0);
  }
}

// Where the box's words stand on the screen, if they show, measured in each of their shapes.
std::optional<Rect> MeasuredWords(const Ref<SceneObject>& box, WordsShapes& shapes) {
  const std::optional<Rect> words = box->ActiveInHierarchy() ? ScreenSpace::VisibleRectOf(box) : std::nullopt;
  if (words) Measure(box, shapes);
  return words;
}

// Gives the box the shape of its place, where it has not that one already.
void TakeTheShape(const Ref<SceneObject>& box, WordsShapes& shapes, int shape) {
  if (shape == shapes.shown || shape < 0 || shape >= static_cast<int>(std::size(kWidths))) return;
  SetWidth(box, shapes.width * kWidths[shape]);
  shapes.shown = shape;
}

// Her words' question, as the template wraps them and narrower, from where the box stands beside her after her steps
// aside.
WordsQuestion WordsAt(const Ref<SceneObject>& box, const WordsShapes& shapes, Vec2 beside, const Room& room,
                      const KeptClear& kept, const std::optional<Rect>& speaker) {
  // They are drawn smaller about their own origin, where they are pinned.
  const Vec2 pivot = ScreenSpace::ToScreen(box, box->Position()) + beside;
  WordsQuestion question{
      Shifted(shapes.fromPivot, pivot), pivot, LeastWordsScale(box), room, kept, speaker, TailReach(box)};
  // Over a window, which leaves them less room than the lobby's map, they may be wrapped narrower too.
  if (room.paper) question.narrower = shapes.narrower.About(pivot);
  return question;
}

// Her words' place, from where the box stands beside her after her steps aside. Alone they may be wrapped narrower in
// the lobby too, where their own shape finds no place that leaves what must stay in sight: at the first map's end on
// the wide screens they once stood over its last chest.
WordsPlace PlaceWords(const Ref<SceneObject>& box, const WordsShapes& shapes, float aside, const KeptClear& kept,
                      const Room& room, const std::optional<Rect>& speaker, LessonPlacement::WordsMemo& memo) {
  const Vec2 beside{aside, 0};
  WordsQuestion question = WordsAt(box, shapes, beside, room, kept, speaker);
  question.narrower = shapes.narrower.About(question.pivot);
  const WordsPlace place = LessonPlacement::PlaceWords(std::move(question), memo);
  return {beside + place.by, place.scale, place.shape};
}

// The hint to tap's place, in its one shape.
WordsPlace PlaceHint(const Ref<SceneObject>& hint, const KeptClear& kept, const Room& room,
                     LessonPlacement::WordsMemo& memo) {
  const Vec2 pivot = ScreenSpace::ToScreen(hint, hint->Position());
  return LessonPlacement::PlaceWords({WordsDrawnRect(hint), pivot, LeastWordsScale(hint), room, kept}, memo);
}
}  // namespace

struct LessonStaging::Memo {
  LessonPlacement::WordsMemo last, hint;
  std::vector<LessonPlacement::SwayingMemo> figures;  // one a place
  std::vector<WordsShapes> shapes;                    // one a place
};

LessonStaging::LessonStaging() : memo_(std::make_unique<Memo>()) {}

LessonStaging::~LessonStaging() = default;

void LessonStaging::LayOutEveryShape(const Ref<SceneObject>& box) {
  const float width = box->Size().x;
  for (const float share : kWidths) SetWidth(box, width * share);
  SetWidth(box, width);
}

// A lesson's speaker and her words stand where the template puts them unless they would cover what the lesson keeps
// clear of, or the screen's edge cuts her: in a level as in the lobby, her legs once ran below the screen's foot where
// the template stood her. Then her figure may step to either side, rise and be drawn smaller, down to a size that still
// reads as her, as little as leaves the most in sight and her whole on the screen, and her words step with her; only
// where her every place would hide what the lesson points at, or, over a window, any of what she must leave in sight,
// its texts and pictures among them, does her figure step out of the way and her words speak alone, and over a window
// too where the one room that it leaves her words clear of its texts and pictures is where she stands. Her words then
// take the place, anywhere on the screen and whole on it, and over a window within its paper or clear of it, that
// leaves the most in sight, also of her and of the lobby's controls, and turn their tail to her. Over a window they
// cover none of its texts and pictures where any place leaves them all in sight: level with her first, else above or
// below her, wrapped narrower where their own shape finds no such place, and away from her only where nothing near her
// is clear. The hint to tap, last, leaves all of that in sight. What is kept clear is looked at anew each frame, as the
// map scrolls and badges come and go; over the lobby her figure as its move begins and through the whole of it. Put
// back exactly where it was, unless something else placed it since: that place is then its own. Undone by arithmetic, a
// place drifts by a rounding each frame, and what is worked out from it with it. A place read back may differ from the
// one set by a rounding, which is still the one set.
void LessonStaging::PutBack() {
  const auto same = [](Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kSamePlace))); };
  const std::vector<Moved> moved = std::exchange(moved_, {});
  for (const Moved& back : std::views::reverse(moved)) {
    if (!back.object) continue;
    if (same(FromAnchors(back.object), back.position + back.by)) back.object->SetAnchoredPosition(Vec2(back.position));
    if (same(back.object->LocalScale(), back.size * back.scale)) back.object->SetLocalScale(back.size);
    if (back.hidden) back.object->SetActive(true);
    if (back.rotation && back.object->LocalRotation() == back.turned) back.object->SetLocalRotation(*back.rotation);
  }
}

// Her words' narrower shapes are laid out about where the box stands before it is moved, as the line's first frame
// lays out those its searches ask for; so they are kept once it is put back.
void LessonStaging::Rehearse(const std::vector<DialogUIPositionData>& slots, const Ref<SceneObject>& container,
                             const Ref<SceneObject>& hint) {
  LessonStaging rehearsal;
  rehearsal.Stage(slots, container, hint);
  rehearsal.PutBack();
  const Memo& memo = *rehearsal.memo_;
  for (const LessonPlacement::SwayingMemo& swaying : memo.figures) {
    for (const LessonPlacement::FigureMemo* figure : {&swaying.atRest, &swaying.throughHerSway}) {
      if (*figure) LessonPlacement::Ahead::Keep((*figure)->first, (*figure)->second);
    }
  }
  for (const LessonPlacement::WordsMemo* words : {&memo.last, &memo.hint}) {
    if (*words) LessonPlacement::Ahead::Keep((*words)->first, (*words)->second);
  }
}

std::vector<LessonStaging::Afresh> LessonStaging::StagedAfresh(const std::vector<DialogUIPositionData>& slots,
                                                               const Ref<SceneObject>& container,
                                                               const Ref<SceneObject>& hint) {
  const std::vector<Moved> moved = moved_;
  PutBack();
  std::vector<float> widths;
  for (const DialogUIPositionData& slot : slots) widths.push_back(slot.Box()->Size().x);
  // Her words' shapes are what the screen and the line make of them, not places: the fresh staging measures none anew.
  LessonStaging fresh;
  fresh.memo_->shapes = memo_->shapes;
  fresh.Stage(slots, container, hint);
  std::vector<Afresh> placed;
  for (const DialogUIPositionData& slot : slots) {
    const Ref<SceneObject> box = slot.Box();
    placed.push_back(
        {box->ActiveInHierarchy() ? std::optional(ScreenSpace::RectOf(box)) : std::nullopt, slot.PortraitOnScreen()});
  }
  fresh.PutBack();
  for (size_t slotIndex = 0; slotIndex < slots.size(); ++slotIndex) {
    if (slots[slotIndex].Box()->Size().x != widths[slotIndex]) SetWidth(slots[slotIndex].Box(), widths[slotIndex]);
  }
  MoveAgain(moved);
  return placed;
}

void LessonStaging::LeaveUnplaced(const std::vector<DialogUIPositionData>& slots) {
  PutBack();
  memo_->shapes.resize(slots.size());
  for (size_t slotIndex = 0; slotIndex < slots.size(); ++slotIndex)
    MeasuredWords(slots[slotIndex].Box(), memo_->shapes[slotIndex]);
  memo_->last.reset();
  memo_->hint.reset();
  memo_->figures.assign(slots.size(), {});
  placed_ = false;
}

void LessonStaging::MoveAgain(const std::vector<Moved>& moved) {
  for (const Moved& again : moved) {
    if (!again.object) continue;
    if (again.hidden) {
      again.object->SetActive(false);
      continue;
    }
    again.object->SetLocalPosition(again.object->LocalPosition() + again.by);
    again.object->SetLocalScale(again.object->LocalScale() * again.scale);
    if (again.rotation) again.object->SetLocalRotation(again.turned);
  }
  moved_ = moved;
}

void LessonStaging::Stage(const std::vector<DialogUIPositionData>& slots, const Ref<SceneObject>& container,
                          const Ref<SceneObject>& hint) {
  PutBack();
  memo_->figures.resize(slots.size());
  memo_->shapes.resize(slots.size());
  placed_ = true;
  const KeptClear kept = WhatTheLessonKeepsClear();
  const Vec2 screen = Screen::Size();
  std::optional<Rect> spoken, speaker;  // Where the words that show and their speaker stand now.
  for (size_t slotIndex = 0; slotIndex < slots.size(); ++slotIndex) {
    const auto& slot = slots[slotIndex];
    const Ref<SceneObject> box = slot.Box();
    // The box of the place without a speaker stands alone, beside no portrait.
    const Ref<SceneObject> place = box->Parent();
    const bool speakerless = !place || place == container;
    WordsShapes& shapes = memo_->shapes[slotIndex];
    const std::optional<Rect> words = MeasuredWords(box, shapes);

    float aside = 0;
    std::optional<Rect> figureThere;
    std::optional<WordsPlace> besideHer;  // where her words stand, found with her own place
    bool steppedOut = false;
    const Ref<SceneObject> frame = slot.FigureFrame();
    const auto stepOut = [&] {
      frame->SetActive(false);
      moved_.push_back({frame, {}, Vec3(1), true, FromAnchors(frame), frame->LocalScale()});
      steppedOut = true;
      figureThere.reset();
    };
    const Ref<SceneObject> portrait = slot.PortraitHolder();
    // Where she is drawn now, and where she is asked of: over the lobby as her figure's move begins, the same question
    // from one breath to the next, and her whole sway about that, where her place asked of her as each frame drew her
    // was found elsewhere at the height of a breath, and at the first map's end she stepped out of the way of its last
    // chest and back in by turns, or after a change of size or language stood over it; over a window and in a level,
    // as she stands now.
    const std::optional<Rect> now = portrait && !speakerless ? slot.PortraitOnScreen() : std::nullopt;
    const bool lobby = LobbyInFront() && G::sceneLoader && G::sceneLoader->StageType == StageType::Lobby;
    const auto moves = now && lobby ? slot.PortraitAsItMoves() : std::nullopt;
    const std::optional<Rect> drawn = moves ? std::optional(moves->first) : now;
    if (drawn && drawn->Height() > 0) {
      std::optional<WordsQuestion> wordsQuestion;
      if (words)
        wordsQuestion =
            WordsAt(box, shapes, {0, 0}, WordsRoom(kept, screen), KeptClearByWords(kept, std::nullopt), std::nullopt);
      // She always shows beside her words, where she covers least; only where her every place would hide what the
      // lesson points at or the way into the level to play does she step out of the way, and over a window, where
      // her every place would hide any of what she must leave in sight, its texts and pictures among them. In the
      // lobby a badge's box may span what it draws far apart, as the collection book's and its mission's card, and
      // she stood between them; at the first map's end, where she once stepped out of the way of its last chest and
      // back in by turns, her place is found for her whole sway and covers nothing.
      const int stepsOutAt = kept.window ? 1 : kPlay;
      const FigureQuestion question{*drawn, ScreenSpace::RectOf(portrait), bool(frame),
                                    screen, KeptClearByFigure(kept),       wordsQuestion};
      const std::optional<FigurePlace> best =
          PlaceSwayingFigure(question, moves ? moves->second : *drawn, memo_->figures[slotIndex]);
      if (best && best->covered.must >= stepsOutAt && frame) {
        stepOut();
      } else if (best) {
        MoveForThisFrame(portrait, {best->aside, best->lift}, Vec3(best->scale));
        aside = best->aside;
        // Her words and the hint keep clear of her as she is drawn now.
        figureThere = LessonPlacement::FigureAt(question, *now, *best);
        if (best->words) {
          const Rect sized = Placed(*wordsQuestion, {{0, 0}, best->words->scale, best->words->shape});
          besideHer = WordsPlace{best->words->rect.min - sized.min, best->words->scale, best->words->shape};
        }
      }
    }

    if (!words) continue;
    const Room room = WordsRoom(kept, screen);
    const WordsPlace there =
        besideHer ? *besideHer
                  : PlaceWords(box, shapes, aside, KeptClearByWords(kept, figureThere), room, figureThere, memo_->last);
    // Over a window whose texts and pictures leave her words no place but over her, she steps out of the way there
    // too: as she is only something they had better leave in sight, that place covers the least of all else.
    if (!besideHer && figureThere && frame && kept.window &&
        Meet(Placed(WordsAt(box, shapes, {0, 0}, room, {}, std::nullopt), there), *figureThere))
      stepOut();
    TakeTheShape(box, shapes, there.shape);
    if (there != WordsPlace{}) MoveForThisFrame(box, there.by, Vec3(there.scale));
    spoken = WordsDrawnRect(box);
    speaker = figureThere;
    // Words beside her point their tail at her. Words that speak alone point at nobody, and words that found room
    // only far from her would point at whatever lies between.
    if (figureThere && !FarFrom(*spoken, figureThere)) {
      TurnTheTailTowards(box, *figureThere);
    } else if (figureThere || steppedOut) {
      HideTheTail(box);
    }
  }
  // The hint to tap, at the foot of the screen, keeps clear of all that her words do, and of her words and of her,
  // and where it can of the way ahead, where it once hid the next pins in French; over a window, within its paper or
  // clear of it, where in French it once ran across its edge.
  if (hint->ActiveInHierarchy()) {
    KeptClear byHint = KeptClearByWords(kept, speaker);
    if (spoken) byHint.must.push_back({*spoken, kControl});
    for (const auto& more : {kept.ahead, kept.pictures}) std::ranges::copy(more, std::back_inserter(byHint.should));
    const WordsPlace there = PlaceHint(hint, byHint, WordsRoom(kept, screen), memo_->hint);
    if (there != WordsPlace{}) MoveForThisFrame(hint, there.by, Vec3(there.scale));
  }
}

// Her words' tail points at her, on whichever side of them she stands: they may have found their place on the other
// side of her from the one that the template gives them, or above or below her, where it reaches down to her head or
// up to her feet from over her middle, as far as it keeps off their rounded corners.
void LessonStaging::TurnTheTailTowards(const Ref<SceneObject>& box, const Rect& her) {
  const Rect around = ScreenSpace::RectOf(box);
  const float middle = around.Center().x;
  const Side side = SideOf(WordsDrawnRect(box), her);
  const bool herLeft = her.Center().x < middle;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> tail = graphic->Owner();
    if (tail->name != kTail || !tail->ActiveInHierarchy()) continue;
    const Vec2 at = ScreenSpace::ToScreen(tail, tail->Position());
    if (side == Side::Above || side == Side::Below) {
      const float room = ScreenSpace::RectOf(tail).Height();
      float x =
          around.Width() > 2 * room ? std::clamp(her.Center().x, around.min.x + room, around.max.x - room) : middle;
      // Out of their top, beside the plate with her name, which would hide it.
      const Ref<SceneObject> plate = box->FindDescendant("NamePlate");
      if (const auto shown = plate && side == Side::Below ? ScreenSpace::VisibleRectOf(plate) : std::nullopt;
          shown && x > shown->min.x - room / 2 && x < shown->max.x + room / 2) {
        const float right = shown->max.x + room / 2, left = shown->min.x - room / 2;
        x = right <= around.max.x - room / 2 ? right : left;
      }
      const Vec2 to{x, side == Side::Above ? around.min.y : around.max.y};
      // Pointing down, or up.
      MoveForThisFrame(tail, to - at, Vec3(1), side == Side::Above ? 0.0f : 180.0f);
      continue;
    }
    if ((at.x < middle) == herLeft) continue;
    // Across the box, and turned over along its length, which its turn lays across the box.
    MoveForThisFrame(tail, {2 * (middle - at.x), 0}, {1, -1, 1});
  }
}

void LessonStaging::HideTheTail(const Ref<SceneObject>& box) {
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> tail = graphic->Owner();
    if (tail->name != kTail || !tail->ActiveSelf()) continue;
    tail->SetActive(false);
    moved_.push_back({tail, {}, Vec3(1), true, FromAnchors(tail), tail->LocalScale()});
  }
}

void LessonStaging::MoveForThisFrame(const Ref<SceneObject>& object, Vec2 onScreen, Vec3 scale,
                                     std::optional<float> turn) {
  const Ref<SceneObject> parent = object->Parent();
  const Vec2 from = ScreenSpace::ToLocal(parent, {0, 0}), to = ScreenSpace::ToLocal(parent, onScreen);
  const Vec3 by{to - from, 0};
  Moved move{object, by, scale, false, FromAnchors(object), object->LocalScale()};
  object->SetLocalPosition(object->LocalPosition() + by);
  object->SetLocalScale(object->LocalScale() * scale);
  if (turn) {
    move.rotation = object->LocalRotation();
    object->SetLocalEuler({0, 0, *turn});
    move.turned = object->LocalRotation();
  }
  moved_.push_back(move);
}
