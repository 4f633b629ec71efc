/*
 * Runs the connection check as a detached task, which pops the popup when it ends and, on failure,
 * queues the no-internet popup. That popup's retry queues this one again with true.
 */
#include "ui/states/loading_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/parameter.h"
#include "engine/core/class_registry.h"
#include "framework/time_manager.h"
#include "server/server_util.h"
#include "social/social_handler.h"
#include "ui/hub/ui_manager.h"

REGISTER_CLASS(LoadingPopup, ZoqUI);

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;

}  // namespace

void LoadingPopup::Init() { social = G::gameSupport->socialHandler; }

Task<> LoadingPopup::Enter(StateChangePayload payload) {
  // Detached because the check ends by popping this popup; awaiting it would keep the entry
  // unfinished until then.
  Detach(CheckConnection(payload.First<bool>().value_or(false)));
  return NextFrame();
}

Task<> LoadingPopup::CheckConnection(bool sessionFirst) {
  bool connected = false;
  if (!sessionFirst) connected = Parameter::BYPASS_SERVER || co_await SyncTime();
  // Reached when the session goes first or when the plain time request failed. Connect asks for
  // the time itself, so success here also means a synced clock.
  if (!connected) connected = co_await Connect();

  G::ui->PopPopup();
  if (!connected) G::ui->QueuePopup(PopupState::NoInternet);
}

Task<bool> LoadingPopup::Connect() {
  const RequestHandlePtr request = RequestHandle::New();
  co_await social->CheckAndInitializeSession(request, true);
  if (!request->Succeeded()) co_return false;
  co_return co_await SyncTime();
}

Task<bool> LoadingPopup::SyncTime() {
  const auto answer = co_await Util::ServerGetTime();
  if (!answer) co_return false;
  // The answer is in milliseconds and the division drops the remainder, so 1500 gives 1.
  G::time->SyncTime(answer->timestamp() / kMillisecondsPerSecond);
  G::AddOfflineTime();
  Detach(social->PullSocialData());
  co_return true;
}
