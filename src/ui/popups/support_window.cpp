/*
 * Checks a message and an optional address, hands the message on, and goes back to the settings. A
 * press of send first clears the last objection, then either shows a new one or sends and closes.
 * The text of the shown objection is the shared state: typing, sending and closing each withdraw
 * that alert by its text. Closing also empties both fields, so the message has to be read before
 * the form closes.
 */
#include "ui/popups/support_window.h"

#include "app/g.h"
#include "app/game_support.h"
#include "engine/core/class_registry.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "services/share/share_handler.h"
#include "ui/alerts/alert_service.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(SupportWindow, UIPopup);

namespace {

constexpr int kLeastMessageCharacters = 10;

int64_t CharacterCount(std::string_view utf8) {
  // In UTF-8 a character's later bytes start with the bits 10, so counting the other bytes counts
  // characters: "é" takes two bytes and counts once.
  return std::ranges::count_if(utf8, [](char byte) { return (byte & 0xC0) != 0x80; });
}

// "Ann <ann@spa.example>" and "Ann ann@spa.example" both hold "ann@spa.example".
std::string_view WithoutDisplayName(std::string_view address) {
  // Without a space rfind gives npos, and adding one wraps it to 0, so a bare address comes back
  // whole.
  if (!address.ends_with('>')) return address.substr(address.rfind(' ') + 1);
  const size_t open = address.rfind('<');
  // The 2 takes off both brackets: in "Ann <a@b>" the size is 9 and the bracket is at 4, so 3
  // characters from 5 give "a@b".
  return open == address.npos ? address : address.substr(open + 1, address.size() - open - 2);
}

// Words with single dots between them.
bool IsDottedName(std::string_view name) {
  return name.find_first_of(" \t@<>()[]\\,;:\"") == name.npos &&
         std::ranges::none_of(Split(name, '.'), [](const std::string& word) { return word.empty(); }) && !name.empty();
}

}  // namespace

void SupportWindow::OnCreated() {
  send->onClick.Add(this, &SupportWindow::OnSend);
  close->onClick.Add(this, &SupportWindow::OnClose);
  for (const auto& input : {messageInput, emailInput})
    input->onValueChanged.Add(this, [this](const std::string&) { WithdrawObjection(); });
}

void SupportWindow::Setup() {
  txtTitle->SetCopyKey("Popup_Support_Title");
  txtInputMessageHeader->SetCopyKey("Popup_Support_Input_Message_Header");
  txtInputEmailHeader->SetCopyKey("Popup_Support_Input_Email_Header");
  messageInput->Placeholder()->SetCopyKey("Popup_Support_Input_Message_PlaceHolder");
  emailInput->Placeholder()->SetCopyKey("Popup_Support_Input_Email_PlaceHolder");
  send->txt->SetCopyKey("Popup_Support_Button");
}

bool SupportWindow::IsEmailsValid(std::string_view emailAddress) {
  if (emailAddress.empty()) return true;
  const std::string_view address = WithoutDisplayName(Trim(emailAddress));
  const size_t at = address.find('@');
  // A second @ lands in the part after the first, where IsDottedName refuses it.
  return at != address.npos && IsDottedName(address.substr(0, at)) && IsDottedName(address.substr(at + 1));
}

const char* SupportWindow::Objection() const {
  if (!IsEmailsValid(emailInput->GetText())) return "Alert_Support_EmailNotValid";
  if (messageInput->GetText().empty()) return "Alert_Support_PleaseInputMessage";
  // Characters count here rather than bytes, so nine times "é" is still too short though it fills
  // 18 bytes.
  if (CharacterCount(messageInput->GetText()) < kLeastMessageCharacters) return "Alert_Support_MessageLength";
  return nullptr;
}

// One objection at a time: a second press replaces the first rather than piling another on it.
Task<> SupportWindow::OnSend() {
  WithdrawObjection();
  if (const char* objection = Objection()) {
    shownObjection = Zoq::Copy()->GetCopy(objection);
    return G::alertService->ShowGameAlert(shownObjection, AlertType::Error);
  }
  G::gameSupport->shareHandler->SendSupportMail(messageInput->GetText());
  return CloseAfterSending();
}

// The mail leaves through the device's own mail, so the form says where the message went, over the settings that
// open in its place.
Task<> SupportWindow::CloseAfterSending() {
  co_await OnClose();
  Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy("Alert_Support_MessageReady"), AlertType::Normal));
}

void SupportWindow::WithdrawObjection() {
  if (shownObjection.empty()) return;
  G::alertService->WithdrawGameAlert(std::exchange(shownObjection, {}));
}

Task<> SupportWindow::OnClose() {
  WithdrawObjection();
  messageInput->SetText("");
  emailInput->SetText("");
  Detach(Hide());
  return G::lobbyUI->OpenSettings();
}
