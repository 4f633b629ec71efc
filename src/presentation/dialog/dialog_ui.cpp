#include "presentation/dialog/dialog_ui.h"

#include <algorithm>
#include <ranges>
#include <tuple>
#include <utility>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/window_limits.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/util/dialog_position.h"
#include "framework/util/ui_extensions.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/figure_portrait.h"
#include "ui/widgets/lesson_subject.h"

REGISTER_CLASS(DialogTypeObject, Component);
REGISTER_CLASS(DialogUI, Component);

namespace {

constexpr float kHintDelay = 2;
constexpr const char* kFigurePrefix = "figure_";

}  // namespace

void DialogUIPositionData::ToggleTextbox(bool isActive) const { parent->SetActive(isActive); }

void DialogUIPositionData::ToggleCharacter(bool isActive) const {
  const bool figureShows = figure && figure->IsShowing();
  if (figure) figure->Owner()->SetActive(isActive && figureShows);
  // A line without a speaker must not show an empty picture.
  if (image) image->SetActive(isActive && image->sprite && !figureShows);
}

std::optional<Rect> DialogUIPositionData::PortraitOnScreen() const {
  if (figure && figure->Owner()->ActiveInHierarchy()) return figure->DrawnRect();
  return image ? ScreenSpace::VisibleRectOf(image->Owner()) : std::nullopt;
}

Ref<SceneObject> DialogUIPositionData::FigureFrame() const {
  return figure && figure->IsShowing() ? figure->Owner()->Parent() : nullptr;
}

Ref<SceneObject> DialogUIPositionData::PortraitHolder() const {
  if (const Ref<SceneObject> frame = FigureFrame()) return frame;
  return image ? image->Owner() : nullptr;
}

void DialogUIPositionData::UpdateSprite(const std::string& spriteKey) const {
  if (!image || spriteKey.empty()) return;
  const std::string figureName = kFigurePrefix + spriteKey;
  const bool hasFigure = FigurePortrait::Exists(figureName);
  if (figure) figure->Show(hasFigure ? figureName : "");
  if (hasFigure) return;
  const Ref<Sprite> sprite =
      G::levelDataStorage->isTLSSaga ? G::asset->GetWorldSprite(spriteKey) : G::asset->GetSprite(spriteKey);
  if (sprite) image->sprite = sprite;
}

// A name written as "@Key" is a copy text, so that a speaker is called as the player's language calls her.
void DialogUIPositionData::SetHeading(const std::string& name) const {
  if (name.starts_with('@')) {
    heading->SetCopyKey(name.substr(1));
  } else {
    heading->SetText(name);
  }
  headingContainer->SetActive(!name.empty());
}

void DialogUIPositionData::SetText(const std::string& line) const { text->SetText(line); }

void DialogUIPositionData::SetDialogType(DialogType dialogType) const {
  for (const auto& look : dialogTypeObjects) look->SetActive(look->dialogType == dialogType);
}

void DialogUIPositionData::SetOutlineColor(Color color) const {
  for (const auto& outline : outlineImages) outline->color = color;
}

void DialogUIPositionData::SetOutlineColorOf(const IDialogItem& line) const {
  line.ApplyOutlineColor() ? SetOutlineColor(line.OutlineColor()) : SetOutlineColorDefault();
}

void DialogUIPositionData::SetColor(Color color) const {
  if (image) image->color = color;
  if (figure) figure->SetTint(color);
}

void DialogUIPositionData::SetScale(float scale) const {
  if (image) image->Owner()->SetLocalScale({isFlipped ? -scale : scale, scale, scale});
  // A figure turns to face the box by its own pose, and is never mirrored.
  if (figure) figure->Owner()->SetLocalScale(Vec3(scale));
}

void DialogUI::OnCreated() {
  wordsMemo_ = std::make_shared<WordsMemo>();
  txtSkip->SetCopyKey("HUD_Gameplay_Skip");
  txtTapToContinue->SetCopyKey("HUD_Gameplay_TapToContinue");
  skipButton->onClick.Add(this, [this] { SkipButtonClicked(); });
}

void DialogUI::OnUpdate() {
  Owner()->SetAsLastSibling();
  KeepClearOfWhatTheLessonPointsAt();
}

namespace {

constexpr float kGap = 24;  // between a lesson's speaker or her words and what they keep clear of, in screen pixels
// The least of that gap, where the room is too short for a whole one.
constexpr float kLeastGap = 12;
// How far, in screen pixels, her words may drift with her swaying figure before their place is sought anew.
constexpr float kDrift = 2;
// How near, in an object's own units, a place or a size read back is to the one set, for it to be that one.
constexpr float kSamePlace = 0.01f;
// The sizes that a speaker's figure may be drawn at where her own would cover what she keeps clear of: no smaller than
// reads as her, rather than as a doll standing on the window.
constexpr float kFigureScales[] = {1, 0.85f, 0.7f};

// Whether the lobby stands in front, with no window over it: its controls are then in sight, and a lesson's speaker and
// words keep clear of them.
bool LobbyInFront() { return G::lobbyUI && G::popupHandler && !G::popupHandler->HasAnyOpenPopups(); }

std::vector<Rect> VisibleRectsOf(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<Rect> rects;
  for (const Ref<SceneObject>& object : objects) {
    if (const auto shown = object && object->IsAlive() ? ScreenSpace::VisibleRectOf(object) : std::nullopt)
      rects.push_back(*shown);
  }
  return rects;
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
struct KeptClear {
  struct Must {
    Rect rect;
    int weight;
    bool operator==(const Must&) const = default;
  };
  std::vector<Must> must;
  std::vector<Rect> should;
  // What her figure may stand over sooner than over the rest, where the lobby leaves her no room at a size that reads
  // as her: the pins of the levels won, which stay in reach behind her.
  std::vector<Rect> spare;
  std::vector<Rect> controls;
  // What her words had better leave readable: the words of a window in front, or the map's marks that take a tap.
  std::vector<Rect> read;
  // The way ahead on the map, the pins of the levels to come and the gifts over them.
  std::vector<Rect> ahead;
  // The pictures of a window in front, as the stars of the level before it, which the hint to tap keeps off.
  std::vector<Rect> pictures;
  // The window in front's paper, within which her words stand.
  std::optional<Rect> window;
  bool operator==(const KeptClear&) const = default;
};

constexpr int kTarget = 8, kSubject = 6, kPlay = 4, kFoot = 2, kControl = 2, kChest = 1, kAhead = 1, kTitle = 1;

// The window in front, as a level's before it: its buttons, as its Play, which the player taps once she has spoken, and
// its words, as the stars she may be telling of. Her words leave the buttons in sight as they do the lobby's controls,
// and the window's words readable where they can. A catcher that spans the window's backdrop is no button.
std::pair<std::vector<Rect>, std::vector<Rect>> FrontWindowsButtonsAndWords() {
  if (!G::popupHandler || G::popupHandler->OpenPopups().empty()) return {};
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  if (!front || !front->IsAlive()) return {};
  std::vector<Ref<SceneObject>> buttons, words;
  for (const Ref<Button>& button : front->Owner()->GetComponentsInChildren<Button>())
    buttons.push_back(button->Owner());
  for (const Ref<Text>& text : front->Owner()->GetComponentsInChildren<Text>()) words.push_back(text->Owner());
  std::vector<Rect> controls;
  for (const Rect& rect : VisibleRectsOf(buttons)) {
    if (rect.Width() < Screen::Width() / 2.0f && rect.Height() < Screen::Height() / 2.0f) controls.push_back(rect);
  }
  return {controls, VisibleRectsOf(words)};
}

// The window in front, if any.
Ref<UIPopup> FrontWindow() {
  if (!G::popupHandler || G::popupHandler->OpenPopups().empty()) return nullptr;
  const Ref<UIPopup>& front = G::popupHandler->OpenPopups().back();
  return front && front->IsAlive() ? front : nullptr;
}

// What the screen shows that its lessons speak of: in the window in front, as the stars of the level before it, or,
// with none, on the screen behind, as the event spa's house on its map.
std::vector<Ref<SceneObject>> SubjectsInSight() {
  const Ref<UIPopup> front = FrontWindow();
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

// The window in front's title, which tells what window it is: the kit's header, or the ribbon that holds the title of
// a window of its own look, as the level's number over the window before it.
Ref<SceneObject> FrontWindowsTitle() {
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return nullptr;
  if (const Ref<SceneObject> header = front->Owner()->FindDescendant("Header")) return header;
  const Ref<SceneObject> title = front->Owner()->FindDescendant("titleText");
  if (!title) return nullptr;
  const Ref<SceneObject> holder = title->Parent();
  return holder && holder->GetComponent<Image>() ? holder : title;
}

// The window in front's paper on the screen: the kit's frame, or, for a window of its own look, its largest picture
// short of the dim that spans the screen behind it, as the card of the window before a level.
std::optional<Rect> FrontWindowsPaper() {
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return std::nullopt;
  if (const Ref<SceneObject> frame = front->Owner()->FindDescendant("Frame"); frame && frame->ActiveInHierarchy())
    return ScreenSpace::VisibleRectOf(frame);
  const Vec2 screen = Screen::Size();
  std::optional<Rect> paper;
  for (const Ref<Image>& image : front->Owner()->GetComponentsInChildren<Image>()) {
    if (image->sprite && (image->sprite->name == "kit_glow" || image->sprite->name == "kit_rays")) continue;
    const auto shown = ScreenSpace::VisibleRectOf(image->Owner());
    if (!shown || (shown->Width() >= screen.x && shown->Height() >= screen.y)) continue;
    if (!paper || shown->Width() * shown->Height() > paper->Width() * paper->Height()) paper = shown;
  }
  return paper;
}

// The window in front's pictures that stand in it, as its stars and gifts: not those that span it, its frame and its
// panels' backs.
std::vector<Rect> FrontWindowsPictures() {
  const Ref<UIPopup> front = FrontWindow();
  if (!front) return {};
  std::vector<Ref<SceneObject>> pictures;
  for (const Ref<Image>& image : front->Owner()->GetComponentsInChildren<Image>()) pictures.push_back(image->Owner());
  std::vector<Rect> small;
  for (const Rect& rect : VisibleRectsOf(pictures)) {
    if (rect.Width() < Screen::Width() / 4.0f && rect.Height() < Screen::Height() / 4.0f) small.push_back(rect);
  }
  return small;
}

KeptClear WhatTheLessonKeepsClear() {
  KeptClear kept;
  const auto must = [&](const std::vector<Ref<SceneObject>>& objects, int weight) {
    for (const Rect& rect : VisibleRectsOf(objects)) kept.must.push_back({rect, weight});
  };
  must({G::dialogUiFactory ? G::dialogUiFactory->KeepClearOf : nullptr}, kTarget);
  must(SubjectsInSight(), kSubject);
  if (!LobbyInFront()) {
    // What the window shows that the line speaks of, as its stars, stays in sight as what she points at does, and
    // its title, over which her words once stood on the spa pass, where it can.
    must({FrontWindowsTitle()}, kTitle);
    std::tie(kept.controls, kept.read) = FrontWindowsButtonsAndWords();
    kept.pictures = FrontWindowsPictures();
    // Her figure leaves the window's buttons in sight where it can, as her words must, and its words and pictures.
    kept.should = kept.controls;
    for (const auto& more : {kept.read, kept.pictures}) std::ranges::copy(more, std::back_inserter(kept.should));
    kept.window = FrontWindowsPaper();
    return kept;
  }
  must({G::lobbyUI->PlayButtonObject()}, kPlay);
  must(G::lobbyUI->FootControls(), kFoot);
  if (G::sagaMapWindow) {
    must(G::sagaMapWindow->LevelToPlayMarks(), kPlay);
    must(G::sagaMapWindow->ChestMarks(), kChest);
  }
  kept.controls = G::lobbyUI->ControlsInSight();
  if (G::sagaMapWindow) kept.read = VisibleRectsOf(G::sagaMapWindow->TappableMarks());
  if (G::sagaMapWindow) kept.spare = VisibleRectsOf(G::sagaMapWindow->LevelsWonMarks());
  // The top row whole, as her head is not to stand between its counters; and each control with its caption, and
  // what else of the map takes a tap.
  kept.should = VisibleRectsOf(G::lobbyUI->TopRowParts());
  std::ranges::copy(kept.controls, std::back_inserter(kept.should));
  std::ranges::copy_if(kept.read, std::back_inserter(kept.should),
                       [&](const Rect& mark) { return std::ranges::find(kept.spare, mark) == kept.spare.end(); });
  // Nor do she and her words stand on the way ahead, the pins of the levels to come and the gifts over them, where
  // her words once stood over the next pins as she told of the upgrades.
  if (G::sagaMapWindow) kept.ahead = VisibleRectsOf(G::sagaMapWindow->MarksAhead());
  for (const Rect& rect : kept.ahead) kept.must.push_back({rect, kAhead});
  return kept;
}

// What her words keep clear of: all that her figure does, and the lobby's controls as firmly as its foot's, and her
// figure where she stands.
KeptClear KeptClearByWords(const KeptClear& kept, const std::optional<Rect>& figure) {
  KeptClear byWords{kept.must, kept.read};
  std::ranges::copy(kept.pictures, std::back_inserter(byWords.should));
  for (const Rect& control : kept.controls) byWords.must.push_back({control, kControl});
  if (figure) byWords.should.push_back(*figure);
  return byWords;
}

// Rectangles that touch meet too: a rounding of where either is drawn lays one over the other's edge.
bool Meet(const Rect& a, const Rect& b) {
  constexpr float kTouch = 1;
  return a.min.x < b.max.x + kTouch && b.min.x < a.max.x + kTouch && a.min.y < b.max.y + kTouch &&
         b.min.y < a.max.y + kTouch;
}

Rect Shifted(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

// How much a rectangle on the screen covers: less of what must stay in sight is better, then fewer of the rest, and
// last fewer of what may be spared.
struct Covered {
  int must = 0, should = 0, spare = 0;
  auto operator<=>(const Covered&) const = default;
};

Covered CoveredBy(const Rect& rect, const KeptClear& kept) {
  Covered covered;
  for (const auto& must : kept.must) covered.must += Meet(rect, must.rect) ? must.weight : 0;
  const auto count = [&](const std::vector<Rect>& rects) {
    return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& other) { return Meet(rect, other); }));
  };
  covered.should = count(kept.should);
  covered.spare = count(kept.spare);
  return covered;
}

// The steps that would take a rectangle a gap past each of the others: across (x) to either side of each, or upwards
// (y) past it: none at all, and each that moves it that way.
std::vector<float> StepsPast(const Rect& rect, const KeptClear& kept, int axis) {
  std::vector<float> steps{0};
  // And up onto the screen, for a figure whose legs reach below its foot, by a little more, as her figure sways.
  constexpr float kAboveTheFoot = 4;
  if (rect.min[axis] < 0) steps.push_back(kAboveTheFoot - rect.min[axis]);
  const auto past = [&](const Rect& other) {
    const float step = other.max[axis] + kGap - rect.min[axis];
    if (step > 0) steps.push_back(step);
    // A speaker who stands at the right steps leftwards past what she would cover.
    const float back = other.min[axis] - kGap - rect.max[axis];
    if (axis == 0 && back < 0) steps.push_back(back);
  };
  for (const auto& must : kept.must) past(must.rect);
  std::ranges::for_each(kept.should, past);
  std::ranges::for_each(kept.spare, past);
  return steps;
}

// A rise a gap past something, or, where the room above it is too short for the gap, just past it.
struct Rise {
  float lift;
  Covered covered;
  Rect rect;
};

Rise RiseBy(const Rect& rect, float lift, const KeptClear& kept) {
  const Rect there = Shifted(rect, {0, lift});
  Rise rise{lift, CoveredBy(there, kept), there};
  if (lift <= 0) return rise;
  const float closer = std::max(lift - (kGap - kLeastGap), 0.0f);
  const Rect nearer = Shifted(rect, {0, closer});
  if (const Covered covered = CoveredBy(nearer, kept); covered < rise.covered) rise = {closer, covered, nearer};
  return rise;
}

bool WholeOn(const Rect& rect, const Rect& room) {
  return rect.min.x >= room.min.x && rect.min.y >= room.min.y && rect.max.x <= room.max.x && rect.max.y <= room.max.y;
}

bool WholeOn(const Rect& rect, Vec2 screen) { return WholeOn(rect, Rect{{0, 0}, screen}); }

// Where her words may stand: whole on the screen and, where the lesson is told over a window, either within its paper
// or clear of it on the screen around it, never across its edge, past which they once ran on the spa pass.
struct Room {
  Rect screen;
  std::optional<Rect> paper;
  bool operator==(const Room&) const = default;
};

Room WordsRoom(const KeptClear& kept, Vec2 screen) { return {{{0, 0}, screen}, kept.window}; }

bool Fits(const Rect& rect, const Room& room) {
  return WholeOn(rect, room.screen) && (!room.paper || WholeOn(rect, *room.paper) || !Meet(rect, *room.paper));
}

// Where an object stands from its anchors, which the screen's size does not move, as it moves its place in its parent.
Vec3 FromAnchors(const Ref<SceneObject>& object) { return {object->AnchoredPosition(), object->LocalPosition().z}; }

// Whether each corner of the one stands within that many pixels of the other's.
bool Within(const Rect& a, const Rect& b, float pixels) {
  return glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2(pixels))) &&
         glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2(pixels)));
}

// Whether two lists of what is kept clear hold the same, each where it was within that many pixels: a search over the
// one finds about what it finds over the other.
bool NearlySame(const KeptClear& a, const KeptClear& b, float pixels) {
  const auto near = [pixels](const Rect& x, const Rect& y) { return Within(x, y, pixels); };
  const auto all = [&](const std::vector<Rect>& x, const std::vector<Rect>& y) {
    return std::ranges::equal(x, y, near);
  };
  return std::ranges::equal(
             a.must, b.must,
             [&](const auto& x, const auto& y) { return x.weight == y.weight && near(x.rect, y.rect); }) &&
         all(a.should, b.should) && all(a.spare, b.spare) && all(a.controls, b.controls) && all(a.read, b.read);
}

// How far, in screen pixels, what is kept clear and her swaying figure may move from where they stood when a place was
// sought, before it is sought anew: the place found covers no more than it did, or it is sought anew at once.
constexpr float kSway = 12;

struct WordsPlace {
  Vec2 by{0};  // on the screen, from where they stand beside her
  float scale = 1;
  bool operator==(const WordsPlace&) const = default;
};

struct WordsQuestion {
  Rect words;
  Vec2 pivot;  // about which they are drawn smaller
  float leastScale;
  Room room;  // where they may stand
  KeptClear kept;
  std::optional<Rect> speaker;  // where she stands, whom they had better stay beside
  bool operator==(const WordsQuestion&) const = default;
};

// How far from her, in her own widths, her words may stand and still be hers: their tail reaches across.
constexpr float kNearWidths = 0.75f;

// Whether words there stand too far from her for their tail to point at her: beside her, no further than that, and
// level with her.
bool FarFrom(const Rect& words, const std::optional<Rect>& speaker) {
  if (!speaker) return false;
  const float gap = std::max(speaker->min.x - words.max.x, words.min.x - speaker->max.x);
  const float middle = words.Center().y;
  return gap > speaker->Width() * kNearWidths || middle < speaker->min.y || middle > speaker->max.y;
}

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

// The sizes that the words may be drawn at, largest first.
std::vector<float> WordsScales(float least) {
  std::vector<float> scales;
  for (float scale = 1; scale > least; scale -= 0.1f) scales.push_back(scale);
  scales.push_back(least);
  return scales;
}

// The steps along one axis that would take a rectangle a gap, or the least gap, past one side of each of the others,
// or to an edge of the screen or, over a window, just within its paper's edge or a gap past it: none at all, and each
// of those.
std::vector<float> StepsAlong(const Rect& rect, const KeptClear& kept, int axis, const Room& room) {
  std::vector<float> steps{0, room.screen.min[axis] + kLeastGap - rect.min[axis],
                           room.screen.max[axis] - kLeastGap - rect.max[axis]};
  if (const auto& paper = room.paper) {
    for (const float step :
         {paper->min[axis] + kLeastGap - rect.min[axis], paper->max[axis] - kLeastGap - rect.max[axis],
          paper->min[axis] - kGap - rect.max[axis], paper->max[axis] + kGap - rect.min[axis]})
      steps.push_back(step);
  }
  const auto around = [&](const Rect& other) {
    for (const float gap : {kGap, kLeastGap}) {
      steps.push_back(other.max[axis] + gap - rect.min[axis]);
      steps.push_back(other.min[axis] - gap - rect.max[axis]);
    }
  };
  for (const auto& must : kept.must) around(must.rect);
  std::ranges::for_each(kept.should, around);
  std::ranges::sort(steps);
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
  return steps;
}

// Whether a rectangle stands less than a gap from any of what is kept clear.
bool Tight(const Rect& rect, const KeptClear& kept) {
  const Rect near{rect.min - Vec2(kGap - 1), rect.max + Vec2(kGap - 1)};
  return std::ranges::any_of(kept.must, [&](const auto& must) { return Meet(near, must.rect); }) ||
         std::ranges::any_of(kept.should, [&](const Rect& other) { return Meet(near, other); });
}

// Of what is kept clear, what stands within a gap of a column of the screen: all that a place in it may meet.
KeptClear Beside(const Rect& column, const KeptClear& kept) {
  const auto near = [&](const Rect& rect) {
    return rect.min.x < column.max.x + kGap && column.min.x - kGap < rect.max.x;
  };
  KeptClear beside;
  for (const auto& must : kept.must) {
    if (near(must.rect)) beside.must.push_back(must);
  }
  std::ranges::copy_if(kept.should, std::back_inserter(beside.should), near);
  std::ranges::copy_if(kept.spare, std::back_inserter(beside.spare), near);
  return beside;
}

// Where the words stand, drawn at a place's size about their pivot and moved by its step.
Rect Placed(const WordsQuestion& question, const WordsPlace& place) {
  const Vec2 pivot = question.pivot;
  const Rect sized{pivot + (question.words.min - pivot) * place.scale,
                   pivot + (question.words.max - pivot) * place.scale};
  return Shifted(sized, place.by);
}

WordsPlace SearchForWords(const WordsQuestion& question) {
  const KeptClear& kept = question.kept;
  if (Fits(question.words, question.room) && CoveredBy(question.words, kept) == Covered{} &&
      !FarFrom(question.words, question.speaker))
    return {};
  struct Candidate {
    Covered covered;
    bool far;
    float scale;
    bool tight;
    float distance;
    Vec2 by;
  };
  const auto better = [](const Candidate& a, const Candidate& b) {
    return std::tuple(a.covered, a.far, -a.scale, a.tight, a.distance) <
           std::tuple(b.covered, b.far, -b.scale, b.tight, b.distance);
  };
  std::optional<Candidate> best;
  for (const float scale : WordsScales(question.leastScale)) {
    // Nothing smaller can do better than a place at this size beside her that covers nothing.
    if (best && best->covered == Covered{} && !best->far) break;
    const Rect sized = Placed(question, {{0, 0}, scale});
    const std::vector<float> across = StepsAlong(sized, kept, 0, question.room);
    const std::vector<float> up = StepsAlong(sized, kept, 1, question.room);
    for (const float x : across) {
      const Rect column = Shifted(sized, {x, 0});
      if (column.min.x < question.room.screen.min.x || column.max.x > question.room.screen.max.x) continue;
      const KeptClear near = Beside(column, kept);
      for (const float y : up) {
        const Rect there = Shifted(column, {0, y});
        if (!Fits(there, question.room)) continue;
        const Covered covered = CoveredBy(there, near);
        if (best && best->covered < covered) continue;
        const Candidate candidate{
            covered, FarFrom(there, question.speaker), scale, Tight(there, near), std::abs(x) + std::abs(y), {x, y}};
        if (!best || better(candidate, *best)) best = candidate;
      }
    }
  }
  return best ? WordsPlace{best->by, best->scale} : WordsPlace{};
}

// Where her words stand beside her figure, found with it: how much they cover there, at what size, and where, also
// from what holds her figure, so that they stay with her while she sways.
struct WordsSpot {
  Covered covered;
  float scale = 1;
  bool snug = false;   // nearer to her than a gap, which her swaying may close
  bool tight = false;  // nearer than a gap to something else that they keep clear of
  float distance = 0;  // from where they would stand had they stepped with her
  Rect rect;
  Vec2 fromHolder{0};
};

// Where her figure may stand: moved aside and up from the template's place, and drawn at a size about her feet; and
// where her words stand beside her there, and how much both cover.
struct FigurePlace {
  Covered covered;
  float scale, aside, lift;
  Rect rect;
  std::optional<WordsSpot> words;
  Covered total;  // by her figure and her words together
};

struct FigureQuestion {
  Rect drawn;   // where the template stands her, on the screen
  Rect holder;  // what holds her figure, whose foot's middle she is drawn smaller about
  bool framed;  // whether she may be drawn smaller
  Vec2 screen;
  KeptClear kept;
  std::optional<WordsQuestion> words;  // her words, which stand beside her wherever she stands
};

// A rectangle of hers, drawn at a size about the middle of her holder's foot and moved by that much.
Rect Transformed(const FigureQuestion& question, const Rect& rect, float scale, Vec2 by) {
  const Vec2 pivot{question.holder.Center().x, question.holder.min.y};
  return Shifted({pivot + (rect.min - pivot) * scale, pivot + (rect.max - pivot) * scale}, by);
}

Rect FigureThere(const FigureQuestion& question, float scale, Vec2 by) {
  return Transformed(question, question.drawn, scale, by);
}

Covered operator+(const Covered& a, const Covered& b) {
  return {a.must + b.must, a.should + b.should, a.spare + b.spare};
}

// Her words at each of their sizes, largest first, with where their left and lower edges may stand: a gap or the
// least gap past each of what they keep clear of, or from the screen's edge. Worked out once for all her places.
struct WordsSizes {
  struct Size {
    float scale;
    Rect sized;
    std::vector<float> across, up;
  };
  std::vector<Size> sizes;
};

WordsSizes SizesOf(const WordsQuestion& question) {
  WordsSizes sizes;
  for (const float scale : WordsScales(question.leastScale)) {
    const Rect sized = Placed(question, {{0, 0}, scale});
    WordsSizes::Size size{scale, sized, {}, {}};
    for (const float step : StepsAlong(sized, question.kept, 0, question.room))
      size.across.push_back(sized.min.x + step);
    for (const float step : StepsAlong(sized, question.kept, 1, question.room)) size.up.push_back(sized.min.y + step);
    sizes.sizes.push_back(std::move(size));
  }
  return sizes;
}

// The place beside her figure, where it stands, that is best for her words: to her left or to her right, no nearer
// to her than the least gap and no further than their tail reaches, level with her, whole on the screen; covering
// least of what they keep clear of, at their own size where one is left, else as little smaller as leaves one; a gap
// from her and from the rest where they can; and of those the nearest to where they would stand had they stepped
// with her. None where no place beside her is whole on the screen.
std::optional<WordsSpot> WordsBesideHer(const WordsQuestion& question, const WordsSizes& sizes, const Rect& her,
                                        Vec2 stepped) {
  const KeptClear& kept = question.kept;
  const float reach = her.Width() * kNearWidths;
  std::optional<WordsSpot> best;
  const auto better = [](const WordsSpot& a, const WordsSpot& b) {
    return std::tuple(a.covered, -a.scale, a.snug, a.tight, a.distance) <
           std::tuple(b.covered, -b.scale, b.snug, b.tight, b.distance);
  };
  for (const WordsSizes::Size& at : sizes.sizes) {
    if (best && best->covered == Covered{}) break;
    const Rect& sized = at.sized;
    const Vec2 size = sized.max - sized.min;
    const Rect template_ = Shifted(sized, stepped);
    const auto gapTo = [&](float x) { return std::max(her.min.x - (x + size.x), x - her.max.x); };
    std::vector<float> across;  // where their left edge may stand
    for (const float gap : {kGap, kLeastGap, reach}) {
      across.push_back(her.min.x - gap - size.x);
      across.push_back(her.max.x + gap);
    }
    for (const float x : at.across) {
      if (const float gap = gapTo(x); gap >= kLeastGap && gap <= reach) across.push_back(x);
    }
    // Their middle within her height: from her feet to her head.
    const float lowest = her.min.y - size.y / 2 + 1, highest = her.max.y - size.y / 2 - 1;
    if (highest < lowest) return std::nullopt;
    std::vector<float> up{lowest, highest, std::clamp(template_.min.y, lowest, highest),
                          std::clamp(her.max.y - size.y, lowest, highest)};
    std::ranges::copy_if(at.up, std::back_inserter(up), [&](float y) { return y >= lowest && y <= highest; });
    for (const float x : across) {
      const float gap = gapTo(x);
      if (gap < kLeastGap || gap > reach) continue;
      const Rect column{{x, sized.min.y}, {x + size.x, sized.max.y}};
      if (column.min.x < question.room.screen.min.x || column.max.x > question.room.screen.max.x) continue;
      const KeptClear near = Beside(column, kept);
      for (const float y : up) {
        const Rect there{{x, y}, {x + size.x, y + size.y}};
        if (!Fits(there, question.room)) continue;
        const Covered covered = CoveredBy(there, near);
        if (best && best->covered < covered) continue;
        const Vec2 off = there.min - template_.min;
        const WordsSpot spot{covered, at.scale, gap < kGap, Tight(there, near), std::abs(off.x) + std::abs(off.y),
                             there,   {}};
        if (!best || better(spot, *best)) best = spot;
      }
    }
  }
  return best;
}

// Her words' spot beside her place, as it stands from what holds her figure there.
std::optional<WordsSpot> WordsThere(const FigureQuestion& question, const WordsSizes& sizes, const FigurePlace& place) {
  std::optional<WordsSpot> spot = WordsBesideHer(*question.words, sizes, place.rect, {place.aside, place.lift});
  if (spot)
    spot->fromHolder =
        spot->rect.min - Transformed(question, question.holder, place.scale, {place.aside, place.lift}).min;
  return spot;
}

// The steps across that would take her figure past what she keeps clear of, and those that would leave room beside
// her for her words, at their own size and at their least, between her and the edge of something they keep clear of
// or of the screen.
std::vector<float> StepsAcross(const FigureQuestion& question, const Rect& her) {
  std::vector<float> steps = StepsPast(her, question.kept, 0);
  if (!question.words) return steps;
  const WordsQuestion& words = *question.words;
  for (const float scale : {1.0f, words.leastScale}) {
    const float room = Placed(words, {{0, 0}, scale}).Width() + kGap;
    const auto clear = [&](float left, float right) {
      steps.push_back(left + room - her.min.x);   // her words to her left, past that
      steps.push_back(right - room - her.max.x);  // to her right, short of that
    };
    clear(words.room.screen.min.x + kLeastGap, words.room.screen.max.x - kLeastGap);
    if (const auto& paper = words.room.paper) clear(paper->min.x + kLeastGap, paper->max.x - kLeastGap);
    for (const auto& must : words.kept.must) clear(must.rect.max.x + kGap, must.rect.min.x - kGap);
    for (const Rect& other : words.kept.should) clear(other.max.x + kGap, other.min.x - kGap);
  }
  std::ranges::sort(steps);
  steps.erase(std::ranges::unique(steps).begin(), steps.end());
  return steps;
}

// Her figure's place, and her words' beside her where they have words to say. Of her own places, those that cover
// least come first, and then the larger, the nearer to the template's and the lower; her words beside each are
// looked for in that order, and the place where both together cover least is hers, the larger of her sizes and then
// of her words' first. Where her words find no place beside her that leaves what must be in sight, her figure's
// place is the one that covers least by itself, and her words look for theirs anywhere.
std::optional<FigurePlace> SearchForFigure(const FigureQuestion& question) {
  const KeptClear& kept = question.kept;
  const Vec2 screen = question.screen;
  const auto alone = [](const FigurePlace& a) { return std::tuple(a.covered, -a.scale, std::abs(a.aside), a.lift); };
  std::vector<FigurePlace> places;
  for (const float scale : kFigureScales) {
    // Only a figure is drawn smaller: a picture's size is the line's, which marks who speaks.
    if (scale != 1 && !question.framed) break;
    const Rect sized = FigureThere(question, scale, {0, 0});
    for (const float right : StepsAcross(question, sized)) {
      if (sized.max.x + right > screen.x || sized.min.x + right < 0) continue;
      const Rect beside = Shifted(sized, {right, 0});
      // All that a rise in this column may meet.
      const KeptClear near = Beside(beside, kept);
      for (const float step : StepsPast(beside, near, 1)) {
        const Rise rise = RiseBy(beside, step, near);
        if (rise.rect.max.y > screen.y || rise.rect.min.y < 0 || rise.rect.min.x < 0) continue;
        places.push_back({rise.covered, scale, right, rise.lift, rise.rect, std::nullopt, rise.covered});
      }
    }
  }
  if (places.empty()) return std::nullopt;
  std::ranges::sort(places, [&](const FigurePlace& a, const FigurePlace& b) { return alone(a) < alone(b); });
  if (!question.words) return places.front();
  const auto together = [](const FigurePlace& a) {
    return std::tuple(a.total, -a.scale, -a.words->scale, std::abs(a.aside), a.lift, a.words->snug, a.words->distance);
  };
  // Her words are looked for beside her best places at each of her sizes only, and beside one of places that stand
  // within a few pixels of each other, as the search beside each is long.
  constexpr int kPlacesTriedAtASize = 40;
  constexpr float kAlike = 6;
  const WordsSizes sizes = SizesOf(*question.words);
  std::vector<const FigurePlace*> tried;
  std::optional<FigurePlace> best;
  for (FigurePlace& place : places) {
    // Her words can only add to what she covers, and her smaller places come after her larger ones that cover alike.
    if (best && (best->total < place.covered ||
                 (best->total == place.covered && best->total == Covered{} && place.scale < best->scale)))
      break;
    const auto atHerSize = [&](const FigurePlace* other) { return other->scale == place.scale; };
    if (std::ranges::count_if(tried, atHerSize) >= kPlacesTriedAtASize) continue;
    if (std::ranges::any_of(tried, [&](const FigurePlace* other) {
          return atHerSize(other) && Within(other->rect, place.rect, kAlike);
        }))
      continue;
    tried.push_back(&place);
    place.words = WordsThere(question, sizes, place);
    if (!place.words) continue;
    place.total = place.covered + place.words->covered;
    if (!best || together(place) < together(*best)) best = place;
  }
  if (best && best->total.must == 0) return best;
  return places.front();
}

// The search is long, and her figure sways, the hand bobs over the pin to play and the map drifts from frame to frame:
// she stays where she was placed, and her words beside her, while all of that stands within a sway of where it stood
// when her place was found, her own place too, and that place covers no more than it did then.
std::optional<FigurePlace> PlaceFigure(const FigureQuestion& question,
                                       std::optional<std::pair<FigureQuestion, std::optional<FigurePlace>>>& memo) {
  const auto sameWords = [](const std::optional<WordsQuestion>& a, const std::optional<WordsQuestion>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return Within(a->words, b->words, kDrift) && Within({a->pivot, a->pivot}, {b->pivot, b->pivot}, kDrift) &&
           a->leastScale == b->leastScale;
  };
  if (memo && memo->first.framed == question.framed && memo->first.screen == question.screen &&
      Within(memo->first.holder, question.holder, kDrift) && Within(memo->first.drawn, question.drawn, kSway) &&
      NearlySame(memo->first.kept, question.kept, kSway) && sameWords(memo->first.words, question.words)) {
    std::optional<FigurePlace> place = memo->second;
    if (!place) return place;
    const Vec2 by{place->aside, place->lift};
    place->rect = FigureThere(question, place->scale, by);
    Covered now = CoveredBy(place->rect, question.kept);
    bool whole = WholeOn(place->rect, question.screen);
    if (place->words) {
      const Rect sized = Placed(*question.words, {{0, 0}, place->words->scale});
      const Vec2 at = Transformed(question, question.holder, place->scale, by).min + place->words->fromHolder;
      place->words->rect = Shifted(sized, at - sized.min);
      now = now + CoveredBy(place->words->rect, question.words->kept);
      whole = whole && Fits(place->words->rect, question.words->room) && !Meet(place->words->rect, place->rect) &&
              !FarFrom(place->words->rect, place->rect);
    }
    if (whole && now <= (place->words ? place->total : place->covered)) return place;
  }
  memo = {question, SearchForFigure(question)};
  return memo->second;
}

// Her words stand beside her where the template puts them unless they would cover what they keep clear of, or her
// steps aside took her away from them. Then they take the place that covers least, anywhere on the screen and whole
// on it: beside her where one is left, where their tail reaches her, even drawn smaller; at their own size where one
// is left, else as little smaller as leaves one, never so small that a letter is drawn below the least height of a
// text; a gap clear of all the rest where they can; and of those the nearest to where they stood. The search is long,
// and what it looks at stays the same from frame to frame while nothing moves, so its last answer is kept with its
// question.
WordsPlace PlaceWords(const Ref<SceneObject>& box, float aside, const KeptClear& kept, const Room& room,
                      const std::optional<Rect>& speaker, std::optional<std::pair<WordsQuestion, WordsPlace>>& memo) {
  const Vec2 beside{aside, 0};
  // They are drawn smaller about their own origin, where they are pinned.
  const Vec2 pivot = ScreenSpace::ToScreen(box, box->Position()) + beside;
  WordsQuestion question{Shifted(WordsDrawnRect(box), beside), pivot, LeastWordsScale(box), room, kept, speaker};
  // Where they stood they stay while all that the search looks at stands within a sway of where it stood when their
  // place was found and that place covers no more than it did then, or while it still covers nothing, as her figure
  // sways, the hand bobs over the pin to play and the map drifts: they neither jump about nor look for a place each
  // frame.
  const auto near = [](Vec2 a, Vec2 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec2(kDrift))); };
  const auto swayed = [](const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? Within(*a, *b, kSway) : a.has_value() == b.has_value();
  };
  const bool sameWords = memo && near(memo->first.words.min, question.words.min) &&
                         near(memo->first.words.max, question.words.max) && near(memo->first.pivot, question.pivot) &&
                         memo->first.leastScale == question.leastScale && memo->first.room == question.room;
  if (sameWords) {
    const WordsPlace& place = memo->second;
    const Rect there = Placed(question, place), was = Placed(memo->first, place);
    const auto now = std::pair(CoveredBy(there, kept), FarFrom(there, speaker));
    const bool noWorse = now <= std::pair(CoveredBy(was, memo->first.kept), FarFrom(was, memo->first.speaker));
    const bool templateFine =
        Fits(question.words, room) && CoveredBy(question.words, kept) == Covered{} && !FarFrom(question.words, speaker);
    const bool clear = now == std::pair(Covered{}, false);
    if ((noWorse && NearlySame(memo->first.kept, kept, kSway) && swayed(memo->first.speaker, speaker)) ||
        (clear && place != WordsPlace{} && !templateFine))
      return {beside + place.by, place.scale};
  }
  const WordsPlace place = SearchForWords(question);
  memo = {std::move(question), place};
  return {beside + place.by, place.scale};
}
}  // namespace

struct DialogUI::WordsMemo {
  std::optional<std::pair<WordsQuestion, WordsPlace>> last, hint;
  std::vector<std::optional<std::pair<FigureQuestion, std::optional<FigurePlace>>>> figures;  // one a place
};

// A lesson's speaker and her words stand where the template puts them unless they would cover what the lesson keeps
// clear of, or the screen's edge cuts her: in a level as in the lobby, her legs once ran below the screen's foot where
// the template stood her. Then her figure may step to either side, rise and be drawn smaller, down to a size that still
// reads as her, as little as leaves the most in sight and her whole on the screen, and her words step with her; only
// where her every place would hide what the lesson points at does her figure step out of the way and her words speak
// alone. Her words then take the place, anywhere on the screen and whole on it, and over a window within its paper or
// clear of it, that leaves the most in sight, also of her and of the lobby's controls, and turn their tail to her; the
// hint to tap, last, leaves all of that in sight. What is kept clear is looked at anew
// each frame, as the map scrolls and badges come and go.
void DialogUI::KeepClearOfWhatTheLessonPointsAt() {
  // Put back exactly where it was, unless something else placed it since: that place is then its own. Undone by
  // arithmetic, a place drifts by a rounding each frame, and what is worked out from it with it. A place read back
  // may differ from the one set by a rounding, which is still the one set.
  const auto same = [](Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(kSamePlace))); };
  const std::vector<Moved> moved = std::exchange(moved_, {});
  for (const Moved& back : std::views::reverse(moved)) {
    if (!back.object) continue;
    if (same(FromAnchors(back.object), back.position + back.by)) back.object->SetAnchoredPosition(Vec2(back.position));
    if (same(back.object->LocalScale(), back.size * back.scale)) back.object->SetLocalScale(back.size);
    if (back.hidden) back.object->SetActive(true);
  }
  const KeptClear kept = WhatTheLessonKeepsClear();
  const Vec2 screen = Screen::Size();
  std::optional<Rect> spoken, speaker;  // Where the words that show and their speaker stand now.

  wordsMemo_->figures.resize(dialogUIPositionDatas.size());
  for (size_t slotIndex = 0; slotIndex < dialogUIPositionDatas.size(); ++slotIndex) {
    const auto& slot = dialogUIPositionDatas[slotIndex];
    const Ref<SceneObject> box = slot.Box();
    // The box of the place without a speaker stands alone, beside no portrait.
    const Ref<SceneObject> place = box->Parent();
    const bool speakerless = !place || place == dialogContainerTransform;
    const std::optional<Rect> words = box->ActiveInHierarchy() ? ScreenSpace::VisibleRectOf(box) : std::nullopt;

    float aside = 0;
    std::optional<Rect> figureThere;
    std::optional<WordsPlace> besideHer;  // where her words stand, found with her own place
    bool steppedOut = false;
    const Ref<SceneObject> frame = slot.FigureFrame();
    const Ref<SceneObject> portrait = slot.PortraitHolder();
    const std::optional<Rect> drawn = portrait && !speakerless ? slot.PortraitOnScreen() : std::nullopt;
    if (drawn && drawn->Height() > 0) {
      std::optional<WordsQuestion> wordsQuestion;
      if (words) {
        const Vec2 pivot = ScreenSpace::ToScreen(box, box->Position());
        wordsQuestion = WordsQuestion{WordsDrawnRect(box),
                                      pivot,
                                      LeastWordsScale(box),
                                      WordsRoom(kept, screen),
                                      KeptClearByWords(kept, std::nullopt),
                                      std::nullopt};
      }
      const FigureQuestion question{*drawn, ScreenSpace::RectOf(portrait), bool(frame), screen, kept, wordsQuestion};
      const std::optional<FigurePlace> best = PlaceFigure(question, wordsMemo_->figures[slotIndex]);
      // She always shows beside her words, where she covers least; only where her every place would hide what the
      // lesson points at or the way into the level to play does she step out of the way.
      if (best && best->covered.must >= kPlay && frame) {
        frame->SetActive(false);
        moved_.push_back({frame, {}, Vec3(1), true, FromAnchors(frame), frame->LocalScale()});
        steppedOut = true;
      } else if (best) {
        MoveForThisFrame(portrait, {best->aside, best->lift}, Vec3(best->scale));
        aside = best->aside;
        figureThere = best->rect;
        if (best->words) {
          const Rect sized = Placed(*wordsQuestion, {{0, 0}, best->words->scale});
          besideHer = WordsPlace{best->words->rect.min - sized.min, best->words->scale};
        }
      }
    }

    if (!words) continue;
    const WordsPlace there = besideHer ? *besideHer
                                       : PlaceWords(box, aside, KeptClearByWords(kept, figureThere),
                                                    WordsRoom(kept, screen), figureThere, wordsMemo_->last);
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
  // and where it can of the way ahead, where it once hid the next pins in French.
  if (tapToContinue->ActiveInHierarchy()) {
    KeptClear byHint = KeptClearByWords(kept, speaker);
    if (spoken) byHint.must.push_back({*spoken, kControl});
    for (const auto& more : {kept.ahead, kept.pictures}) std::ranges::copy(more, std::back_inserter(byHint.should));
    const WordsPlace there =
        PlaceWords(tapToContinue, 0, byHint, Room{{{0, 0}, screen}}, std::nullopt, wordsMemo_->hint);
    if (there != WordsPlace{}) MoveForThisFrame(tapToContinue, there.by, Vec3(there.scale));
  }
}

// Her words' tail points at her, on whichever side of them she stands: they may have found their place on the other
// side of her from the one that the template gives them.
void DialogUI::TurnTheTailTowards(const Ref<SceneObject>& box, const Rect& her) {
  const float middle = ScreenSpace::RectOf(box).Center().x;
  const bool herLeft = her.Center().x < middle;
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> tail = graphic->Owner();
    if (tail->name != kTail || !tail->ActiveInHierarchy()) continue;
    const float at = ScreenSpace::ToScreen(tail, tail->Position()).x;
    if ((at < middle) == herLeft) continue;
    // Across the box, and turned over along its length, which its turn lays across the box.
    MoveForThisFrame(tail, {2 * (middle - at), 0}, {1, -1, 1});
  }
}

void DialogUI::HideTheTail(const Ref<SceneObject>& box) {
  for (const auto& graphic : box->GetComponentsInChildren<Graphic>()) {
    const Ref<SceneObject> tail = graphic->Owner();
    if (tail->name != kTail || !tail->ActiveSelf()) continue;
    tail->SetActive(false);
    moved_.push_back({tail, {}, Vec3(1), true, FromAnchors(tail), tail->LocalScale()});
  }
}

void DialogUI::MoveForThisFrame(const Ref<SceneObject>& object, Vec2 onScreen, Vec3 scale) {
  const Ref<SceneObject> parent = object->Parent();
  const Vec2 from = ScreenSpace::ToLocal(parent, {0, 0}), to = ScreenSpace::ToLocal(parent, onScreen);
  const Vec3 by{to - from, 0};
  moved_.push_back({object, by, scale, false, FromAnchors(object), object->LocalScale()});
  object->SetLocalPosition(object->LocalPosition() + by);
  object->SetLocalScale(object->LocalScale() * scale);
}

const DialogUIPositionData& DialogUI::SlotAt(DialogRelativePosition position) const {
  const auto slot = std::ranges::find(dialogUIPositionDatas, position, &DialogUIPositionData::Position);
  return slot != dialogUIPositionDatas.end() ? *slot : dialogUIPositionDatas.at(0);
}

void DialogUI::UpdateVisuals(DialogRelativePosition targetPosition, bool isSfx) {
  for (const auto& slot : dialogUIPositionDatas) {
    const bool isTarget = slot.Position() == targetPosition;
    const bool speaks = isTarget && !isSfx;
    slot.ToggleTextbox(isTarget);
    slot.SetColor(speaks ? Color{1, 1, 1, 1} : inactiveColor);
    slot.SetScale(speaks ? 1 : inactiveScale);
  }
  CancelTapToContinueSource();
  tapToContinueSource_ = {};
  Detach(WaitForTapToContinue(tapToContinueSource_.Token()));
}

void DialogUI::SetSkipButton(bool haveSkip) { skipButton->SetActive(haveSkip); }

void DialogUI::SetDarkBg(bool state) { darkBg->SetActive(state); }

void DialogUI::SetNoClick(bool state) {
  if (!state) return;
  SetDarkBg(false);
  SetDialogInfoOnly();
  dialogContainerTransform->SetLocalPosition(noTapToContinueTransform->LocalPosition());
}

void DialogUI::SetDialogInfoOnly() {
  tapArea->SetActive(false);
  SetSkipButton(false);
  ShowHint(false);
}

Task<> DialogUI::WaitForTapToContinue(CancellationToken token) {
  ShowHint(false);
  co_await Delay(kHintDelay, token);
  ShowHint(tapArea->ActiveSelf());  // A box that takes no taps must not ask for one.
}

void DialogUI::ShowHint(bool show) {
  tapToContinue->SetActive(show);
  tapToContinuePointer->SetActive(show);
}
