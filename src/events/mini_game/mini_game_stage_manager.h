// A mini game stage: the room, its spots played one after another, the chosen decoration placed with a pop, and, after
// the last spot, the stage's reward and the way back to the lobby.
#pragma once

#include "engine/scene/component.h"

class Image;
class MiniGameUIView;
class ParticleSystem;

ENUM(MiniGameCameraPosition, Center, Top, Bottom);

// One spot of the room, with the pieces that show the chosen decoration.
class MiniGameStageItem : public Component {
 public:
  Ref<SceneObject> focusPoint;
  std::vector<Ref<Image>> stageItems;
  std::vector<Ref<Image>> props;
  std::string titleCopyKey;  // Empty: one of the stage's questions.
  OptionalRef<ParticleSystem> locationParticle;
  MiniGameCameraPosition cameraPosition = MiniGameCameraPosition::Center;
  FIELDS(focusPoint, stageItems, props, titleCopyKey, locationParticle, cameraPosition)
};

class MiniGameStageManager : public Component {
 public:
  static constexpr const char* assetFormat = "mini_game_item_{}_variant_{}";

  void Setup(Ref<MiniGameUIView> uiView);
  void ApplySelection(int selectedIdx);
  void ConfirmSelection(int selectedIndex);
  bool IsCompleted() const { return currentProgress >= targetCount; }
  int CurrentProgress() const { return currentProgress; }
  int TargetCount() const { return targetCount; }
  bool IsShowingEntrySequence() const { return isShowingEntrySequence; }
  std::string GetCurrentTitleCopy();
  Task<> MoveToView(MiniGameCameraPosition camPos);
  // An authoring aid: the spots from the room's children named "item_...", each with its pieces, props and marker.
  void AutoFillStageItems();

  Ref<SceneObject> stageRoot;
  std::vector<Ref<MiniGameStageItem>> progressingItems;
  float cameraPositionTopY = -250;
  float cameraPositionBottomY = 250;
  float animationDuration = 0.3f;
  float sequenceDelay = 0.25f;
  float stagePreviewScale = 0.9f;
  float stageDefaultScale = 1;
  std::vector<std::string> commentaryCopies = {"Gameplay_Minigame_FloatingText_Awesome",
                                               "Gameplay_Minigame_FloatingText_Impressive",
                                               "Gameplay_Minigame_FloatingText_Exquisite"};
  std::vector<std::string> questionCopies = {"Gameplay_Minigame_FloatingQuestion_1",
                                             "Gameplay_Minigame_FloatingQuestion_2",
                                             "Gameplay_Minigame_FloatingQuestion_3"};
  FIELDS(stageRoot, progressingItems, cameraPositionTopY, cameraPositionBottomY, animationDuration, sequenceDelay,
         stagePreviewScale, stageDefaultScale, commentaryCopies, questionCopies, miniGameUIView)

 private:
  Task<> EntrySequence();
  Task<> ConfirmSequence(int selectedIndex);
  Task<> CompletionSequence();
  void ShowMarker(const Ref<MiniGameStageItem>& spot, bool shown);
  void PopIn(const Ref<Image>& piece, float delay);
  // The next of a list, shuffled again each time it is used up.
  static std::string TakeNext(std::vector<std::string>& copies, int& index);

  int currentProgress = 0;
  int targetCount = 0;
  bool selectionApplied = false;
  OptionalRef<MiniGameUIView> miniGameUIView;  // which points back at the stage
  int commentaryIndex = 0;
  int questionIndex = 0;
  bool isShowingEntrySequence = false;
};
