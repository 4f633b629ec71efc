#include "data/save/save_notices.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "platform/storage/preferences.h"
#include "ui/alerts/alert_type.h"
#include "ui/alerts/alert_ui.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr float kNoticeSeconds = 6;

bool unreadDue = false;
bool restoredDue = false;
bool unwritableDue = false;
bool failing = false;
const ResetHook kReset = ResetHook::For(unreadDue, restoredDue, unwritableDue, failing);

// Outside the write that failed, which may stand deep in a claim or a purchase.
Task<> ShowDueOnNextFrame() {
  co_await NextFrame();
  SaveNotices::ShowDue();
}

// The notice speaks of the save, not of the window in front, which the write that failed may well be closing.
void Tell(bool& due, const char* copyKey) {
  if (!std::exchange(due, false)) return;
  Detach(G::uiRoot->AlertUi.GetWindow()->CreateAlert(Zoq::Copy()->GetCopy(copyKey), AlertType::Error, kNoticeSeconds,
                                                     AlertUi::Speaks::OfTheDevice));
}

}  // namespace

void SaveNotices::CouldNotRead(bool restored) { (restored ? restoredDue : unreadDue) = true; }

void SaveNotices::Watch() {
  Preferences::WatchFailing([](bool storeFailing) {
    Written(!storeFailing);
    if (storeFailing) Detach(ShowDueOnNextFrame());
  });
}

void SaveNotices::Written(bool written) {
  if (written == !failing) return;
  failing = !written;
  unwritableDue = failing;
}

void SaveNotices::ShowDue() {
  if (!G::gameReady || !G::uiRoot) return;
  Tell(unreadDue, "Save_CouldNotRead");
  Tell(restoredDue, "Save_Restored");
  Tell(unwritableDue, "Save_CannotWrite");
}
