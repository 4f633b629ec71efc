#include "presentation/dialog/dialog_ui.h"

#include <algorithm>
#include <utility>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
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
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/figure_portrait.h"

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
  txtSkip->SetCopyKey("HUD_Gameplay_Skip");
  txtTapToContinue->SetCopyKey("HUD_Gameplay_TapToContinue");
  skipButton->onClick.Add(this, [this] { SkipButtonClicked(); });
}

void DialogUI::OnUpdate() {
  Owner()->SetAsLastSibling();
  KeepClearOfWhatTheLessonPointsAt();
}

namespace {

// A rectangle on the screen, in the space of the object's parent.
Rect InParentOf(const Ref<SceneObject>& object, const Rect& shown) {
  const Ref<SceneObject> parent = object->Parent();
  const Vec2 a = ScreenSpace::ToLocal(parent, shown.min), b = ScreenSpace::ToLocal(parent, shown.max);
  return {glm::min(a, b), glm::max(a, b)};
}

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

// How far a rectangle must rise to stand a gap above each of the others that it would cover, there or on its way up:
// one that stands wholly beside, below or above them is where it should be.
float LiftClearOf(const Ref<SceneObject>& object, const Rect& shown, const std::vector<Rect>& keptClear, float gap) {
  const Rect box = InParentOf(object, shown);
  std::vector<Rect> aims;
  for (const Rect& onScreen : keptClear) aims.push_back(InParentOf(object, onScreen));
  std::ranges::sort(aims, {}, [](const Rect& aim) { return aim.min.y; });
  float lift = 0;
  for (const Rect& aim : aims) {
    const bool covers = box.min.x < aim.max.x && aim.min.x < box.max.x && box.min.y + lift < aim.max.y + gap &&
                        aim.min.y - gap < box.max.y + lift;
    if (covers) lift = std::max(lift, aim.max.y + gap - box.min.y);
  }
  return lift;
}

}  // namespace

// The box that speaks stands where its template puts it, unless that would cover what the lesson is about to point at
// or, in the lobby, the Play button, or the pin of the level to play and the hand over it: then it rises until its foot
// stands above that, and so above the controls in the same row. In the lobby a speaker's portrait first rises, out of
// her place, until the whole of her figure, her legs too, stands above the Map button and the pill of the next spa at
// the foot of the screen, which she would otherwise hide.
void DialogUI::KeepClearOfWhatTheLessonPointsAt() {
  constexpr float kGap = 24;
  const auto raiseBoxes = [this](float by) {
    for (const auto& slot : dialogUIPositionDatas) Raise(slot.Box(), by);
  };
  raiseBoxes(-std::exchange(lift_, 0.0f));
  for (const Stood& portrait : std::exchange(stood_, {})) {
    if (!portrait.object) continue;
    Raise(portrait.object, -portrait.lift);
    portrait.object->SetLocalScale(portrait.object->LocalScale() / portrait.shrink);
  }

  const bool inLobby = LobbyInFront();
  if (inLobby) StandClearOfTheLobbysRows(kGap);

  const Ref<SceneObject> target = G::dialogUiFactory ? G::dialogUiFactory->KeepClearOf : nullptr;
  std::vector<Rect> keptClear = VisibleRectsOf({target});
  if (inLobby) {
    std::vector<Ref<SceneObject>> lobbyParts{G::lobbyUI->PlayButtonObject()};
    if (G::sagaMapWindow) std::ranges::copy(G::sagaMapWindow->LevelToPlayMarks(), std::back_inserter(lobbyParts));
    std::ranges::copy(VisibleRectsOf(lobbyParts), std::back_inserter(keptClear));
  }
  float lift = 0;
  for (const auto& slot : dialogUIPositionDatas) {
    if (!slot.Box()->ActiveInHierarchy()) continue;
    if (const auto shown = ScreenSpace::VisibleRectOf(slot.Box()))
      lift = std::max(lift, LiftClearOf(slot.Box(), *shown, keptClear, kGap));
  }
  raiseBoxes(lift);
  lift_ = lift;
}

void DialogUI::Raise(const Ref<SceneObject>& object, float by) {
  Vec3 position = object->LocalPosition();
  position.y += by;
  object->SetLocalPosition(position);
}

// Each portrait of a speaker that would cover the lobby's controls at the foot of the screen rises until all of her
// that is drawn stands a gap above them. Where the room between those and the top row above her is less than her
// figure's height, the figure is first drawn smaller to fit it, though never below half its size.
void DialogUI::StandClearOfTheLobbysRows(float gap) {
  constexpr float kLeastShrink = 0.5f;
  const std::vector<Rect> foot = VisibleRectsOf(G::lobbyUI->FootControls());
  const std::vector<Rect> topRow = VisibleRectsOf(G::lobbyUI->TopRowParts());
  const auto inColumn = [](const Rect& a, const Rect& b) { return a.min.x < b.max.x && b.min.x < a.max.x; };
  for (const auto& slot : dialogUIPositionDatas) {
    // The box of the place without a speaker stands alone, beside no portrait.
    const Ref<SceneObject> place = slot.Box()->Parent();
    if (!place || place == dialogContainerTransform) continue;
    const Ref<SceneObject> frame = slot.FigureFrame();
    const Ref<SceneObject> portrait = slot.PortraitHolder();
    std::optional<Rect> drawn = portrait ? slot.PortraitOnScreen() : std::nullopt;
    if (!drawn || drawn->Height() <= 0) continue;

    std::optional<float> floor;
    for (const Rect& control : foot) {
      if (inColumn(*drawn, control) && drawn->min.y < control.max.y + gap)
        floor = std::max(floor.value_or(0.0f), control.max.y + gap);
    }
    if (!floor) continue;
    float ceiling = Screen::Size().y;
    for (const Rect& part : topRow) {
      if (inColumn(*drawn, part)) ceiling = std::min(ceiling, part.min.y - gap);
    }
    Stood stood{portrait, 0, 1};
    if (frame && ceiling - *floor < drawn->Height()) {
      stood.shrink = std::max((ceiling - *floor) / drawn->Height(), kLeastShrink);
      frame->SetLocalScale(frame->LocalScale() * stood.shrink);
      drawn = slot.PortraitOnScreen();
    }
    if (drawn) stood.lift = LiftClearOf(portrait, *drawn, foot, gap);
    Raise(portrait, stood.lift);
    stood_.push_back(stood);
  }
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
