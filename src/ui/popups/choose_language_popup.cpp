/*
 * Binds the click handlers once, when the popup is created, and refreshes the labels and toggles
 * each time SetUp runs. A click on a language other than the current one switches and saves it,
 * reloads the lobby and hides the popup. The close button hides it too, but leads back to the
 * settings.
 */
#include "ui/popups/choose_language_popup.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"
#include "ui/widgets/toggle_button.h"

REGISTER_CLASS(ChooseLanguagePopup, UIPopup);

void ChangeLanguageButton::SetActive(bool isActive) const {
  button->SetState(isActive);
  button->Button->SetEnabled(isActive);
}

void ChooseLanguagePopup::OnCreated() {
  closeButton->onClick.Add(this, [this] { Detach(OnClose(/*backToSettings=*/true)); });
  for (const ChangeLanguageButton& entry : changeLanguageButtons) {
    // The handler holds its own copy of the language, so it does not depend on the list entry
    // staying where it is.
    entry.button->Button->onClick.Add(this, [this, language = entry.langEnum] { ChangeLanguage(language); });
  }
}

void ChooseLanguagePopup::SetUp() {
  titleText->SetCopyKey("Popup_Settings_ChooseLanguage_Title");
  const CopyManager& copy = *Zoq::Copy();
  const std::vector<LangSupport> enabled = copy.GetEnabledLanguage();
  for (const auto& [language, toggle] : changeLanguageButtons) {
    toggle->Button->txt->SetText(copy.GetCurrentLanguageName(language));
    toggle->SetState(language != copy.GetCurrentLanguageEnum());
    // English stays active whatever the configuration says; another language must be in the
    // enabled list. With an empty list, only an English entry is left.
    toggle->SetActive(language == LangSupport::EN || std::ranges::count(enabled, language) > 0);
  }
}

void ChooseLanguagePopup::ChangeLanguage(LangSupport lang) {
  // Picking the current language saves nothing, reloads nothing and leaves the popup open.
  if (lang == Zoq::Copy()->GetCurrentLanguageEnum()) return;
  Zoq::Copy()->ChangeLanguage(lang, /*shouldSave=*/true);
  // The reload starts after the language has changed, and the settings are not reopened because
  // the lobby that holds them is being reloaded.
  Detach(G::sceneLoader->ReloadLobby());
  Detach(OnClose(/*backToSettings=*/false));
}

Task<> ChooseLanguagePopup::OnClose(bool backToSettings) {
  Detach(Hide());
  if (backToSettings) co_await G::lobbyUI->OpenSettings();
}
