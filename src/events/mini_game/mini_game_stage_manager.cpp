/*
 * Plays a stage from its entry to the return to the lobby. Setup hides the pieces and starts the
 * entry sequence; after that each spot goes through ApplySelection, which may be repeated, and
 * then ConfirmSelection, which moves on to the next spot. currentProgress is the shared state: it
 * indexes the spot being furnished and, on reaching targetCount, ends the stage. The sequences are
 * detached tasks that outlive the call that started them, so they test whether the stage is still
 * alive after waits before using its members again.
 */
#include "events/mini_game/mini_game_stage_manager.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/motion/particle_system.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/mini_game/mini_game_manager.h"
#include "events/mini_game/mini_game_ui_view.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/audio_type.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/common_extensions.h"
#include "framework/zoq.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/ui_root.h"
#include "ui/popups/location_loader_window.h"

REGISTER_CLASS(MiniGameStageItem, Component);
REGISTER_CLASS(MiniGameStageManager, Component);

namespace {

constexpr float kEntryPause = 3;
constexpr float kMoveSeconds = 0.5f;
constexpr float kStepPause = 1;
constexpr float kPopOvershoot = 1.1f;

}  // namespace

void MiniGameStageManager::Setup(Ref<MiniGameUIView> uiView) {
  miniGameUIView = uiView;
  // Fixed once here. Until Setup has run the target is 0, and IsCompleted is already true with a
  // progress of 0.
  targetCount = static_cast<int>(progressingItems.size());
  for (const Ref<MiniGameStageItem>& spot : progressingItems) {
    for (const Ref<Image>& piece : spot->stageItems) piece->Owner()->SetActive(false);
    for (const Ref<Image>& piece : spot->props) piece->Owner()->SetActive(false);
    ShowMarker(spot, false);
  }
  // TakeNext starts at index 0, so without this shuffle the first round would follow the order of
  // the template.
  Common::Shuffle(commentaryCopies);
  Common::Shuffle(questionCopies);
  Detach(EntrySequence());
}

void MiniGameStageManager::ShowMarker(const Ref<MiniGameStageItem>& spot, bool shown) {
  if (!spot->locationParticle) return;
  spot->locationParticle->Owner()->SetActive(shown);
  if (shown) spot->locationParticle->Play();
}

Task<> MiniGameStageManager::EntrySequence() {
  const Ref<MiniGameStageManager> self(this);
  isShowingEntrySequence = true;
  stageRoot->SetLocalPosition({0, 0, 0});
  stageRoot->SetLocalScale(Vec3{stagePreviewScale, stagePreviewScale, 1});
  co_await Delay(kEntryPause);
  if (!self->IsAlive()) co_return;
  const bool firstTime = co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::MiniGameIntro);
  // The check for an empty list protects the indexing below, which takes the current spot without
  // a test of its own.
  if (!self->IsAlive() || progressingItems.empty()) co_return;
  Detach(Tweens::Scale(stageRoot, stageDefaultScale, kMoveSeconds));
  co_await MoveToView(progressingItems[currentProgress]->cameraPosition);
  if (!self->IsAlive()) co_return;
  Detach(miniGameUIView->Show());
  ShowMarker(progressingItems[currentProgress], true);
  // The hand is shown only when the intro tutorial has just run, and a moment after the window and
  // the marker.
  if (firstTime) {
    co_await Delay(kStepPause);
    if (!self->IsAlive()) co_return;
    miniGameUIView->ShowReminderHandTutorial();
  }
  isShowingEntrySequence = false;
}

Task<> MiniGameStageManager::MoveToView(MiniGameCameraPosition camPos) {
  // The room moves, not a camera, so the offsets look reversed: with the default values Top puts
  // the room at y -250, Bottom at 250 and Center at 0.
  const float y = camPos == MiniGameCameraPosition::Top      ? cameraPositionTopY
                  : camPos == MiniGameCameraPosition::Bottom ? cameraPositionBottomY
                                                             : 0.0f;
  Tweens::Kill(stageRoot);
  co_await Tweens::LocalMove(stageRoot, {0, y, 0}, kMoveSeconds);
}

// Restarts the piece from nothing: it is hidden, its running tweens are stopped so that they
// cannot overwrite the new scale, and it is scaled to 0. It becomes active only when its delay is
// over, together with the sound. With an animationDuration of 0.3 it grows to 1.1 in 0.21 s and
// settles at 1 in 0.09 s.
void MiniGameStageManager::PopIn(const Ref<Image>& piece, float delay) {
  const Ref<SceneObject> object = piece->Owner();
  object->SetActive(false);
  Tweens::Kill(object);
  object->SetLocalScale(Vec3{0, 0, 1});
  const float grow = animationDuration * 0.7f, settle = animationDuration * 0.3f;
  Detach(Tweens::Scale(object, kPopOvershoot, grow)
             .SetDelay(delay)
             .OnStart([object] {
               object->SetActive(true);
               G::audioPlayer->PlayClip(AudioType::homedecor_placing_decoration);
             })
             .OnComplete([object, settle] { Detach(Tweens::Scale(object, 1, settle)); }));
}

// Choosing again on the same spot restarts the pops with the other picture.
void MiniGameStageManager::ApplySelection(int selectedIdx) {
  // After the last spot currentProgress equals the size of the list, so going on would index past
  // its end.
  if (IsCompleted()) return;
  const Ref<MiniGameStageItem>& spot = progressingItems[currentProgress];
  // Spot and variant both count from 0: the third spot with the second choice asks for
  // "mini_game_item_2_variant_1".
  const auto sprite = G::asset->GetSprite(fmt::format(assetFormat, currentProgress, selectedIdx));
  ShowMarker(spot, false);
  // One running delay serves both loops, so props follow the pieces. With two pieces, one prop and
  // a sequenceDelay of 0.25 they pop at 0, 0.25 and 0.5 s. Props keep their own picture whatever
  // the choice.
  float delay = 0;
  for (const Ref<Image>& piece : spot->stageItems) {
    piece->sprite = sprite;
    PopIn(piece, delay);
    delay += sequenceDelay;
  }
  for (const Ref<Image>& piece : spot->props) {
    PopIn(piece, delay);
    delay += sequenceDelay;
  }
  selectionApplied = true;
}

void MiniGameStageManager::ConfirmSelection(int selectedIndex) {
  // Needs a choice applied on the current spot. ConfirmSequence clears the flag before its first
  // wait, so a repeated press does not skip a spot.
  if (!selectionApplied || currentProgress >= targetCount) return;
  Detach(ConfirmSequence(selectedIndex));
}

Task<> MiniGameStageManager::ConfirmSequence(int selectedIndex) {
  const Ref<MiniGameStageManager> self(this);
  selectionApplied = false;
  // Raised before everything else, so the progress bar and the completion test count this spot as
  // done, and the tracking call has to subtract 1. With three spots, the last confirmation goes
  // from 2 to 3, reports spot 2 and completes the stage.
  ++currentProgress;
  // Input stays blocked while the room travels to the next spot. The same key is used again to
  // release it, on the completion path as well.
  F::BlockInput(true, false, "ConfirmSelection");
  miniGameUIView->randomCommentaryText->SetText(Zoq::Copy()->GetCopy(TakeNext(commentaryCopies, commentaryIndex)));
  Detach(miniGameUIView->randomCommentary->Show());
  miniGameUIView->SetTrigger("HideItem");
  miniGameUIView->RefreshProgressBar();
  G::audioPlayer->PlayClip(AudioType::minigame_affirmation);
  G::gameSupport->trackingHandler->TrackMiniGamePlaceDecoration(currentProgress - 1, selectedIndex);
  if (IsCompleted()) {
    F::BlockInput(false, false, "ConfirmSelection");
    co_await CompletionSequence();
    co_return;
  }
  co_await Delay(kStepPause);
  if (!self->IsAlive()) co_return;
  co_await MoveToView(progressingItems[currentProgress]->cameraPosition);
  if (!self->IsAlive()) co_return;
  ShowMarker(progressingItems[currentProgress], true);
  // The choices are refreshed only after the room has arrived and before ShowItem is triggered, so
  // they belong to the new spot.
  miniGameUIView->RefreshSelection();
  miniGameUIView->SetTrigger("ShowItem");
  Detach(miniGameUIView->randomCommentary->Hide(false, true));
  F::BlockInput(false, false, "ConfirmSelection");
}

// The room steps back to be admired, pays its reward, and the game returns to the lobby behind the cover.
Task<> MiniGameStageManager::CompletionSequence() {
  const Ref<MiniGameStageManager> self(this);
  co_await Delay(kStepPause);
  if (!self->IsAlive()) co_return;
  Detach(miniGameUIView->Hide(false, false));
  // Stops whatever still moves the room before the two closing tweens start, which then run side
  // by side for the same time.
  Tweens::Kill(stageRoot);
  Detach(Tweens::Scale(stageRoot, stagePreviewScale, kMoveSeconds));
  co_await Tweens::LocalMove(stageRoot, {0, 0, 0}, kMoveSeconds);
  co_await Delay(kStepPause);
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::MiniGameCompleted);
  // Returns only after the reward window has closed, so the outro tutorial and the way back cannot
  // overlap it.
  co_await G::miniGameManager->OnMiniGameCompleted();
  co_await Delay(kStepPause);
  co_await G::tutorialService->TryStartSpecificTutorial(TutorialType::MiniGameOutro);
  const auto loader = G::uiRoot->LocationLoader.GetWindow();
  co_await loader->ActivateAnimation(true);
  Detach(G::sceneLoader->FirstLoad(false));
  Detach(loader->ActivateAnimation(false));
  co_await Until([] { return !G::sceneLoader->IsLoading; });
  // Sent once loading has ended. The rewards are read from the manager, which keeps them
  // independently of this stage object.
  F::AnimateCurrencies(G::miniGameManager->currentStageRewards);
}

std::string MiniGameStageManager::TakeNext(std::vector<std::string>& copies, int& index) {
  if (copies.empty()) return {};
  // Copied before the shuffle, which could put another key in this place. With three keys, the
  // third call returns the last one, sets the index back to 0 and mixes the list for the next
  // round.
  std::string key = copies[index];
  if (++index >= std::ssize(copies)) {
    index = 0;
    Common::Shuffle(copies);
  }
  return key;
}

// Not a plain getter: for a spot without a title of its own, each call uses up a question, so two
// calls can give different texts. Past the last spot it also falls back to a question.
std::string MiniGameStageManager::GetCurrentTitleCopy() {
  const bool inRange = currentProgress < std::ssize(progressingItems);
  const std::string own = inRange ? progressingItems[currentProgress]->titleCopyKey : std::string();
  return Zoq::Copy()->GetCopy(own.empty() ? TakeNext(questionCopies, questionIndex) : own);
}

void MiniGameStageManager::AutoFillStageItems() {
  progressingItems.clear();
  for (const Ref<SceneObject>& child : std::vector(stageRoot->Children())) {
    std::string lower = child->name;
    // The cast to unsigned char matters, because std::tolower is undefined for negative values
    // other than EOF. Only the spot's own name is compared without regard to case; the prefixes of
    // its parts must match exactly.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (!lower.starts_with("item_")) continue;
    const auto spot = child->AddComponent<MiniGameStageItem>();
    spot->focusPoint = child;
    for (const Ref<SceneObject>& part : std::vector(child->Children())) {
      if (part->name.starts_with("item_")) {
        if (const auto image = part->GetComponent<Image>()) spot->stageItems.push_back(image);
      } else if (part->name.starts_with("props_")) {
        if (const auto image = part->GetComponent<Image>()) spot->props.push_back(image);
      } else if (part->name.starts_with("PAR_")) {
        // A spot holds one marker, so with several "PAR_" parts the last one stays.
        spot->locationParticle = part->GetComponent<ParticleSystem>();
      }
    }
    // The order of the room's children becomes the order of play, and with it the spot number in
    // the picture names.
    progressingItems.push_back(spot);
  }
}
