/*
 * Marks a picture as chosen by showing its selection object, and unmarks it by hiding that.
 */
#include "social/teams/profile_picture_view.h"

#include "engine/core/class_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ProfilePictureView, Component);

void ProfilePictureView::SetSelected(bool state) { selectionObject->SetActive(state); }
