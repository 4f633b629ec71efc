#include <gmock/gmock.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/g.h"
#include "app/parameter.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_util.h"
#include "assets/bundle_crc_list.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/settings_service.h"
#include "framework/copy/copy_manager.h"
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

// The loading screen's title, once the scene holds it.
Ref<Text> LoadingTitle() {
  for (const auto& root : Scene::Roots()) {
    for (const auto& label : root->GetComponentsInChildren<Text>(true)) {
      if (label->Owner()->name == "loadingTitle") return label;
    }
  }
  return nullptr;
}

// Each title that the loading screen shows, from the first frame of a start, in the order shown.
struct TitlesSeen {
  explicit TitlesSeen(DrivenGame& game) {
    game.afterFrame.Add([this] {
      if (!label) label = LoadingTitle();
      if (!label || !ScreenSpace::IsVisible(label->Owner())) return;
      if (titles.empty() || titles.back() != label->GetText()) titles.push_back(label->GetText());
    });
  }
  Ref<Text> label;
  std::vector<std::string> titles;
};

void Drive(DrivenGame& game, const std::string& script) {
  std::istringstream lines(script);
  Script(game, 1).Run(lines, "script");
}

// The loading screen's titles are the same words in every language, before the copy texts are read and after.
const char* const kLocales[] = {"en_US", "fr_FR", "ja_JP"};

// The popup of a start without a connection comes before the copy texts are read and says its few words in English
// on every device; the loading screen says "Loading..." all the way into the lobby.
TEST_F(StartUpTest, TheStartSpeaksEnglishUntilTheCopyTextsAreRead) {
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    const auto settings = tempFolder / fmt::format("{}.json", locale);
    std::ofstream(settings) << fmt::format(R"({{"device": {{"locale": "{}"}}}})", locale);
    DrivenGame run{{.dataFolder = tempFolder / locale, .settingsFile = settings}};
    const TitlesSeen seen(run);
    run.Boot();
    Drive(run,
          "network off\nuntil NoInternetWindow\nexpect NoInternetWindow/Title \"No internet connection!\"\n"
          "expect NoInternetWindow/descText \"Please enable your internet connection.\"\n"
          "expect NoInternetWindow/closeButton \"Ok\"");
    EXPECT_THAT(seen.titles, testing::ElementsAre("Loading..."));
    Drive(run, "network on\ntap NoInternetWindow/closeButton");
    run.WaitUntilReady();
    EXPECT_THAT(seen.titles, testing::ElementsAre("Loading..."));
  }
}

// A start that finds the data, the copy and a built-in bundle changed since the last, as after an update, checks and
// fetches them under "Validate Data..." and "Downloading...", in every language: the copy read on the way changes no
// title, nor does the player's language.
TEST_F(StartUpTest, AnUpdatesChecksAndDownloadsAreTitledInTheSameWordsInEveryLanguage) {
  for (const char* locale : kLocales) {
    SCOPED_TRACE(locale);
    const auto settings = tempFolder / fmt::format("{}.json", locale);
    std::ofstream(settings) << fmt::format(R"({{"device": {{"locale": "{}"}}}})", locale);
    const Game::Options options{.dataFolder = tempFolder / locale, .settingsFile = settings};
    {
      DrivenGame before{options};
      before.Boot();
      before.WaitUntilReady();
      for (const char* bundle : {"copy", "icon_spa_1"}) AssetUtil::currentBundleCRC.Set(bundle, "an older one");
      AssetUtil::SaveCurrentBundleCRC();
    }
    DrivenGame updated{options};
    const TitlesSeen seen(updated);
    updated.Boot();
    updated.WaitUntilReady();
    EXPECT_THAT(seen.titles, testing::IsSupersetOf({"Loading...", "Validate Data...", "Downloading..."}));
    EXPECT_THAT(seen.titles, testing::Each(testing::AnyOf("Loading...", "Validate Data...", "Downloading...")));
  }
}

// What the loading screen shows while the start's cover stands, each time its title, its figure or its bar changes.
struct LoadingBarSeen {
  struct Seen {
    std::string title, figure;
    float bar;
    bool operator==(const Seen&) const = default;
  };
  explicit LoadingBarSeen(DrivenGame& game) {
    game.afterFrame.Add([this] {
      if (!slider) Find();
      if (!slider || lifted) return;
      if (!ScreenSpace::IsVisible(title->Owner())) {
        lifted = !shown.empty();
        return;
      }
      const Seen seen{title->GetText(), figure->GetText(), slider->Value()};
      if (shown.empty() || shown.back() != seen) shown.push_back(seen);
    });
  }
  void Find() {
    for (const auto& root : Scene::Roots()) {
      for (const auto& label : root->GetComponentsInChildren<Text>(true)) {
        if (label->Owner()->name == "loadingTitle") title = label;
        // The bar's label, the one text inside it.
        if (const auto bar = label->Owner()->Parent(); bar && bar->name == "progressBar") {
          figure = label;
          slider = bar->GetComponent<Slider>();
        }
      }
    }
    if (!title || !figure) slider = nullptr;
  }
  Ref<Text> title, figure;
  Ref<Slider> slider;
  bool lifted = false;
  std::vector<Seen> shown;
};

// A French start after an update, which finds the data, the copy and a built-in bundle changed.
class UpdatedStart {
 public:
  explicit UpdatedStart(const std::filesystem::path& folder) {
    const auto settings = folder / "fr.json";
    std::ofstream(settings) << R"({"device": {"locale": "fr_FR"}})";
    options = {.dataFolder = folder / "fr", .settingsFile = settings};
    DrivenGame before{options};
    before.Boot();
    before.WaitUntilReady();
    for (const char* bundle : {"db", "copy", "icon_spa_1"}) AssetUtil::currentBundleCRC.Set(bundle, "an older one");
    AssetUtil::SaveCurrentBundleCRC();
  }
  Game::Options options;
};

// While the data is checked the bar's figure is the download's share, to two decimals in the device's way of writing
// them, as it is while the content downloads; the drift of the steps before, to a whole percent, is not shown under
// either title.
TEST_F(StartUpTest, TheChecksAndTheDownloadsFiguresAreTheirSharesToTwoDecimals) {
  const UpdatedStart start(tempFolder);
  DrivenGame updated{start.options};
  const LoadingBarSeen seen(updated);
  updated.Boot();
  updated.WaitUntilReady();
  const std::regex twoDecimals(R"(\d+,\d\d%)");
  int checked = 0;
  for (const auto& [words, share, bar] : seen.shown) {
    const std::set<std::string> checkAndDownload = {"Validate Data...", "Downloading..."};
    if (!checkAndDownload.contains(words)) continue;
    ++checked;
    EXPECT_TRUE(std::regex_match(share, twoDecimals)) << words << " shows " << share;
  }
  EXPECT_GT(checked, 0) << "the check and the download were shown";
}

// The first thing on the cover that its load's steps would not show, told as the player saw it; nothing when all
// was as they say: a download's share to two decimals stands on the bar as in its figure, a run that follows a
// download starts the bar from nothing, and the cover lifts over a full bar.
std::string BarOffItsSteps(const std::vector<LoadingBarSeen::Seen>& shown) {
  const std::regex share(R"((\d+)[.,](\d\d)%)");
  const std::set<std::string> downloads = {"Validate Data...", "Downloading..."};
  const auto told = [](const LoadingBarSeen::Seen& seen) {
    return fmt::format("\"{} {}\" at {}", seen.title, seen.figure, seen.bar);
  };
  for (size_t i = 0; i < shown.size(); ++i) {
    std::smatch figure;
    if (std::regex_match(shown[i].figure, figure, share)) {
      const float fraction = (std::stof(figure[1]) + std::stof(figure[2]) / 100) / 100;
      if (std::abs(shown[i].bar - fraction) > 0.0001f) return told(shown[i]) + ", off its share";
    }
    if (i > 0 && shown[i].title == "Loading..." && downloads.contains(shown[i - 1].title) && shown[i].bar > 0.01f)
      return told(shown[i]) + " after " + told(shown[i - 1]) + ", not from nothing";
  }
  if (shown.empty() || shown.back().bar != 1) return "the cover lifted over a bar short of full";
  return std::string();
}

// The start's cover shows each download's share on the bar, and fills the bar again from nothing with the lobby's
// load that follows, on a first start as after an update.
TEST_F(StartUpTest, TheBarOfTheStartShowsEachDownloadAndEachLoadFromNothing) {
  {
    DrivenGame first{{.dataFolder = tempFolder / "first"}};
    const LoadingBarSeen seen(first);
    first.Boot();
    first.WaitUntilReady();
    EXPECT_EQ(BarOffItsSteps(seen.shown), "") << "on a first start";
  }
  const UpdatedStart start(tempFolder);
  DrivenGame updated{start.options};
  const LoadingBarSeen seen(updated);
  updated.Boot();
  updated.WaitUntilReady();
  ASSERT_TRUE(std::ranges::any_of(seen.shown, [](const auto& one) { return one.title == "Downloading..."; }));
  EXPECT_EQ(BarOffItsSteps(seen.shown), "") << "after an update";
  // The lobby's own run follows the last download.
  const auto lastDownload = std::ranges::find_if(seen.shown.rbegin(), seen.shown.rend(),
                                                 [](const auto& one) { return one.title == "Downloading..."; });
  EXPECT_TRUE(
      std::any_of(seen.shown.rbegin(), lastDownload, [](const auto& one) { return one.title == "Loading..."; }));
}

// A download that breaks off shows the share it got, on the bar as in its figure, and the start goes on once the
// player retries.
TEST_F(StartUpTest, ABrokenOffDownloadShowsTheShareItGot) {
  const UpdatedStart start(tempFolder);
  DrivenGame updated{start.options};
  const LoadingBarSeen seen(updated);
  updated.Boot();
  Faults().Add("icon_spa_1.manifest", Fault::Unreachable, 1);
  const auto play = [&updated](const std::string& script) {
    std::istringstream lines(script);
    Script(updated, 1).Run(lines, "script");
  };
  play("until NoInternetWindow");
  Faults().Clear();
  ASSERT_TRUE(std::ranges::any_of(seen.shown, [](const auto& one) {
    return one.title == "Downloading..." && one.figure != "100,00%";
  })) << "the download showed the share it got";
  play("tap NoInternetWindow/closeButton");
  updated.WaitUntilReady();
  EXPECT_EQ(BarOffItsSteps(seen.shown), "");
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
