#include "data/save/save_notices.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/alerts/alert_type.h"

namespace {

constexpr float kNoticeSeconds = 6;

bool unreadDue = false;
bool unwritableDue = false;
bool failing = false;
const ResetHook kReset = ResetHook::For(unreadDue, unwritableDue, failing);

void Tell(bool& due, const char* copyKey) {
  if (!std::exchange(due, false)) return;
  F::ShowAlert(AlertType::Error, Zoq::Copy()->GetCopy(copyKey), kNoticeSeconds);
}

}  // namespace

void SaveNotices::CouldNotRead() { unreadDue = true; }

void SaveNotices::Written(bool written) {
  if (written == !failing) return;
  failing = !written;
  unwritableDue = failing;
}

void SaveNotices::ShowDue() {
  if (!G::gameReady || !G::uiRoot) return;
  Tell(unreadDue, "Save_CouldNotRead");
  Tell(unwritableDue, "Save_CannotWrite");
}
