#include "ui/popups/no_internet_window.h"

#include "app/signals/f.h"
#include "engine/content/bundle.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(NoInternetWindow, UIPopup);

namespace {

struct Wording {
  std::string title, description, button;
};

Wording WordingFor(NoInternetReason reason) {
  // Before the copy texts are read the popup can only say, in English, what is wrong with the connection.
  if (!Zoq::Copy()->isInited) return {"No internet connection!", "Please enable your internet connection.", "Ok"};

  const auto fromCopy = [](const std::string& prefix) -> Wording {
    const auto copy = [&](const char* suffix) { return Zoq::Copy()->GetCopy(prefix + suffix); };
    return {copy("_Title"), copy("_Desc"), copy("_Button")};
  };
  switch (reason) {
    case NoInternetReason::FailedGetTime: return fromCopy("Popup_Failed_Server");
    case NoInternetReason::FailedDownloadHeader: return fromCopy("Popup_Failed_Header");
    case NoInternetReason::FailedDownloadBundle: return fromCopy("Popup_Failed_Download");
    case NoInternetReason::NoRoomForDownload: return fromCopy("Popup_NoRoom_Download");
    default: return fromCopy("Popup_No_Internet");
  }
}

}  // namespace

void NoInternetWindow::OnCreated() { closeButton->onClick.Add(this, &NoInternetWindow::OnConfirm); }

void NoInternetWindow::Setup(NoInternetReason reason, std::function<void()> custom, float actionDelayInSecond) {
  if (custom) customAction.push_back(std::move(custom));
  actionDelay = actionDelayInSecond;

  const Wording wording = WordingFor(reason);
  // A full device is no fault of the connection, and its picture does not show one.
  picture->sprite = Content::Find<Sprite>(reason == NoInternetReason::NoRoomForDownload ? "no_room" : "no_internet");
  titleText->SetText(wording.title);
  descText->SetText(wording.description);
  closeButton->txt->SetText(wording.button);
}

Task<> NoInternetWindow::OnConfirm() {
  Detach(Hide());
  if (isInvokingAction) co_return;
  if (customAction.empty()) co_return F::LobbyDequeue();

  isInvokingAction = true;
  co_await Delay(actionDelay);
  // A retry that fails at once sets this window up again, so it must find it idle.
  isInvokingAction = false;
  for (const auto& retry : std::exchange(customAction, {})) retry();
}
