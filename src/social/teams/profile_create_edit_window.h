// The panel in the teams window where the player picks the name and picture that teams know them by. A valid OK
// copies it into the save, which the next save writes; edits after that change the save only with another OK.
#pragma once

#include "data/save/feature_records.h"
#include "engine/scene/component.h"

class CustomButton;
class ProfilePictureView;
class Text;
class TextInput;

class ProfileCreateEditWindow : public Component {
 public:
  // Without an exit, only a valid OK closes it.
  void Show(bool canExit);
  void SelectPicture(int index);
  void OnExit();
  void OnOkPressed();
  // The message of the first rule that the name breaks, the character rule winning; empty when it keeps both.
  static std::string NameProblem(std::string_view name);

  int pictureCount = 8;
  Ref<Text> txtTitle, txtAvatarHeader, txtNameHeader, txtNamePlaceHolder;
  Ref<TextInput> nameInput;
  Ref<SceneObject> holder;
  Ref<ProfilePictureView> picturePrefab;
  Ref<SceneObject> loading;
  Ref<CustomButton> okButton, exitButton;
  Ref<SceneObject> exitButtonPanel;
  FIELDS(pictureCount, txtTitle, txtAvatarHeader, txtNameHeader, txtNamePlaceHolder, nameInput, holder, picturePrefab,
         loading, okButton, exitButton, exitButtonPanel)

  // A save without a name holds no profile.
  static bool HasProfile();

  PlayerProfile newProfile;  // Being edited.
  std::vector<Ref<ProfilePictureView>> pictureViews;

 private:
  void OnCreated() override;
};
