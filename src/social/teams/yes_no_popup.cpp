/*
 * Asks a question by showing its object and suspending until a button is pressed. Click handlers
 * write the button's index into a shared slot that the wait watches, and both ways out disconnect
 * them.
 */
#include "social/teams/yes_no_popup.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(YesNoPopup, Component);

Task<bool> YesNoPopup::Show(CancellationToken token) {
  Owner()->SetActive(true);
  std::vector<Ref<CustomButton>> buttons;
  for (const auto& button : {yesButton, noButton, closeButton}) {
    // Missing buttons are skipped, so indices close up: without yesButton, noButton is 0 and
    // answers true.
    if (button) buttons.push_back(button);
  }
  auto pressed = std::make_shared<std::optional<size_t>>();
  std::vector<Connection> listening;
  for (size_t index = 0; index < buttons.size(); ++index) {
    listening.push_back(buttons[index]->onClick.Add([pressed, index] {
      // The first press counts; later ones change nothing.
      if (!*pressed) *pressed = index;
    }));
  }
  const auto stopListening = [&listening] {
    for (const Connection& connection : listening) connection.Disconnect();
  };
  try {
    co_await Until([pressed] { return pressed->has_value(); }, token);
  } catch (const Cancelled&) {
    stopListening();
    throw;
  }
  stopListening();
  Owner()->SetActive(false);
  co_return **pressed == 0;
}
