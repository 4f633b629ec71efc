// The dialog box: a portrait and a speech box for each place on screen. Its controller fills it line by line.
#pragma once

#include <utility>

#include "engine/input/pointer_event.h"
#include "engine/scene/component.h"
#include "presentation/dialog/lesson_staging.h"
#include "simulation/level_events/dialog_sequence.h"

class Button;
class IDialogEvent;
class FigurePortrait;
class Image;
class Text;

// The template of the figure that a speaker's portrait of that key is, where there is one: "figure_" and the key.
std::string FigureOfPortrait(const std::string& spriteKey);

// Marks the look of a speech box for one kind of line.
class DialogTypeObject : public Component {
 public:
  DialogType dialogType{};
  FIELDS(dialogType)
};

// One speaker's place.
class DialogUIPositionData {
 public:
  DialogRelativePosition Position() const { return dialogPosition; }
  void ToggleTextbox(bool isActive) const;
  void ToggleCharacter(bool isActive) const;
  // The same, for a caller that thinks of the portrait rather than the speaker.
  void ToggleSprite(bool on) const { ToggleCharacter(on); }
  // A key without a sprite leaves the portrait as it is. A key that has a figure of its name, "figure_" and the key,
  // shows that figure in place of a picture: the heroine speaks as the figure that the level walks about.
  void UpdateSprite(const std::string& spriteKey) const;
  void SetHeading(const std::string& name) const;
  void SetText(const std::string& line) const;
  // Its words, its speaker's name, the look of its box and its outline's colour.
  void SetLine(const IDialogItem& line) const;
  // Lays a line out on this place of a box that does not show, in every shape that her staging may give it, hands
  // `said` the labels of its words and of its speaker's name while they say it, as the line's first frame will show
  // them, puts back the words and the name that the place had, and makes its speaker's figure: that line's first frame
  // then finds their layouts and her figure made.
  void LayOutAhead(const IDialogItem& line, const std::function<void(const Text& label)>& said = {}) const;
  void SetDialogType(DialogType dialogType) const;
  void SetOutlineColor(Color color) const;
  void SetOutlineColorDefault() const { SetOutlineColor(defaultOutlineColor); }
  // The line's own colour, if it has one.
  void SetOutlineColorOf(const IDialogItem& line) const;
  void SetColor(Color color) const;
  void SetScale(float scale) const;
  // The text box.
  const Ref<SceneObject>& Box() const { return parent; }
  // Where the speaker is drawn on the screen, her figure or her picture, while one of them shows.
  std::optional<Rect> PortraitOnScreen() const;
  // Where her figure is drawn on the screen as its move begins, and where at any moment of it, while it shows and its
  // move is measured; none for her picture.
  std::optional<std::pair<Rect, Rect>> PortraitAsItMoves() const;
  // What frames her figure in her place, and scales it to the place's size, while her figure shows.
  Ref<SceneObject> FigureFrame() const;
  // What holds the portrait in her place: the frame of her figure, or her picture.
  Ref<SceneObject> PortraitHolder() const;

 private:
  DialogRelativePosition dialogPosition{};
  std::vector<Ref<DialogTypeObject>> dialogTypeObjects;
  OptionalRef<Image> image;
  OptionalRef<FigurePortrait> figure;
  Ref<Text> heading;
  Ref<SceneObject> headingContainer;
  Ref<Text> text;
  Ref<SceneObject> parent;
  bool isFlipped = false;
  std::vector<Ref<Image>> outlineImages;
  Color defaultOutlineColor;
  FIELDS(dialogPosition, dialogTypeObjects, image, figure, heading, headingContainer, text, parent, isFlipped,
         outlineImages, defaultOutlineColor)
};

class DialogUI : public Component, public IPointerClickHandler {
 public:
  const std::vector<DialogUIPositionData>& DialogUIPositionDatas() const { return dialogUIPositionDatas; }
  // The first slot stands in for a position that has none.
  const DialogUIPositionData& SlotAt(DialogRelativePosition position) const;

  // Shows that position's speech box, dims everyone but its speaker, and starts the hint's wait afresh.
  void UpdateVisuals(DialogRelativePosition targetPosition, bool isSfx);
  void HideEveryPlace() const;
  // Every speaker of a conversation in her place, and no one else.
  void PlaceCast(const std::vector<NewDialogItem>& lines) const;
  // A conversation's look: whether it may be skipped and whether it takes taps.
  void SetUpFor(const IDialogEvent& conversation);
  // A line of the conversation in its speaker's box, with her portrait, the others dimmed or, for a line that only
  // tells, gone.
  void ShowLine(const NewDialogItem& line, const IDialogEvent& conversation);
  // Stages this box, which shows a conversation's first line as its first frame will but is never drawn so, as that
  // frame will, and keeps the places found for that frame to take.
  void RehearseFirstFrame() const;
  // Places her line where it stands unplaced, under a cover that hides the whole screen, for what keeps clear of her to
  // read where she will stand: the next frame leaves it unplaced again while the cover hides it all.
  void PlaceNow();
  // Where each speaker's words, and she, would stand in this frame had her staging kept nothing from the frames before.
  std::vector<LessonStaging::Afresh> StagedAfresh() const;
  void SetSkipButton(bool haveSkip);
  void SetDarkBg(bool state);
  // Gets the box out of the player's way. False does not undo it.
  void SetNoClick(bool state);
  void SetDialogInfoOnly();
  // Lays a line out on this box, which does not show, in every shape that her staging may give it, and the label of the
  // hint to tap with it: that line's first frames then find the layouts of her words and of the hint made. `said` is
  // handed her words' label, her name's and the hint's, each while it says what those frames will show.
  void LayOutAhead(const IDialogItem& line, const std::function<void(const Text& label)>& said = {}) const;
  void CancelTapToContinueSource() { tapToContinueSource_.Cancel(); }

  // After each frame's staging, with her place set for the frame.
  Signal<> Staged;
  Signal<> PointerClickReceived;
  Signal<> SkipButtonClicked;

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnDestroyed() override { CancelTapToContinueSource(); }
  void OnPointerClick(PointerEvent& event) override { PointerClickReceived(); }
  Task<> WaitForTapToContinue(CancellationToken token);
  void ShowHint(bool show);

  Color inactiveColor{0.5f, 0.5f, 0.5f, 1};
  float inactiveScale = 0.9f;
  Ref<SceneObject> dialogContainerTransform;
  Ref<SceneObject> noTapToContinueTransform;
  Ref<SceneObject> tapToContinue;
  Ref<SceneObject> tapToContinuePointer;
  Ref<Button> skipButton;
  Ref<SceneObject> darkBg;
  Ref<SceneObject> tapArea;
  Ref<Text> txtSkip;
  Ref<Text> txtTapToContinue;
  std::vector<DialogUIPositionData> dialogUIPositionDatas;
  FIELDS(inactiveColor, inactiveScale, dialogContainerTransform, noTapToContinueTransform, tapToContinue,
         tapToContinuePointer, skipButton, darkBg, tapArea, txtSkip, txtTapToContinue, dialogUIPositionDatas)

  CancellationSource tapToContinueSource_;
  // Where the lesson's speaker, her words and the hint stand each frame.
  std::shared_ptr<LessonStaging> staging_;
};
