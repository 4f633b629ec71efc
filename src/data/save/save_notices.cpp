#include "data/save/save_notices.h"

#include <optional>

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

std::optional<SaveNotices::Reading> readingDue;
bool unwritableDue = false;
bool failing = false;
const ResetHook kReset = ResetHook::For(readingDue, unwritableDue, failing);

const char* CopyKeyOf(SaveNotices::Reading reading) {
  switch (reading) {
    case SaveNotices::Reading::Restored: return "Save_Restored";
    case SaveNotices::Reading::RestoredEarlier: return "Save_RestoredEarlier";
    case SaveNotices::Reading::PartKept: return "Save_CouldNotRead";
    case SaveNotices::Reading::ProgressKept: return "Save_CouldNotReadBalances";
    case SaveNotices::Reading::Lost: return "Save_Lost";
  }
  return "Save_CouldNotRead";
}

// Outside the write that failed, which may stand deep in a claim or a purchase.
Task<> ShowDueOnNextFrame() {
  co_await NextFrame();
  SaveNotices::ShowDue();
}

// The notice speaks of the save, not of the window in front, which the write that failed may well be closing. Told
// again while it still shows, it stands its full time from then, once.
void Tell(bool& due, const char* copyKey) {
  if (!std::exchange(due, false)) return;
  const auto alerts = G::uiRoot->AlertUi.GetWindow();
  std::string text = Zoq::Copy()->GetCopy(copyKey);
  alerts->RemoveAlert(text);
  Detach(alerts->CreateAlert(std::move(text), AlertType::Error, kNoticeSeconds, AlertUi::Speaks::OfTheDevice));
}

}  // namespace

void SaveNotices::Read(Reading reading) { readingDue = reading; }

std::optional<SaveNotices::Reading> SaveNotices::TakeReadingDue() { return std::exchange(readingDue, std::nullopt); }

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

void SaveNotices::ReturnedToLobby() {
  if (!failing) return;
  unwritableDue = true;
  ShowDue();
}

void SaveNotices::ShowDue() {
  if (!G::gameReady || !G::uiRoot) return;
  ShowReading();
  // Only room that the player can free is asked for: a store that another program holds, or a disk that fails, is not
  // told as a full one.
  Tell(unwritableDue, Preferences::FailedForRoom() ? "Save_CannotWrite" : "Save_CannotWriteNow");
}

void SaveNotices::ShowReading() {
  if (!readingDue || !G::uiRoot) return;
  bool due = true;
  Tell(due, CopyKeyOf(*std::exchange(readingDue, std::nullopt)));
}
