#include "ui/alerts/alert_ui.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/host/window_limits.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "ui/alerts/alert_view.h"
#include "ui/hub/front_window.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/figure_portrait.h"

namespace {

// Room for one alert line and its rim, in the layer's own units, and the space it keeps from a window beside it.
constexpr float kAlertHeight = 124;
constexpr float kGap = 14;
// The narrowest room beside a window that an alert stands in: about three words of a line.
constexpr float kLeastSideWidth = 480;
// An alert keeps this margin from the screen's side beside a window, and from its foot wherever it stands, past its
// rim, which stands this far out of it: a notice that filled its room to the gap ended some 6 pixels from the side of a
// 1218 x 562 screen, and the lowest of two beside the settings as far from its foot.
constexpr float kEdgeMargin = 40;
constexpr float kRim = 6;
// How far down the layer the lowest alert may reach.
constexpr float FootOf(float layerHeight) { return layerHeight - kEdgeMargin - kRim; }
// The kit's ribbons are drawn from these sprites, one for each of their styles.
constexpr std::string_view kRibbonSprite = "kit_ribbon_";
// A button at least this share of the screen's height is a tap on the dimmed screen, not one the player reads.
constexpr float kScreenSizedButton = 0.9f;
// A picture that spans more than this share of a window's paper both ways is its backdrop.
constexpr float kBackdropShare = 0.6f;
// The furthest below a window's title, in the layer's units, that a line of its words is the title's subtitle.
constexpr float kSubtitleReach = 124;
// How long a window that has opened stands at rest before the alerts take their place over it, in seconds: the spa pass
// lays out its rows in the frames after its opening ends. And the longest that a window's opening keeps the alerts
// where they stand: past it they are placed over it however it moves, as over one whose animation never ends.
constexpr double kSettling = 0.1;
constexpr double kLongestOpening = 1;
// How many frames after a change of what they are placed for the alerts look for their place again, as the window in
// front lays itself out again over the frames after it: a screen made smaller moves the settings' close button a frame
// after its paper, however far apart a slow device's frames are.
constexpr int kFramesOfSettling = 6;
// And how many frames apart the alerts at rest look whether the window has come to show more under them.
constexpr int kFramesBetweenLooks = 6;
// How wide the stack may be wrapped over a window that leaves it no room at its own width, against that width.
constexpr float kNarrower[] = {0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// And how wide each of them may stand in a row side by side, against the width of the one column.
constexpr float kSideBySide[] = {1.0f, 0.75f, 0.5f};
// And how narrow the column may be wrapped, last of all, to stand in the dim beside a window.
constexpr float kBesideAFullWindow[] = {0.45f, 0.4f, 0.35f};

bool IsRibbon(const Image& image) {
  return image.sprite && std::string_view(image.sprite->name).starts_with(kRibbonSprite);
}

}  // namespace

REGISTER_CLASS(AlertUi, Component);

void AlertUi::OnCreated() { aside = Owner()->Find("Aside"); }

Task<> AlertUi::CreateAlert(std::string text, AlertType type, float showTime, Speaks about) {
  const auto alert = Clone(type == AlertType::Error ? errorAlertObject : normalAlertObject, Owner());
  alert->GetComponent<AlertView>()->SetTitle(std::move(text));
  std::erase_if(told, [](const Ref<SceneObject>& earlier) { return !earlier; });
  told.push_back(alert);
  if (G::popupHandler && about == Speaks::OfWhatIsOnShow) {
    const auto& open = G::popupHandler->OpenPopups();
    raisedOverWindows.push_back({alert, open.empty() ? nullptr : open.back()});
  }
  co_await Delay(showTime);
  if (alert) Destroy(alert);
}

void AlertUi::RemoveAlert(const std::string& text) {
  for (const auto& alert : Owner()->GetComponentsInChildren<AlertView>()) {
    if (alert->Title() == text) Destroy(alert->Owner());
  }
}

// Looking for a place takes a few milliseconds over a window, and what it looks at mostly stands still while the window
// rests: laid out again in every frame, two notices over the spa pass took its median frame from 1.3 to 1.9 ms. A
// change is followed for a few frames, as the window in front lays itself out again in the frames after it. A window at
// rest may still change what it shows where the alerts stand, a button that appears, a row scrolled under them or a
// timer's longer text: the alerts look again once they cover more of it than they did where they were placed.
void AlertUi::OnUpdate() {
  WatchTheFrontWindow();
  DropAlertsOfClosedWindows();
  if (AlertsIn(Owner()).empty() && (!aside || AlertsIn(aside).empty())) return placedFor.reset();
  Clearance now = WhatItIsPlacedFor();
  if (now.waits) return;
  if (now != placedFor) {
    placedFor = std::move(now);
    framesSinceChange = 0;
  } else if (framesSinceChange >= kFramesOfSettling) {
    // What they cover is read first in the frame after they were last placed, laid out there, and then every few
    // frames: read in each, it took a fifth of the frame over the spa pass.
    const bool looks = !coveredAtRest || (framesSinceChange - kFramesOfSettling) % kFramesBetweenLooks == 0;
    ++framesSinceChange;
    if (!looks) return;
    const int covers = WhatItCovers().must;
    if (!coveredAtRest) coveredAtRest = covers;
    if (covers <= *coveredAtRest) return;
    framesSinceChange = 0;
  }
  ++framesSinceChange;
  coveredAtRest.reset();
  Place();
}

AlertUi::Clearance AlertUi::WhatItIsPlacedFor() const {
  Clearance clearance{ScreenSpace::RectOf(Owner()->Parent()).Size(),
                      frontWindow,
                      WaitsForTheFrontWindowToRest(),
                      FrontWindowsPaper(),
                      {}};
  for (const Ref<SceneObject>& stack : {Owner(), aside}) {
    if (stack) std::ranges::copy(AlertsIn(stack), std::back_inserter(clearance.alerts));
  }
  return clearance;
}

void AlertUi::Place() {
  ++placings;
  StandAtRest();
  KeepClearOfFrontWindowTitle();
  KeepTheStackOnScreen();
  KeepOffWhatItLeavesInSight();
}

// Where the template stands the alerts, at its width, laid out now so that their sizes are read as they stand there.
void AlertUi::StandAtRest() {
  const Ref<SceneObject> layer = Owner();
  GatherTheStack();
  if (!restingPosition) restingPosition = layer->AnchoredPosition();
  if (!restingWidth) restingWidth = layer->Size().x;
  layer->SetAnchoredPosition(*restingPosition);
  layer->SetLocalScale(Vec3(1));
  SetWidth(*restingWidth);
  SetWrap(0);
  Layout::Rebuild(layer);
}

// A window opening grows and slides in from frame to frame, and its texts and pictures with it, and it lays out what it
// shows once it has opened: placed over each of its frames, two notices told over the spa pass before its confirmation
// opened took turns at standing left and right of it a dozen times in a quarter of a second. The alerts hold where they
// stand from the frame a window comes to the front until it has come to rest, and then move once, to their place over
// it. The window in front is watched each frame, alerts or none, so that one told over a window long at rest takes its
// place at once.
void AlertUi::WatchTheFrontWindow() {
  const Ref<UIPopup> front = FrontWindow();
  const double now = Frame::RealTime();
  if (front != frontWindow) {
    frontWindow = front;
    frontSince = now;
    frontRestingSince.reset();
  }
  if (!front || front->isAnimating)
    frontRestingSince.reset();
  else if (!frontRestingSince)
    frontRestingSince = now;
}

bool AlertUi::WaitsForTheFrontWindowToRest() const {
  if (!frontWindow) return false;
  const double now = Frame::RealTime();
  if (now - frontSince >= kLongestOpening) return false;
  return !frontRestingSince || now - *frontRestingSince < kSettling;
}

// Each alert showing stands whole on the screen, however many stand together and however narrow their column: two long
// notices beside the settings once ran off the foot of the screen. Where the stack is taller than the room from its
// place to the foot of the screen it is drawn smaller, as far as its words stay readable; past that it rises towards
// the top of the screen, and only a stack taller than the screen itself is drawn smaller still.
void AlertUi::KeepTheStackOnScreen() {
  const Ref<SceneObject> layer = Owner();
  const Ref<SceneObject> parent = layer->Parent();
  // Beside a window the alerts may stand narrower, and so taller.
  Layout::Rebuild(layer);
  float scale = 1;
  const float height = layer->Size().y;
  if (parent && parent->Size().y > 0 && height > 0) {
    const float top = -layer->AnchoredPosition().y;
    const float foot = FootOf(parent->Size().y);
    if (top < kGap || top + height > foot) {
      float at = std::max(top, kGap);
      scale = std::min(1.0f, (foot - at) / height);
      if (const float least = LeastReadableScale(); scale < least) {
        at = std::max(kGap, foot - height * least);
        scale = std::min(least, (foot - at) / height);
      }
      layer->SetAnchoredPosition({layer->AnchoredPosition().x, -at});
    }
  }
  if (layer->LocalScale().x != scale) layer->SetLocalScale(Vec3(scale, scale, 1));
}

// Over a window the alerts leave in sight all that it shows, its texts and pictures, as a lesson's words do, its title,
// ribbons and buttons too, wherever the places above leave any of them under the alerts: "Your purchase is waiting
// for approval" once stood over two of the spa pass's three benefits and its picture, and a parent's decline over the
// title of a level's intro. The stack then takes the place that covers least, whole on the screen within its margins,
// within the window's paper or clear of it, at its own size and width where one is left, else wrapped narrower and
// drawn smaller, never below the least readable size, and of those the nearest to where the rules above stood it.
void AlertUi::KeepOffWhatItLeavesInSight() {
  using namespace LessonPlacement;
  const Ref<SceneObject> layer = Owner();
  const Ref<SceneObject> parent = layer->Parent();
  if (!parent || parent->Size().y <= 0 || AlertsIn(layer).empty()) return;
  const std::optional<KeptClear> leftInSight = WhatItMustLeaveInSight();
  if (!leftInSight) return;
  const KeptClear& kept = *leftInSight;
  const Rect screen = ScreenSpace::RectOf(parent);
  const float pixelsPerUnit = screen.Height() / parent->Size().y;
  const float margin = kEdgeMargin * pixelsPerUnit;
  const Room room{
      {{screen.min.x + margin, screen.min.y + margin}, {screen.max.x - margin, screen.max.y - kGap * pixelsPerUnit}},
      FrontWindowsPaper()};
  const Vec2 position = layer->AnchoredPosition();
  const float scale = layer->LocalScale().x;
  if (PlaceTheStack(room, kept).must == 0 || AlertsIn(layer).size() < 2) return;
  PartTheStack(room, kept, position, scale);
}

// Where the stack finds no place that leaves all in sight, the last alerts stand apart, as few as leave it one, each
// part where it covers nothing: three over the smallest screen's chained offer, its cards filling its paper, covered
// its title in English, where two stand side by side over it and the third beside its timer.
void AlertUi::PartTheStack(const LessonPlacement::Room& room, const LessonPlacement::KeptClear& kept, Vec2 position,
                           float scale) {
  using namespace LessonPlacement;
  const Ref<SceneObject> layer = Owner();
  while (aside && AlertsIn(layer).size() > 1) {
    const Ref<SceneObject> last = AlertsIn(layer).back();
    last->SetParent(aside, false);
    last->SetAsFirstSibling();
    layer->SetAnchoredPosition(position);
    layer->SetLocalScale(Vec3(scale, scale, 1));
    SetWidth(*restingWidth);
    SetWrap(0);
    if (PlaceTheStack(room, kept).must > 0) continue;
    Layout::Rebuild(layer);
    const std::optional<Rect> stack = StackOnScreen(layer), apartStack = StackOnScreen(aside);
    if (!stack || !apartStack) break;
    KeptClear clear = kept;
    clear.must.push_back({*stack, kShown});
    const float drawn = layer->LocalScale().x;
    WordsQuestion question{*apartStack, ScreenSpace::ToScreen(aside, aside->Position()),
                           std::min(1.0f, LeastReadableScale() / drawn), room, clear};
    const WordsPlace place = SearchForWords(question);
    if (CoveredBy(Placed(question, place), clear).must > 0) continue;
    const float pixelsPerUnit = ScreenSpace::RectOf(layer->Parent()).Height() / layer->Parent()->Size().y;
    aside->SetAnchoredPosition(aside->AnchoredPosition() + place.by / (pixelsPerUnit * drawn));
    aside->SetLocalScale(Vec3(place.scale, place.scale, 1));
    return;
  }
  // No parting leaves all in sight: the stack stands whole where it covers least.
  GatherTheStack();
  layer->SetAnchoredPosition(position);
  layer->SetLocalScale(Vec3(scale, scale, 1));
  SetWidth(*restingWidth);
  SetWrap(0);
  PlaceTheStack(room, kept);
}

// The stack, as it stands after the rules above, takes the place that covers least: what it covers there.
LessonPlacement::Covered AlertUi::PlaceTheStack(const LessonPlacement::Room& room,
                                                const LessonPlacement::KeptClear& kept) {
  using namespace LessonPlacement;
  const Ref<SceneObject> layer = Owner();
  Layout::Rebuild(layer);
  const std::optional<Rect> stack = StackOnScreen(layer);
  if (!stack) return {};
  if (Fits(*stack, room) && CoveredBy(*stack, kept) == Covered{}) {
    placeOverWindow.reset();
    return {};
  }
  const Rect screen = ScreenSpace::RectOf(layer->Parent());
  const float pixelsPerUnit = screen.Height() / layer->Parent()->Size().y;
  // The stack's pivot, about which it is drawn smaller, stays where it is as it is wrapped narrower.
  const Vec2 pivot = ScreenSpace::ToScreen(layer, layer->Position());
  const float width = layer->Size().x, scale = layer->LocalScale().x;
  const std::vector<Ref<SceneObject>> alerts = AlertsIn(layer);
  std::string texts;
  for (const Ref<SceneObject>& alert : alerts) texts += alert->GetComponent<AlertView>()->Title() + '\n';
  if (shapes.texts != texts || shapes.screen != screen.Size() || shapes.width != width || shapes.scale != scale) {
    shapes = {texts, screen.Size(), width, scale, {}};
    const auto measure = [&](float shapeWidth, float wrap) {
      SetWidth(shapeWidth);
      SetWrap(wrap);
      Layout::Rebuild(layer);
      if (const auto shape = StackOnScreen(layer)) shapes.tried.push_back({shapeWidth, wrap, Shifted(*shape, -pivot)});
    };
    for (const float narrower : kNarrower) measure(width * narrower, 0);
    // Several alerts may also stand side by side, each in a column of its own, where no room is as tall as all of
    // them one under the other: three told at once over the smallest screen's shop stood over the piggy bank's button
    // wherever they stood in one column, and fit in a row under its cards.
    if (alerts.size() > 1) {
      for (const float narrower : kSideBySide) {
        const float each = width * narrower;
        SetWidth(each);
        Layout::Rebuild(layer);
        float tallest = 0;
        for (const Ref<SceneObject>& alert : alerts) tallest = std::max(tallest, alert->Size().y);
        measure(each, tallest + kGap / 2);
      }
    }
    // Last, a column narrow enough to stand beside a window whose cards fill its paper, drawn as small as reads: three
    // told at once over the smallest screen's manager bundle covered its title wherever they stood.
    for (const float narrower : kBesideAFullWindow) measure(width * narrower, 0);
    SetWidth(width);
    SetWrap(0);
    Layout::Rebuild(layer);
  }
  WordsQuestion question{*stack, pivot, std::min(1.0f, LeastReadableScale() / scale), room, kept};
  for (const Shape& shape : shapes.tried) question.narrower.push_back(Shifted(shape.fromPivot, pivot));
  const WordsPlace place = PlaceWords(question, placeOverWindow);
  if (place.shape > 0) {
    const Shape& shape = shapes.tried.at(place.shape - 1);
    SetWidth(shape.width);
    SetWrap(shape.wrap);
  }
  layer->SetAnchoredPosition(layer->AnchoredPosition() + place.by / pixelsPerUnit);
  if (place.scale != 1) layer->SetLocalScale(Vec3(scale * place.scale, scale * place.scale, 1));
  return CoveredBy(Placed(question, place), kept);
}

// The alerts that stand apart join the stack again, in the order they were told: put back after one told since they
// parted, the third of three would stand apart again, where the fourth is the last.
void AlertUi::GatherTheStack() {
  if (!aside) return;
  if (const std::vector<Ref<SceneObject>> apart = AlertsIn(aside); !apart.empty()) {
    for (const Ref<SceneObject>& alert : apart) alert->SetParent(Owner(), false);
    for (const Ref<SceneObject>& alert : told) {
      if (alert && alert->Parent() == Owner()) alert->SetAsLastSibling();
    }
  }
  aside->SetAnchoredPosition(Vec2(0));
  aside->SetLocalScale(Vec3(1));
}

std::vector<Ref<SceneObject>> AlertUi::AlertsIn(const Ref<SceneObject>& stack) {
  std::vector<Ref<SceneObject>> alerts;
  for (const Ref<SceneObject>& alert : stack->Children()) {
    if (alert->IsAlive() && alert->ActiveSelf() && alert->GetComponent<AlertView>()) alerts.push_back(alert);
  }
  return alerts;
}

std::optional<Rect> AlertUi::StackOnScreen(const Ref<SceneObject>& stack) {
  std::optional<Rect> around;
  for (const Ref<SceneObject>& alert : AlertsIn(stack)) {
    if (!alert->ActiveInHierarchy()) continue;
    const Ref<SceneObject> rim = alert->FindDescendant("Rim");
    Rect rect = ScreenSpace::RectOf(rim ? rim : alert);
    // It pops in from smaller about its pivot.
    if (const float pop = alert->LocalScale().x; pop > 0 && pop != 1) {
      const Vec2 pivot = ScreenSpace::ToScreen(alert, alert->Position());
      rect = {pivot + (rect.min - pivot) / pop, pivot + (rect.max - pivot) / pop};
    }
    around = around ? Rect{glm::min(around->min, rect.min), glm::max(around->max, rect.max)} : rect;
  }
  return around;
}

// Over the window in front, all that it shows; over the lobby, its controls; over anything else, nothing.
std::optional<LessonPlacement::KeptClear> AlertUi::WhatItMustLeaveInSight() const {
  if (const Ref<UIPopup> front = FrontWindow()) return WhatItLeavesInSight(front->Owner(), FrontWindowsPaper());
  if (G::lobbyUI && G::lobbyUI->Owner()->ActiveInHierarchy()) return WhatTheLobbyLeavesInSight();
  return std::nullopt;
}

// What the alerts cover, both parts of the stack, as they stand now.
LessonPlacement::Covered AlertUi::WhatItCovers() const {
  const std::optional<LessonPlacement::KeptClear> kept = WhatItMustLeaveInSight();
  LessonPlacement::Covered covered;
  if (!kept) return covered;
  for (const Ref<SceneObject>& stack : {Owner(), aside}) {
    if (const std::optional<Rect> standing = stack ? StackOnScreen(stack) : std::nullopt)
      covered = covered + LessonPlacement::CoveredBy(*standing, *kept);
  }
  return covered;
}

// Its texts, pictures, figures and buttons first, then its title and ribbons, which tell what the window is and what
// its cards are; where the alerts can, the edges of its panels too.
LessonPlacement::KeptClear AlertUi::WhatItLeavesInSight(const Ref<SceneObject>& window,
                                                        const std::optional<Rect>& paper) const {
  using namespace LessonPlacement;
  KeptClear kept;
  for (const Rect& shown : FrontWindowsShows(paper)) kept.must.push_back({shown, kShown});
  // A figure is a picture too, as the heroine beside the goals of a level's intro.
  for (const auto& figure : window->GetComponentsInChildren<FigurePortrait>()) {
    if (const auto drawn = ScreenSpace::IsVisible(figure->Owner()) ? figure->DrawnRect() : std::nullopt)
      kept.must.push_back({*drawn, kShown});
  }
  if (const Ref<SceneObject> title = FrontWindowsTitle()) {
    if (const auto rect = ScreenSpace::VisibleRectOf(title)) kept.must.push_back({*rect, kTitle});
  }
  for (const Rect& ribbon : RibbonsOf(window)) kept.must.push_back({ribbon, kTitle});
  const float screenHeight = ScreenSpace::RectOf(Owner()->Parent()).Height();
  for (const auto& button : window->GetComponentsInChildren<Button>()) {
    const auto rect = ScreenSpace::VisibleRectOf(button->Owner());
    if (rect && rect->Height() < kScreenSizedButton * screenHeight) kept.must.push_back({*rect, kControl});
  }
  // Beside the window, the lobby's counters, where a player told "Not enough gems" looks for their gems.
  KeepTheLobbysCountersInSight(kept);
  // And the panels and cells that group what it shows, so that an alert over the paper stands in a gap between them
  // rather than across their edges, as over the spa pass's rows.
  for (const auto& image : window->GetComponentsInChildren<Image>()) {
    if (!paper || !image->sprite || image->sprite->Border() == Vec4(0)) continue;
    const auto rect = ScreenSpace::VisibleRectOf(image->Owner());
    if (rect && (rect->Width() < paper->Width() * kBackdropShare || rect->Height() < paper->Height() * kBackdropShare))
      kept.should.push_back(*rect);
  }
  return kept;
}

// The bar that holds the lobby's counters spans the screen with nothing between them, so each of its parts counts
// alone.
void AlertUi::KeepTheLobbysCountersInSight(LessonPlacement::KeptClear& kept) {
  if (!G::lobbyUI) return;
  for (const Ref<SceneObject>& part : G::lobbyUI->TopRowParts()) {
    for (const Ref<SceneObject>& piece : part->name == "TopBar" ? part->Children() : std::vector{part}) {
      if (const auto rect = ScreenSpace::VisibleRectOf(piece)) kept.must.push_back({*rect, LessonPlacement::kControl});
    }
  }
}

// Over the lobby the alerts stand over the map, which goes on behind them, but leave its controls in sight: three
// long notices in French over the smallest screen once stood over the top of Play.
LessonPlacement::KeptClear AlertUi::WhatTheLobbyLeavesInSight() {
  using namespace LessonPlacement;
  KeptClear kept;
  if (const Ref<SceneObject> play = G::lobbyUI->PlayButtonObject()) {
    if (const auto rect = ScreenSpace::VisibleRectOf(play)) kept.must.push_back({*rect, kPlay});
  }
  for (const Ref<SceneObject>& control : G::lobbyUI->FootControls()) {
    if (const auto rect = control ? ScreenSpace::VisibleRectOf(control) : std::nullopt)
      kept.must.push_back({*rect, kFoot});
  }
  for (const Rect& control : G::lobbyUI->ControlsInSight()) kept.must.push_back({control, kControl});
  KeepTheLobbysCountersInSight(kept);
  return kept;
}

// The scale of the stack at which the smallest of its words is drawn at the least readable height.
float AlertUi::LeastReadableScale() const {
  const Ref<SceneObject> layer = Owner();
  const Ref<SceneObject> parent = layer->Parent();
  const Rect screen = ScreenSpace::RectOf(parent);
  const float pixelsPerUnit = screen.Height() / parent->Size().y;
  const float leastHeight = WindowLimits::LeastTextHeightOn(screen.Width(), screen.Height());
  float least = 0;
  for (const auto& label : layer->GetComponentsInChildren<Text>()) {
    if (const float pixels = label->DrawnFontSize() * pixelsPerUnit; pixels > 0)
      least = std::max(least, leastHeight / pixels);
  }
  return std::min(least, 1.0f);
}

// "The purchase did not go through" belongs to the sale it was raised over, not to the gift that opens once the sale
// is closed; "Play level 141 first!" belongs to the map, not to the settings opened from it.
void AlertUi::DropAlertsOfClosedWindows() {
  if (!G::popupHandler) return;
  std::erase_if(raisedOverWindows, [](const RaisedAlert& raised) {
    if (!raised.alert) return true;
    const auto& open = G::popupHandler->OpenPopups();
    const bool stillThere = raised.window ? std::ranges::count(open, raised.window) > 0 : open.empty();
    if (stillThere) return false;
    Destroy(raised.alert);
    return true;
  });
}

// The bottom edge, on the screen, of the lowest of the parts laid out in a window's body, or standing freely in an
// overlay's window.
std::optional<float> AlertUi::LowestContentOf(const Ref<SceneObject>& parts) {
  if (!parts || !parts->ActiveInHierarchy()) return std::nullopt;
  std::optional<float> lowest;
  for (const auto& part : parts->Children()) {
    if (!part->ActiveInHierarchy()) continue;
    const float bottom = ScreenSpace::RectOf(part).min.y;
    lowest = lowest ? std::min(*lowest, bottom) : bottom;
  }
  return lowest;
}

// On the screen, the ribbons that a window shows: its title where it has no header, and the labels over its cards.
std::vector<Rect> AlertUi::RibbonsOf(const Ref<SceneObject>& window) {
  std::vector<Rect> ribbons;
  for (const auto& image : window->GetComponentsInChildren<Image>()) {
    if (IsRibbon(*image) && ScreenSpace::IsVisible(image->Owner()))
      ribbons.push_back(ScreenSpace::RectOf(image->Owner()));
  }
  return ribbons;
}

// On the screen, the line that a window reads under its title: the first of its words below the title and within
// reach of it, with the words beside them: the dollar dash's goal beside its countdown, or a prize's "Tier reached!"
// under its ribbon.
std::vector<Rect> AlertUi::SubtitleOf(const Ref<SceneObject>& window, const Rect& title, float reach) {
  std::vector<Rect> words;
  for (const auto& label : window->GetComponentsInChildren<Text>()) {
    if (label->PlainText().empty() || !ScreenSpace::IsVisible(label->Owner())) continue;
    const Rect rect = ScreenSpace::RectOf(label->Owner());
    const bool under = rect.max.y <= title.min.y + 1 && title.min.y - rect.max.y <= reach;
    if (under && rect.max.x > title.min.x && rect.min.x < title.max.x) words.push_back(rect);
  }
  if (words.empty()) return {};
  const Rect first = *std::ranges::max_element(words, {}, [](const Rect& word) { return word.max.y; });
  std::erase_if(words, [&](const Rect& word) { return word.max.y <= first.min.y || word.min.y >= first.max.y; });
  return words;
}

// On the screen, what a window gives the player to read or press: its words, its buttons and its ribbons.
std::vector<Rect> AlertUi::ReadablePartsOf(const Ref<SceneObject>& window) const {
  std::vector<Rect> parts = RibbonsOf(window);
  for (const auto& label : window->GetComponentsInChildren<Text>()) {
    if (!label->PlainText().empty() && ScreenSpace::IsVisible(label->Owner()))
      parts.push_back(ScreenSpace::RectOf(label->Owner()));
  }
  const float screenHeight = ScreenSpace::RectOf(Owner()->Parent()).Height();
  for (const auto& button : window->GetComponentsInChildren<Button>()) {
    const Ref<SceneObject> object = button->Owner();
    if (!ScreenSpace::IsVisible(object)) continue;
    const Rect rect = ScreenSpace::RectOf(object);
    if (rect.Height() < kScreenSizedButton * screenHeight) parts.push_back(rect);
  }
  return parts;
}

// The length past which the column of alerts flows into another beside it; none at 0.
void AlertUi::SetWrap(float length) {
  if (const auto column = Owner()->GetComponent<LinearLayout>()) column->SetWrapLength(length);
}

void AlertUi::SetWidth(float width) {
  const Ref<SceneObject> layer = Owner();
  if (layer->Size().x == width) return;
  layer->SetSize({width, layer->Size().y});
  Layout::MarkDirty(layer);
}

// A window's header, its subtitle, a ribbon of it or its body reaches where alerts stand. A window without a header has
// its top ribbon for a title. The alert then stands in the room under the window, over the dimmed lobby, where it hides
// nothing of the window nor the counters of the lobby's top row (a "Not enough gems" must leave the gems in sight). A
// window as tall as the screen leaves that room only at its sides: there the alert stands beside it, its lines wrapped
// to the room, as the support form's word of a message sent does beside the settings that reopen in its place; short
// of that room, at the foot of the screen over the paper's margin under the window's last row. Without those it stands
// at the foot of the screen where that hides none of the window's words, buttons and ribbons, else over the window's
// body, under the title and clear of its subtitle and the ribbons below it, where the player still reads the title and
// what it says under it, and can close the window. A ribbon says what a card is, "Best deal" over a bundle: "The
// purchase did not go through" once stood over it; the dollar dash's goal, under its title, was once hidden as well.
void AlertUi::KeepClearOfFrontWindowTitle() {
  const Ref<SceneObject> layer = Owner();
  const Ref<SceneObject> parent = layer->Parent();
  if (!parent || parent->Size().y <= 0 || !G::popupHandler) return;
  const auto& popups = G::popupHandler->OpenPopups();
  if (popups.empty() || !popups.back()) return;
  const Ref<SceneObject> window = popups.back()->Owner();
  const std::vector<Rect> ribbons = RibbonsOf(window);
  std::optional<Rect> title;
  if (const Ref<SceneObject> header = window->FindDescendant("Header"); header && header->ActiveInHierarchy())
    title = ScreenSpace::RectOf(header);
  else if (!ribbons.empty())
    title = *std::ranges::max_element(ribbons, {}, [](const Rect& ribbon) { return ribbon.max.y; });
  if (!title) return;

  // Layer units, measured down from the top of the layer's parent.
  const Rect screen = ScreenSpace::RectOf(parent);
  const float unitsPerPixel = parent->Size().y / screen.Height();
  // Besides the title, the alerts keep off its subtitle and the window's ribbons.
  std::vector<Rect> keptClear = SubtitleOf(window, *title, kSubtitleReach / unitsPerPixel);
  keptClear.insert(keptClear.end(), ribbons.begin(), ribbons.end());
  const auto depthOf = [&](float pixelsUp) { return (screen.max.y - pixelsUp) * unitsPerPixel; };
  const float titleTop = depthOf(title->max.y);
  const float titleBottom = depthOf(title->min.y);
  const float alertTop = -restingPosition->y;
  // The alerts showing stand in a column, as tall as their lines.
  const float alertsHeight = std::max(kAlertHeight, layer->Size().y);
  const auto meetsAlertsAt = [&](float at, const Rect& part) {
    return depthOf(part.min.y) > at && depthOf(part.max.y) < at + alertsHeight;
  };
  const auto meetsAlerts = [&](float top, float bottom) { return bottom > alertTop && top < alertTop + alertsHeight; };
  const bool overTitle = meetsAlerts(titleTop, titleBottom) || std::ranges::any_of(keptClear, [&](const Rect& part) {
                           return meetsAlertsAt(alertTop, part);
                         });

  // Short of other room, the foot of the screen, with the alerts no taller than their own lines.
  const float foot = FootOf(parent->Size().y) - (layer->Size().y > 0 ? layer->Size().y : kAlertHeight);
  // The frame's edge is where its paper is drawn to; the paper's sprite carries a margin of shadow round it.
  const Ref<SceneObject> frame = window->FindDescendant("Frame");
  if (frame && frame->ActiveInHierarchy()) {
    const Rect paper = ScreenSpace::RectOf(frame);
    if (!overTitle && !meetsAlerts(depthOf(paper.max.y), depthOf(paper.min.y))) return;
    const float below = depthOf(paper.min.y) + kGap;
    if (below + alertsHeight <= FootOf(parent->Size().y))
      return layer->SetAnchoredPosition({restingPosition->x, -below});
    // The close button stands out over the paper's corner.
    float windowRight = paper.max.x;
    if (const Ref<SceneObject> free = frame->FindDescendant("Free")) {
      for (const auto& control : free->Children())
        if (control->ActiveInHierarchy()) windowRight = std::max(windowRight, ScreenSpace::RectOf(control).max.x);
    }
    // Beside the window the alerts cover nothing of it, where over its paper they cover its foot: a window that ends a
    // line higher in Japanese once had the notice of a failed save leave the column beside it for its foot.
    // In layer units from the screen's middle: the room starts a gap past the window and ends a margin short of the
    // screen's side, each counted from the alert's rim.
    const float roomLeft = (windowRight - screen.Center().x) * unitsPerPixel + kGap + kRim;
    const float roomRight = (screen.max.x - screen.Center().x) * unitsPerPixel - kEdgeMargin - kRim;
    const float besideWidth = roomRight - roomLeft;
    if (besideWidth >= kLeastSideWidth) {
      SetWidth(std::min(besideWidth, *restingWidth));
      const float besideCentre = (roomLeft + roomRight) / 2;
      return layer->SetAnchoredPosition({restingPosition->x + besideCentre, restingPosition->y});
    }
    // Short of either, the foot of the screen may still be clear of what the window holds, over its paper's margin;
    // there the alerts take no more than their own lines.
    if (const auto contentBottom = LowestContentOf(frame->FindDescendant("Body"));
        contentBottom && depthOf(*contentBottom) <= foot)
      return layer->SetAnchoredPosition({restingPosition->x, -foot});
  }
  if (!overTitle) return;
  // An overlay has no frame: its parts stand freely on the dimmed screen, with its ribbon for a title, and the foot of
  // the screen may lie clear below the lowest of them.
  if (!frame) {
    if (const auto lowest = LowestContentOf(window->FindDescendant("Window")); lowest && depthOf(*lowest) <= foot)
      return layer->SetAnchoredPosition({restingPosition->x, -foot});
  }
  const std::vector<Rect> readable = ReadablePartsOf(window);
  if (std::ranges::none_of(readable, [&](const Rect& part) { return meetsAlertsAt(foot, part); }))
    return layer->SetAnchoredPosition({restingPosition->x, -foot});
  // Under the title, and further down past its subtitle and each ribbon in the way while the screen has room.
  float at = titleBottom + kGap;
  for (bool moved = true; moved;) {
    moved = false;
    for (const Rect& part : keptClear) {
      const float below = depthOf(part.min.y) + kGap;
      if (meetsAlertsAt(at, part) && below > at && below <= foot) {
        at = below;
        moved = true;
      }
    }
  }
  layer->SetAnchoredPosition({restingPosition->x, -at});
}
