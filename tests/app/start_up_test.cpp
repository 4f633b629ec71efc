#include <gmock/gmock.h>

#include <fstream>

#include "app/g.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/settings_service.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "local_server/embedded_server.h"
#include "support/game_test.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/figure_portrait.h"

namespace {

using local_server::Fault;

class StartUpTest : public GameTest {
 protected:
  static local_server::Faults& Faults() { return local_server::EmbeddedServer::Running()->faults; }
  static UserData Stored() { return *Zoq::Save()->GetData<UserData>(Parameter::USERDATA_KEY); }
};

// Each step of the start times itself, so that a slow start can be told where its time went.
TEST_F(StartUpTest, EachStepOfTheStartBeginsItsTiming) {
  Boot();
  EXPECT_THAT(
      Zoq::TimingGroupNames(),
      testing::IsSupersetOf({"Main Awake", "Asset Manager Init", "DBService Init", "UIRoot Init",
                             "Request online config", "Parsing online config finish", "InitializeConnectServer"}));
}

TEST_F(StartUpTest, OkRetriesForAsLongAsTheServerIsDown) {
  game.Boot();
  Faults().Add("", Fault::Unreachable);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Play(
        "until NoInternetWindow\nexpect NoInternetWindow/Title \"No internet connection!\"\n"
        "expect NoInternetWindow/descText \"Please enable your internet connection.\"\n"
        "expect NoInternetWindow/closeButton \"Ok\"");
    Play("tap NoInternetWindow/closeButton\nwait 0.5");
  }
  Play("until NoInternetWindow");
  Faults().Clear();
  Play("tap NoInternetWindow/closeButton");
  game.WaitUntilReady();

  EXPECT_EQ(G::userData->Currencies.Energy, 5);
  EXPECT_EQ(G::userData->Currencies.Gems, 0);
}

TEST_F(StartUpTest, AMissingCopyHeaderOffersARetry) {
  game.Boot();
  Faults().Add(Parameter::S3_COPY_FILENAME, Fault::Refuse);
  Play("until NoInternetWindow");
  Faults().Clear();
  Play("tap NoInternetWindow/closeButton");
  game.WaitUntilReady();
}

TEST_F(StartUpTest, SuspendingSavesEvenWithoutATrustedClock) {
  Boot();
  G::time->synced = false;
  G::userData->playerPoint = 77;
  Scene::Pause(true);
  EXPECT_EQ(Stored().playerPoint, 77);
}

// The very first loading screen starts before the copy texts are read; a French player still reads it in French, not
// the English word that the run was started with.
TEST_F(StartUpTest, TheFirstLoadingScreenSpeaksThePlayersLanguage) {
  const auto settings = tempFolder / "settings.json";
  std::ofstream(settings) << R"({"device": {"locale": "fr_FR"}})";
  DrivenGame french{{.dataFolder = tempFolder / "french", .settingsFile = settings}};
  french.Boot();
  french.WaitUntilReady();
  std::string title;
  for (const auto& root : Scene::Roots()) {
    for (const auto& label : root->GetComponentsInChildren<Text>(true)) {
      if (label->Owner()->name == "loadingTitle") title = label->GetText();
    }
  }
  EXPECT_EQ(title, "Chargement...");
}

// The loading screen names the configuration in use for the team only; a player sees no such name in its corner.
TEST_F(StartUpTest, TheConfigurationsNameShowsOnlyWithTheDeveloperTools) {
  const auto settings = tempFolder / "settings.json";
  std::ofstream(settings) << R"({"debug": {"tools": true}})";
  for (const bool tools : {false, true}) {
    DrivenGame run{{.dataFolder = tempFolder / (tools ? "tools" : "player"),
                    .settingsFile = tools ? settings : std::filesystem::path()}};
    run.Boot();
    run.WaitUntilReady();
    const Ref<Text> label = G::sceneLoader->configText;
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), G::gameConfig->configId) << tools;
    EXPECT_FALSE(label->GetText().empty()) << tools;
    EXPECT_EQ(label->Owner()->ActiveSelf(), tools) << label->GetText();
  }
}

// The splash shows the heroine and a guest as the level's own figures, as every window does, and no flat drawing of
// them: the first start shows it before the figures are loaded, so they come in while it shows.
TEST_F(StartUpTest, TheSplashShowsTheHeroineAndAGuestAsTheirFigures) {
  game.Boot();
  const auto named = []<typename T>(std::type_identity<T>, std::string_view name) -> Ref<T> {
    for (const auto& root : Scene::Roots()) {
      for (const auto& component : root->GetComponentsInChildren<T>(true)) {
        if (component->Owner()->name == name) return component;
      }
    }
    return nullptr;
  };
  const auto figure = [&](std::string_view name) { return named(std::type_identity<FigurePortrait>{}, name); };
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto heroine = figure("heroineFigure"), guest = figure("guestFigure");
        return heroine && guest && heroine->IsShowing() && guest->IsShowing();
      },
      10));
  EXPECT_TRUE(G::sceneLoader->IsSplashShowing());
  for (const char* drawing : {"imgCharLeft", "imgCharRight"}) {
    const auto image = named(std::type_identity<Image>{}, drawing);
    ASSERT_TRUE(image) << drawing;
    EXPECT_FALSE(image->Owner()->ActiveInHierarchy()) << drawing;
  }
}

// An advert kit that never comes up costs the first start ten seconds on the splash, and no more.
TEST_F(StartUpTest, TheSplashWaitsForTheAdvertKitTenSecondsAtMost) {
  const auto settings = tempFolder / "settings.json";
  std::ofstream(settings) << R"({"sdks": {"advertsReady": false}})";
  DrivenGame patient{{.dataFolder = tempFolder / "patient", .settingsFile = settings}};
  const double start = Frame::RealTime();
  patient.Boot();
  patient.WaitUntilReady();
  EXPECT_GE(Frame::RealTime() - start, 10);
  EXPECT_LT(Frame::RealTime() - start, 15);
}

// After a lost connection or an offline purchase the loading popup sets the clock again, from the server's
// milliseconds.
TEST_F(StartUpTest, TheLoadingPopupPutsTheClockRight) {
  Boot();
  G::time->SyncTime(0);
  G::ui->QueuePopup(PopupState::Loading);
  const auto isRight = [] { return std::abs((G::time->NowDateTime() - WallClock::Now()).TotalSeconds()) < 60; };
  EXPECT_TRUE(StepUntil(isRight, 10));
  StepSeconds(1);
  EXPECT_TRUE(isRight());
}

// Every change of a balance is saved at once, so a kill right after a purchase keeps what it cost.
TEST_F(StartUpTest, SpentGemsStaySpentAfterAKill) {
  Boot();
  PlayerCurrencyService& purse = *G::playerCurrencyService;
  ASSERT_TRUE(purse.TryDeposit(PlayerCurrency::Gems(100), CurrencyOperationContext::FreeDailyGems(0)));
  ASSERT_TRUE(purse.TryWithdraw(CurrencyOperationContext::NearMissPurchase(), {PlayerCurrency::Gems(60)}));
  KillAndBoot();
  EXPECT_EQ(G::userData->Currencies.Gems, 40);
}

// The autosave runs every 20 seconds, so a kill costs no switch that was set longer ago than that.
TEST_F(StartUpTest, TheMusicStaysOffAfterAKill) {
  StartAt(game, 3);
  Play("tap LevelIntro\ntap PauseButton\ntap musicButton\nexpect PauseMenu \"Music: Off\"\ntap closeButton\nwait 21");
  KillAndBoot();
  EXPECT_FALSE(G::settingsService->IsMusicEnabled());
}

}  // namespace
