// Shows the device's save beside the cloud's, and keeps the one that the player chooses.
#pragma once

#include "ui/hub/ui_popup.h"

class CustomButton;
class Image;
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
    OptionalRef<Image> coin;
  };
  static void Fill(const Column& column, const CloudSaveSnapshot& snapshot);

  void OnCreated() override;
  void OnLocal();
  Task<> OnServer();

  Ref<CustomButton> localButton, serverButton;
  Ref<Text> txtTitle, txtDescription;
  Ref<Text> txtTitleLocationLocal, txtLevelLocal, txtDateLocal, txtTimeLocal, txtGemLocal, txtMoneyLocal;
  Ref<Text> txtTitleLocationServer, txtLevelServer, txtDateServer, txtTimeServer, txtGemServer, txtMoneyServer;
  // Each save's money is the cash of the map it was playing, drawn in that map's coin.
  OptionalRef<Image> imgMoneyLocal, imgMoneyServer;
  FIELDS(localButton, serverButton, txtTitle, txtDescription, txtTitleLocationLocal, txtLevelLocal, txtDateLocal,
         txtTimeLocal, txtGemLocal, txtMoneyLocal, txtTitleLocationServer, txtLevelServer, txtDateServer, txtTimeServer,
         txtGemServer, txtMoneyServer, imgMoneyLocal, imgMoneyServer)

  std::shared_ptr<CloudSaveData> serverData;
};
