#include "presentation/dialog/dialog_ui.h"

#include <algorithm>
#include <utility>

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/util/dialog_position.h"
#include "framework/util/ui_extensions.h"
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

// The lobby's Play button, while the lobby stands in front: the words stand beside it at the foot of the screen, and
// would cover the start of its label.
std::optional<Rect> LobbyPlayButtonInFront() {
  if (!G::lobbyUI || !G::popupHandler || G::popupHandler->HasAnyOpenPopups()) return std::nullopt;
  return ScreenSpace::VisibleRectOf(G::lobbyUI->PlayButtonObject());
}

}  // namespace

// The box that speaks stands where its template puts it, unless that would cover what the lesson is about to point at
// or the lobby's Play button: then it rises until its foot stands above that, and so above the controls in the same
// row.
void DialogUI::KeepClearOfWhatTheLessonPointsAt() {
  constexpr float kGap = 24;
  const Ref<SceneObject> target = G::dialogUiFactory ? G::dialogUiFactory->KeepClearOf : nullptr;
  std::vector<Rect> keptClear;
  if (const auto aimedAt = target && target->IsAlive() ? ScreenSpace::VisibleRectOf(target) : std::nullopt)
    keptClear.push_back(*aimedAt);
  if (const auto play = LobbyPlayButtonInFront()) keptClear.push_back(*play);
  const auto raise = [this](float by) {
    for (const auto& slot : dialogUIPositionDatas) {
      Vec3 position = slot.Box()->LocalPosition();
      position.y += by;
      slot.Box()->SetLocalPosition(position);
    }
  };
  raise(-std::exchange(lift_, 0.0f));
  float lift = 0;
  for (const auto& slot : dialogUIPositionDatas) {
    if (!slot.Box()->ActiveInHierarchy()) continue;
    const auto shown = ScreenSpace::VisibleRectOf(slot.Box());
    if (!shown) continue;
    const Rect box = InParentOf(slot.Box(), *shown);
    for (const Rect& onScreen : keptClear) {
      const Rect aim = InParentOf(slot.Box(), onScreen);
      // Only a box that would cover it: one that stands wholly below or above it is where it should be.
      const bool covers = box.min.x < aim.max.x && aim.min.x < box.max.x && box.min.y < aim.max.y + kGap &&
                          aim.min.y - kGap < box.max.y;
      if (covers) lift = std::max(lift, aim.max.y + kGap - box.min.y);
    }
  }
  raise(lift);
  lift_ = lift;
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
