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
  // The labels of one save.
  struct Column {
    Ref<Text> title, level, date, time, gem, money;
  };
  static void Fill(const Column& column, const CloudSaveSnapshot& snapshot);

  void OnCreated() override;
  void OnLocal();
  Task<> OnServer();

  Ref<CustomButton> localButton, serverButton;
  Ref<Text> txtTitle, txtDescription;
  Ref<Text> txtTitleLocationLocal, txtLevelLocal, txtDateLocal, txtTimeLocal, txtGemLocal, txtMoneyLocal;
  Ref<Text> txtTitleLocationServer, txtLevelServer, txtDateServer, txtTimeServer, txtGemServer, txtMoneyServer;
  FIELDS(localButton, serverButton, txtTitle, txtDescription, txtTitleLocationLocal, txtLevelLocal, txtDateLocal,
         txtTimeLocal, txtGemLocal, txtMoneyLocal, txtTitleLocationServer, txtLevelServer, txtDateServer, txtTimeServer,
         txtGemServer, txtMoneyServer)

  std::shared_ptr<CloudSaveData> serverData;
};
