#include "ui/states/button_popups.h"

#include "app/g.h"
#include "engine/core/class_registry.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"

REGISTER_CLASS(ButtonPopup, ZoqUI);
REGISTER_CLASS(GeneralPopup, ButtonPopup);
REGISTER_CLASS(NoInternetPopup, ButtonPopup);

Task<> ButtonPopup::Enter(StateChangePayload payload) {
  callback = payload.First<std::function<void()>>().value_or(nullptr);
  anim->SetTrigger("show");
  return WaitUntilState(STATE_ACTIVE);
}

Task<> ButtonPopup::Exit() {
  anim->SetTrigger("hide");
  return WaitUntilState(STATE_INACTIVE);
}

bool ButtonPopup::Close(PopupState ownState) const {
  if (!G::ui->IsAtHead(ownState)) return false;
  if (callback) callback();
  G::ui->PopPopup();
  return true;
}

void GeneralPopup::Init() {
  ButtonPopup::Init();
  okButton->onClick.Add(this, &GeneralPopup::OnOK);
}

void NoInternetPopup::Init() {
  ButtonPopup::Init();
  retryButton->onClick.Add(this, &NoInternetPopup::OnRetry);
  closeButton->onClick.Add(this, &NoInternetPopup::OnGiveUp);
}

// A player may go on offline, unless something is waiting for the retry.
Task<> NoInternetPopup::Enter(StateChangePayload payload) {
  const Task<> opening = ButtonPopup::Enter(std::move(payload));
  closeButton->SetActive(!callback);
  return opening;
}

// A second loading popup in a row would never be entered, and so never close.
void NoInternetPopup::OnRetry() {
  if (Close(PopupState::NoInternet) && !G::ui->PopupQueueContains(PopupState::Loading))
    G::ui->QueuePopup(PopupState::Loading, {true});
}
