#include "presentation/dialog/dialog_ui.h"

#include <algorithm>
#include <set>
#include <utility>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/lesson_staging.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level_events/dialog_event.h"
#include "ui/widgets/figure_portrait.h"

REGISTER_CLASS(DialogTypeObject, Component);
REGISTER_CLASS(DialogUI, Component);

namespace {

constexpr float kHintDelay = 2;
constexpr const char* kFigurePrefix = "figure_";

// What a line says and who says it, as its box shows them.
std::string WordsOf(const IDialogItem& line) {
  return line.CopyKey().empty() ? line.Dialog() : Zoq::Copy()->GetCopy(line.CopyKey());
}
std::string SpeakerOf(const IDialogItem& line) { return line.IsUnknown() ? "???" : line.DisplayName(); }

}  // namespace

std::string FigureOfPortrait(const std::string& spriteKey) { return kFigurePrefix + spriteKey; }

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

std::optional<std::pair<Rect, Rect>> DialogUIPositionData::PortraitAsItMoves() const {
  if (!figure || !figure->Owner()->ActiveInHierarchy()) return std::nullopt;
  const auto moves = figure->DrawnAsItMoves();
  return moves ? std::optional(std::pair(moves->atRest, moves->throughItsMove)) : std::nullopt;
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
  const std::string figureName = FigureOfPortrait(spriteKey);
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

void DialogUIPositionData::SetLine(const IDialogItem& line) const {
  SetText(WordsOf(line));
  SetHeading(SpeakerOf(line));
  SetDialogType(line.DialogType());
  SetOutlineColorOf(line);
}

void DialogUIPositionData::LayOutAhead(const IDialogItem& line,
                                       const std::function<void(const Text& label)>& said) const {
  const std::string words = text->GetText(), name = heading->GetText();
  const bool named = headingContainer->ActiveSelf();
  SetText(WordsOf(line));
  SetHeading(SpeakerOf(line));
  LessonStaging::LayOutEveryShape(parent);
  if (said) {
    said(*text);
    if (headingContainer->ActiveSelf()) said(*heading);
  }
  text->SetText(words);
  heading->SetText(name);
  headingContainer->SetActive(named);
  // Her figure too, which stays for her line's start to take, as UpdateSprite would show it there.
  if (image && figure && !line.SpriteKey().empty()) figure->MakeAhead(FigureOfPortrait(line.SpriteKey()));
}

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
  staging_ = std::make_shared<LessonStaging>();
  txtSkip->SetCopyKey("HUD_Gameplay_Skip");
  txtTapToContinue->SetCopyKey("HUD_Gameplay_TapToContinue");
  skipButton->onClick.Add(this, [this] { SkipButtonClicked(); });
}

void DialogUI::OnUpdate() {
  Owner()->SetAsLastSibling();
  // Under a cover that hides the whole screen, as the lobby comes back from a level, none of it is seen: where her line
  // began there, her words were placed in 18 of the 33 frames that it hid, as the lobby came in under it. They are
  // placed once something shows, over what shows then.
  if (G::sceneLoader && G::sceneLoader->CoverHidesThisFrame()) {
    staging_->LeaveUnplaced(dialogUIPositionDatas);
  } else {
    staging_->Stage(dialogUIPositionDatas, dialogContainerTransform, tapToContinue);
  }
  Staged();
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

void DialogUI::HideEveryPlace() const {
  for (const auto& slot : dialogUIPositionDatas) {
    slot.ToggleCharacter(false);
    slot.ToggleTextbox(false);
  }
}

void DialogUI::PlaceCast(const std::vector<NewDialogItem>& lines) const {
  HideEveryPlace();
  std::set<std::string> seen;
  for (const NewDialogItem& line : lines) {
    if (!seen.insert(line.DisplayName()).second || line.SpriteKey().empty()) continue;
    const DialogUIPositionData& slot = SlotAt(line.Position());
    slot.UpdateSprite(line.SpriteKey());
    slot.ToggleCharacter(true);
    slot.SetOutlineColorOf(line);
  }
}

void DialogUI::SetUpFor(const IDialogEvent& conversation) {
  SetSkipButton(!conversation.IsTutorialDialog());
  SetNoClick(conversation.NoClick());
}

void DialogUI::ShowLine(const NewDialogItem& line, const IDialogEvent& conversation) {
  const DialogUIPositionData& slot = SlotAt(line.Position());
  slot.SetLine(line);
  const bool isPlaced = line.Position() != DialogRelativePosition::None;
  if (isPlaced) slot.UpdateSprite(line.SpriteKey());
  if (line.DialogType() != DialogType::SFX) slot.ToggleCharacter(isPlaced);
  if (line.DialogType() == DialogType::Info) {
    for (const auto& other : dialogUIPositionDatas) other.ToggleCharacter(false);
  }
  UpdateVisuals(slot.Position(), line.DialogType() == DialogType::SFX || line.DialogType() == DialogType::Info);
  SetDarkBg(conversation.DarkenedBackground());
}

void DialogUI::RehearseFirstFrame() const {
  LessonStaging::Rehearse(dialogUIPositionDatas, dialogContainerTransform, tapToContinue);
}

void DialogUI::PlaceNow() {
  if (!staging_->HasPlaced()) staging_->Stage(dialogUIPositionDatas, dialogContainerTransform, tapToContinue);
}

std::vector<LessonStaging::Afresh> DialogUI::StagedAfresh() const {
  return staging_->StagedAfresh(dialogUIPositionDatas, dialogContainerTransform, tapToContinue);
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

// The hint's label takes one line of its own width, which is all that its layout asks of the text: the hint itself is
// left as it stands, to be laid out as it shows.
void DialogUI::LayOutAhead(const IDialogItem& line, const std::function<void(const Text& label)>& said) const {
  SlotAt(line.Position()).LayOutAhead(line, said);
  txtTapToContinue->PreferredWidth();
  if (said) said(*txtTapToContinue);
}

Task<> DialogUI::WaitForTapToContinue(CancellationToken token) {
  ShowHint(false);
  co_await Delay(kHintDelay, token);
  ShowHint(tapArea->ActiveSelf());  // A box that takes no taps must not ask for one.
}

// Shown as the frame begins, the hint is staged in this frame's update, before the frame's end lays out its pill: it is
// laid out as it shows, or it is placed for an empty pill and shows for a frame at the screen's foot, where the
// template puts it, before it stands clear of her words (211 px higher under the home's teaser at 1218 x 562).
void DialogUI::ShowHint(bool show) {
  tapToContinue->SetActive(show);
  tapToContinuePointer->SetActive(show);
  if (show) Layout::Rebuild(tapToContinue);
}
