// Shows the device's save beside the cloud's, and keeps the one that the player chooses.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Text;
struct CloudSaveData;
struct CloudSaveSnapshot;

class LoadDataPopup : public UIPopup {
 public:
  void SetUp(const CloudSaveSnapshot& localSnapshot, const CloudSaveSnapshot& serverSnapshot,
             std::shared_ptr<CloudSaveData> data);

 private:
  struct Preview {
    void Show(const CloudSaveSnapshot& snapshot) const;

    Ref<Text> txtLevel, txtDate, txtTime, txtGem, txtMoney;
    FIELDS(txtLevel, txtDate, txtTime, txtGem, txtMoney)
  };

  void OnCreated() override;
  void OnLocal();
  Task<> OnServer();

  Ref<CustomButton> localButton, serverButton;
  Preview local, server;
  FIELDS(localButton, serverButton, local, server)

  std::shared_ptr<CloudSaveData> serverData;
};
