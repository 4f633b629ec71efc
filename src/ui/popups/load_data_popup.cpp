/*
 * Puts two save snapshots side by side and carries out the player's choice between them. SetUp
 * fills both columns and keeps the full cloud save in serverData until OnServer hands it over.
 * Keeping the local save writes and uploads it, then closes at once; taking the cloud save
 * replaces the user data and reloads the lobby before the popup closes. Both paths store the
 * platform id first.
 */
#include "ui/popups/load_data_popup.h"

#include "app/g.h"
#include "app/game_support.h"
#include "assets/asset_manager.h"
#include "commerce/currency/currency_type.h"
#include "data/save/cloud_save_data.h"
#include "data/save/cloud_save_handler.h"
#include "engine/core/class_registry.h"
#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/number_texts.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "meta/saga/level_info_data.h"
#include "meta/saga/saga_map_service.h"
#include "social/social_handler.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(LoadDataPopup, UIPopup);

namespace {

// The map of a save's furthest level, whose cash its money is.
int MapOf(const CloudSaveSnapshot& snapshot) {
  const SagaMapService& saga = *G::sagaMapService;
  // The lookup takes an index one below the saved level: 25 asks for 24, while 1 and 0 both ask
  // for 0, never for a negative index.
  return saga.GetSpaLocationMapId(saga.ConvertToLevelInfoData(std::max(snapshot.currentLastLevel - 1, 0)).Location);
}

}  // namespace

// The time of a save is shown as the server wrote it, in UTC.
void LoadDataPopup::Fill(const Column& column, const CloudSaveSnapshot& snapshot) {
  const DateTime saved = DateTime::FromUnixSeconds(snapshot.saveTime);
  const TimeSpan time = saved.TimeOfDay();
  // The player sees the saved level as it is, without the subtraction that MapOf makes: 25 reads
  // as 25.
  column.level->SetText(
      CopyUtil::Format(Zoq::Copy()->GetCopy("Popup_CloudSave_LoadData_Level"), "0", snapshot.currentLastLevel));
  column.date->SetText(fmt::format("{}-{:02}-{:02}", saved.Year(), saved.Month(), saved.Day()));
  // Each part is padded to two digits, so five past nine reads 09:05:00.
  column.time->SetText(fmt::format("{:02}:{:02}:{:02}", time.Hours(), time.Minutes(), time.Seconds()));
  column.gem->SetText(PrettyString(snapshot.currentGem));
  column.money->SetText(PrettyString(snapshot.currentMoney));
  TrySetSprite(column.coin, G::asset->GetCurrencySprite(CurrencyType::Coins, MapOf(snapshot), /*currencyId=*/0,
                                                        /*currencyVersion=*/1, /*checkIsTLS=*/false));
}

void LoadDataPopup::OnCreated() {
  localButton->onClick.Add(this, &LoadDataPopup::OnLocal);
  serverButton->onClick.Add(this, &LoadDataPopup::OnServer);
}

void LoadDataPopup::SetUp(const CloudSaveSnapshot& localSnapshot, const CloudSaveSnapshot& serverSnapshot,
                          std::shared_ptr<CloudSaveData> data) {
  serverData = std::move(data);
  txtTitle->SetCopyKey("Popup_CloudSave_LoadData_Title");
  txtDescription->SetCopyKey("Popup_CloudSave_LoadData_Desc");
  txtTitleLocationLocal->SetCopyKey("Popup_CloudSave_LoadData_Local_Title");
  txtTitleLocationServer->SetCopyKey("Popup_CloudSave_LoadData_Cloud_Title");
  localButton->txt->SetCopyKey("Popup_CloudSave_LoadData_Button_Local");
  serverButton->txt->SetCopyKey("Popup_CloudSave_LoadData_Button_Cloud");
  // The order must match the members of Column: title, level, date, time, gem, money, coin. The
  // first six share a type, so two swapped labels would still compile.
  Fill({txtTitleLocationLocal, txtLevelLocal, txtDateLocal, txtTimeLocal, txtGemLocal, txtMoneyLocal, imgMoneyLocal},
       localSnapshot);
  Fill({txtTitleLocationServer, txtLevelServer, txtDateServer, txtTimeServer, txtGemServer, txtMoneyServer,
        imgMoneyServer},
       serverSnapshot);
  // Both buttons are set anew each time, because OnServer leaves them disabled.
  localButton->SetEnable(true);
  // Without a cloud save this button stays off, since OnServer dereferences serverData unchecked.
  serverButton->SetEnable(serverData != nullptr);
}

void LoadDataPopup::OnLocal() {
  G::gameSupport->socialHandler->SavePlatformId(G::platformServiceId);
  // The upload carries the choice to the cloud as well, not just to this device.
  G::Save(/*uploadToServer=*/true);
  Detach(Hide());
}

Task<> LoadDataPopup::OnServer() {
  // The popup stays up while the lobby loads, and the choice is made.
  localButton->SetEnable(false);
  serverButton->SetEnable(false);

  SocialHandler& social = *G::gameSupport->socialHandler;
  social.SavePlatformId(G::platformServiceId);
  // The game counts as not ready from before the data is replaced until the lobby has loaded with
  // it.
  G::SetGameReady(false);
  // The exchange leaves serverData null, so a second run would dereference nothing; disabling the
  // buttons before the first wait prevents that. The temporary pointer holds the save until this
  // statement ends.
  social.cloudSaveHandler->SetUserDataFromCloudSave(*std::exchange(serverData, nullptr));
  co_await G::RefreshOnlineDataAndLoadLobby(/*fromCloudSave=*/true);
  G::SetGameReady(true);
  Detach(Hide());
}
