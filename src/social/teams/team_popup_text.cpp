/*
 * Hands the two copy keys, fixed by each message's constructor, to its texts every time the
 * message is enabled.
 */
#include "social/teams/team_popup_text.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(TeamPopupText, Component);
REGISTER_CLASS(TeamCreatedPopup, TeamPopupText);
REGISTER_CLASS(TeamLeavePopup, TeamPopupText);
REGISTER_CLASS(TeamLeaveDeletePopup, TeamPopupText);

void TeamPopupText::OnEnabled() {
  title->SetCopyKey(titleKey_);
  subTitle->SetCopyKey(subTitleKey_);
}
