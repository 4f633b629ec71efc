#include "presentation/dialog/first_frames_ahead.h"

#include <utility>
#include <vector>

#include "app/g.h"
#include "data/save/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/task.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "presentation/dialog/dialog_ui.h"
#include "simulation/level_events/dialog_event.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_service.h"
#include "ui/hub/front_window.h"
#include "ui/hub/ui_popup.h"

namespace {

// So many lessons' first lines are staged over one window, the likeliest first: more seldom speak over it.
constexpr size_t kLinesStagedOverAWindow = 4;

// What the lines were staged for: the window in front as it was read, the screen, the language, the lessons had and
// what the text shaper remembers. Another of any of them stages them again, once it has held for a frame: a window
// whose reading changes in every frame would have its lines staged for nothing.
struct Grounds {
  Ref<UIPopup> window;
  uint64_t reading = 0;
  Vec2 screen{0};
  LangSupport language = LangSupport::None;
  std::vector<TutorialEntry::State> marks;
  int64_t forgotten = -1;

  static Grounds Now() {
    FrontWindowReading::Kept();
    return {FrontWindow(),
            FrontWindowReading::KeptReadingsMade(),
            Screen::Size(),
            Zoq::Copy()->GetCurrentLanguageEnum(),
            G::userData->Tutorial.Marks(),
            TextSettingsForgotten()};
  }
  bool operator==(const Grounds&) const = default;
};

struct Staging {
  Grounds grounds;
  std::vector<TutorialService::Opening> openings;
  size_t next = 0;
  // A copy of the dialog's template, hidden, where the next line is staged: one for each line, as a line's first
  // frame shows it on a copy that no line has been shown on.
  Ref<DialogUI> box;
};
Staging staging;

void ThrowAwayTheBox() {
  if (const Ref<DialogUI> box = std::exchange(staging.box, nullptr); box && box->Owner()->IsAlive())
    Destroy(box->Owner());
}

const ResetHook kReset([] { staging = {}; });

// Shown as the conversation's first frame shows it, on a box of the dialog's and in the same place, her words keeping
// clear of what the lesson points at next where that is there at once, as it is in that frame; staged, and let go.
void StageTheFirstLine(DialogUI& box, const TutorialService::Opening& opening) {
  const IDialogEvent& conversation = *opening.conversation;
  const std::vector<NewDialogItem> lines = conversation.DialogSequence()->DialogItems();
  if (lines.empty()) return;
  const Ref<SceneObject> aimedAt = std::exchange(G::dialogUiFactory->KeepClearOf, nullptr);
  CancellationSource aiming;
  if (!opening.pointsAt.empty()) Detach(TutorialService::AimTheWordsAt(opening.pointsAt, aiming.Token()));
  box.Owner()->SetActive(true);
  box.PlaceCast(lines);
  box.SetUpFor(conversation);
  box.ShowLine(lines.front(), conversation);
  box.CancelTapToContinueSource();
  box.RehearseFirstFrame();
  box.Owner()->SetActive(false);
  aiming.Cancel();
  G::dialogUiFactory->KeepClearOf = aimedAt;
}

}  // namespace

bool FirstFramesAhead::StageOne() {
  const Ref<DialogUI> reserve = G::dialogUiFactory ? G::dialogUiFactory->CopyInReserve() : nullptr;
  if (!reserve || !FrontWindow()) return false;
  if (Grounds now = Grounds::Now(); now != staging.grounds) {
    ThrowAwayTheBox();
    staging.openings = G::tutorialService->OpeningsInFront();
    if (staging.openings.size() > kLinesStagedOverAWindow) staging.openings.resize(kLinesStagedOverAWindow);
    staging.next = 0;
    staging.grounds = std::move(now);
    return false;
  }
  if (staging.next >= staging.openings.size()) return false;
  if (!staging.box) {
    staging.box = Clone(G::dialogUiFactory->Prefab(), reserve->Owner()->Parent());
    staging.box->Owner()->SetActive(false);
    staging.box->HideEveryPlace();
    return true;
  }
  const TutorialService::Opening& opening = staging.openings[staging.next++];
  if (opening.conversation && opening.conversation->DialogSequence()) StageTheFirstLine(*staging.box, opening);
  ThrowAwayTheBox();
  return true;
}
