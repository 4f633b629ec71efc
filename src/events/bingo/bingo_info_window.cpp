/*
 * Ties the close button's click to hiding the popup, once at creation.
 */
#include "events/bingo/bingo_info_window.h"

#include "engine/core/class_registry.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(BingoInfoWindow, UIPopup);

void BingoInfoWindow::OnCreated() { close->onClick.Add(this, &BingoInfoWindow::Close); }
