/*
 * Keeps two records of the open popups, names and objects, and switches each popup's object as it
 * enters or leaves them. Opening and closing both pass through OnPopupCommand, which then decides
 * afresh whether the game's interface is hidden.
 */
#include "ui/hub/popup_handler.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "ui/hub/ui_popup.h"

void PopupHandler::OnPopupCommand(bool open, Ref<UIPopup> window) {
  const std::string& name = window->Owner()->name;
  if (open) {
    currentPopups.push_back(name);
    // A name may be listed twice, an object only once; closing takes away one name but the object
    // altogether.
    if (std::ranges::count(currentPopupObjs, window) == 0) currentPopupObjs.push_back(window);
  } else {
    if (const auto first = std::ranges::find(currentPopups, name); first != currentPopups.end())
      currentPopups.erase(first);
    std::erase(currentPopupObjs, window);
  }
  window->SetActive(open);
  // A popup that doesn't hide the interface leaves its state as it was.
  if (G::gameReady && HidesUi(window)) {
    F::HideUI(std::ranges::any_of(currentPopupObjs, [this](const auto& popup) { return HidesUi(popup); }));
  }
}

bool PopupHandler::HasAnyOpenPopupsExcept(const Ref<UIPopup>& thisOne) const {
  return std::ranges::any_of(currentPopupObjs, [&](const auto& popup) { return popup != thisOne; });
}

void PopupHandler::ClearPopups() {
  std::erase(currentPopupObjs, nullptr);
  // Walks a copy, as each command erases from the list itself.
  for (const auto& popup : std::vector(currentPopupObjs)) OnPopupCommand(false, popup);
  forceHide = false;
  currentPopups.clear();
  currentPopupObjs.clear();
}

bool PopupHandler::HidesUi(const Ref<UIPopup>& window) const {
  return std::ranges::count(popupsNotHideUi, window->Owner()->name) == 0;
}
