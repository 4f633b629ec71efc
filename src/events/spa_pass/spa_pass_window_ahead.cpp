#include "events/spa_pass/spa_pass_window_ahead.h"

#include <optional>
#include <string>
#include <vector>

#include "app/g.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "events/spa_pass/spa_pass_service.h"
#include "events/spa_pass/spa_pass_window.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/windows_ahead.h"

namespace {

// What the window shows of the pass once grown in.
struct Shows {
  Ref<SpaPassWindow> window;
  int tier = 0, points = 0;
  bool paid = false, completed = false;
  std::vector<SpaPassEntryViewData> rows;
  int focus = 0;
  std::string timeLeft;

  static Shows Now(Ref<SpaPassWindow> window) {
    const SpaPassService& pass = *G::spaPassService;
    Shows now{.window = std::move(window),
              .tier = pass.VisualData.PopupTier,
              .points = pass.VisualData.PopupPoints,
              .paid = pass.IsSpaPassPaid(),
              .completed = pass.IsSpaPassCompleted(),
              .timeLeft = SpaPassWindow::TimeLeftText(pass.GetSpaPassEndTime())};
    pass.FillSpaPassEntries(now.rows, now.focus);
    return now;
  }
  bool operator==(const Shows&) const = default;
};

class Ahead final : public WindowInSlotAhead<SpaPassWindow, Shows, int64_t> {
 public:
  Ahead() : WindowInSlotAhead(&UIRoot::SpaPassPopup, &LobbyUI::SpaPassWhoseWindowComesNext) {}

  // The copy grown in is let go of once the window no longer comes.
  bool Comes() override {
    if (WindowInSlotAhead::Comes()) return true;
    LetGoOfTheCopyGrownIn();
    return false;
  }
  // The window as its opening's first frame shows it, and a copy of it beside, hidden, as it shows once grown in,
  // whose rows are listed a frame on.
  bool Fill() override {
    Window()->ReadLabels();
    LetGoOfTheCopyGrownIn();
    const Ref<SceneObject> copy = Clone(Window()->Owner(), Window()->Owner()->Parent());
    grownIn_ = copy->GetComponent<SpaPassWindow>();
    listing_ = grownIn_->FillAsGrownIn();
    return true;
  }
  bool FillsStill() const override { return listing_ && !listing_->IsDone(); }
  std::vector<BranchToCome> Beside() override {
    if (!grownIn_) return {};
    LayOutTheRowsAsTheyAreArranged();
    return {{grownIn_->Owner()}};
  }

 private:
  Shows ShowsNow(const Ref<SpaPassWindow>& window) const override { return Shows::Now(window); }
  // The window arranges the rows that it lists, those below its view too, and so lays out each of their labels that
  // fits its words, as they are on one line, where only those in view are drawn: the rows' rewards of the tiers
  // further on laid out their amounts as the rows were listed. A copy never shown arranges none of them, and what it
  // draws is read only in view; its rows' labels are laid out here as the window's arrangement lays them out.
  void LayOutTheRowsAsTheyAreArranged() const {
    const Ref<SceneObject> rows = grownIn_->entryParentTransform;
    for (const Ref<Text>& label : rows->GetComponentsInChildren<Text>(true)) {
      if (ShowsWithin(*label->Owner(), *rows)) label->PreferredWidth();
    }
  }
  static bool ShowsWithin(const SceneObject& part, const SceneObject& branch) {
    for (const SceneObject* at = &part; at && at != &branch; at = at->Parent().Get()) {
      if (!at->ActiveSelf()) return false;
    }
    return true;
  }
  void LetGoOfTheCopyGrownIn() {
    if (grownIn_) Destroy(grownIn_->Owner());
    grownIn_ = nullptr;
    listing_.reset();
  }

  Ref<SpaPassWindow> grownIn_;
  std::optional<Task<>> listing_;
};
Ahead ahead;
const ResetHook kReset([] { ahead = {}; });

}  // namespace

WindowAhead& SpaPassWindowAhead::Window() { return ahead; }
