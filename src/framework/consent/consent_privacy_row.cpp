/*
 * Fills the row's two labels from the view data and opens the stored link when the button is
 * clicked.
 */
#include "framework/consent/consent_privacy_row.h"

#include "engine/core/class_registry.h"
#include "engine/ui/text.h"
#include "framework/util/ui_extensions.h"
#include "platform/device.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ConsentPrivacyRow, Component);

void ConsentPrivacyRow::OnCreated() { button->onClick.Add(this, &ConsentPrivacyRow::LinkButtonClicked); }

void ConsentPrivacyRow::SetUp(const ViewData& viewData) {
  // Copied into the row, since a click comes when SetUp's argument may be gone.
  providerLink = viewData.Link;
  TrySetText(providerText, viewData.Provider);
  TrySetText(providerLinkText, viewData.Link);
}

void ConsentPrivacyRow::LinkButtonClicked() { Application::OpenURL(providerLink); }
