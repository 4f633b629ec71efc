/*
 * Lets the player edit a profile in newProfile and copies it whole into the save once its name
 * passes the rules. Show builds the picture buttons and marks one; from then on typing and
 * clicking change only newProfile, and OnOkPressed is the one place here that writes the save.
 * Closing by OnExit leaves the save as it was.
 */
#include "social/teams/profile_create_edit_window.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "data/save/user_data.h"
#include "engine/core/class_registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "social/teams/profile_name_rule.h"
#include "social/teams/profile_picture_view.h"
#include "social/teams/team_data_store.h"
#include "ui/alerts/alert_service.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(ProfileCreateEditWindow, Component);

namespace {
constexpr float kAlertSeconds = 3;
}  // namespace

bool ProfileCreateEditWindow::HasProfile() { return !G::userData->Team.Profile.Name.empty(); }

void ProfileCreateEditWindow::OnCreated() {
  // The name follows each change of the text, so OnOkPressed judges this copy and does not read
  // the input itself.
  nameInput->onValueChanged.Add(this, [this](const std::string& text) { newProfile.Name = text; });
  exitButton->onClick.Add(this, &ProfileCreateEditWindow::OnExit);
  okButton->onClick.Add(this, &ProfileCreateEditWindow::OnOkPressed);
}

void ProfileCreateEditWindow::Show(bool canExit) {
  txtTitle->SetCopyKey("Popup_Profile_Title");
  txtAvatarHeader->SetCopyKey("Popup_Profile_Avatar_Header");
  txtNameHeader->SetCopyKey("Popup_Profile_Name_Header");
  txtNamePlaceHolder->SetCopyKey("Popup_Profile_Name_PlaceHolder");
  okButton->txt->SetCopyKey("Popup_Profile_Button");

  exitButtonPanel->SetActive(canExit);
  loading->SetActive(true);
  Owner()->SetActive(true);

  // Shown again, the panel offers its pictures afresh rather than a second set.
  for (const auto& view : pictureViews) Destroy(view->Owner());
  // Emptied along with the objects destroyed above, so that the loop again puts picture n at
  // position n, which SelectPicture relies on.
  pictureViews.clear();
  for (int index = 0; index < pictureCount; ++index) {
    const auto view = Clone(picturePrefab->Owner(), holder)->GetComponent<ProfilePictureView>();
    view->Owner()->SetActive(true);
    view->Picture->sprite = G::asset->GetSprite(fmt::format("profile_picture_{}", index));
    // The index is captured by value, since each button must keep its own number after the loop
    // has moved on.
    view->Button->onClick.Add(this, [this, index] { SelectPicture(index); });
    pictureViews.push_back(view);
  }
  // Comes after the loop because it marks one of the new views. A saved number that has no sprite
  // comes back from PlayerPicture as 0.
  SelectPicture(HasProfile() ? TeamDataStore::PlayerPicture() : 0);
  loading->SetActive(false);
}

void ProfileCreateEditWindow::SelectPicture(int index) {
  newProfile.BadgeIndex = index;
  // With eight views and index 3, the view at 3 is marked and the other seven are unmarked, so no
  // earlier choice stays lit.
  for (int at = 0; at < static_cast<int>(pictureViews.size()); ++at) pictureViews[at]->SetSelected(at == index);
}

void ProfileCreateEditWindow::OnExit() { Owner()->SetActive(false); }

std::string ProfileCreateEditWindow::NameProblem(std::string_view name) {
  // An empty name is refused here, as a character problem and not as a length one. "Ann B" is five
  // units long, but its space fails this rule first.
  if (!ProfileNameRule::IsWordOnly(name)) return "Alert_Profile_NameMustIncludeAlphanumeric";
  const int length = ProfileNameRule::Utf16Length(name);
  // Both bounds are allowed: 5 and 15 units pass, 4 and 16 do not.
  if (length < ProfileNameRule::kShortest || length > ProfileNameRule::kLongest) return "Alert_Profile_NameLength";
  return "";
}

void ProfileCreateEditWindow::OnOkPressed() {
  // One refusal at a time: the newest is what the name breaks now, and two would stand over the panel's title.
  for (const char* rule : {"Alert_Profile_NameMustIncludeAlphanumeric", "Alert_Profile_NameLength"})
    G::alertService->WithdrawGameAlert(Zoq::Copy()->GetCopy(rule));
  // The problem is a copy key, not a text. The alert looks it up just as the withdrawal above
  // does, so the two texts match.
  if (const std::string problem = NameProblem(newProfile.Name); !problem.empty()) {
    Detach(G::alertService->ShowGameAlert(Zoq::Copy()->GetCopy(problem), AlertType::Error, kAlertSeconds));
    return;
  }
  G::userData->Team.Profile = newProfile;
  Owner()->SetActive(false);
}
