// The developer tools: off in a player's game, and with the developer setting a working menu and overlay.
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "app/g.h"
#include "app/game_support.h"
#include "app/main.h"
#include "app/scenes/scene_loader.h"
#include "assets/asset_util.h"
#include "commerce/currency/player_currency.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "debug/debug_handler.h"
#include "debug/debug_manager.h"
#include "debug/remote/debug_client.h"
#include "debug/remote/debug_server.h"
#include "debug/scenes/bundle_validation.h"
#include "debug/scenes/debug_menu.h"
#include "debug/scenes/server_test_scene.h"
#include "drive/driven_game.h"
#include "drive/script.h"
#include "drive/start_at.h"
#include "engine/core/json.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "platform/net/tcp_link.h"
#include "social/social_handler.h"
#include "support/engine_test.h"

namespace {

// Far enough for every window's content to have come down.
constexpr int kMidGameLevel = 140;

class DebugToolsTest : public EngineTest {
 protected:
  // A game booted with the tools asked for, or without any setting at all.
  // At a level, a save as if every level before it was won.
  DrivenGame& BootWith(bool tools, int level = 0) {
    const auto settings = tempFolder / "settings.json";
    std::ofstream(settings) << (tools ? R"({"debug": {"tools": true}})" : "{}");
    game.emplace(Game::Options{.dataFolder = tempFolder / "data", .settingsFile = settings});
    if (level)
      StartAt(*game, level);
    else
      game->Boot();
    game->WaitUntilReady();
    return *game;
  }
  void Play(const std::string& script) {
    std::istringstream lines(script);
    Script(*game, 1).Run(lines, "script");
  }

  std::optional<DrivenGame> game;
};

TEST_F(DebugToolsTest, APlayersGameBuildsNoneOfTheTools) {
  BootWith(false);
  game->Wait(1);
  EXPECT_FALSE(G::main->debugHandler->IsBuilt());
  EXPECT_FALSE(Zoq::Debug()->IsBuilt());
  EXPECT_EQ(Zoq::Debug()->Server(), nullptr);  // Nothing listens.
  EXPECT_EQ(Zoq::Debug()->OverlayText(), "");
}

TEST_F(DebugToolsTest, TheDeveloperSettingBuildsTheMenuWithPinnedTabsFirstAndTheOverlay) {
  BootWith(true);
  game->Wait(1);
  ASSERT_TRUE(Zoq::Debug()->IsBuilt());
  EXPECT_FALSE(Zoq::Debug()->Server()->IsListening());  // The remote server is a setting of its own.
  const auto& home = Zoq::Debug()->SortedHomeTabNames();
  ASSERT_GE(home.size(), 2u);
  EXPECT_EQ(home[0], "Performance");
  EXPECT_EQ(home[1], "Nakama-Satori");
  EXPECT_EQ(home[2], "CHEAT");
  EXPECT_TRUE(Zoq::Debug()->OverlayText().starts_with("Ver:")) << Zoq::Debug()->OverlayText();
  EXPECT_NE(Zoq::Debug()->OverlayText().find("MEM ALLOC: "), std::string::npos);
  // Every tab's entries are in the registry that a remote client receives, under their operations' names.
  const auto& tabs = Zoq::Debug()->UIData().debugTabs;
  const auto cheat = std::ranges::find(tabs, "CHEAT", &DebugUITabData::tabName);
  ASSERT_NE(cheat, tabs.end());
  EXPECT_TRUE(std::ranges::any_of(cheat->debugItems, [](const auto& item) { return item.itemVal == "DEBUGAddGems"; }));
}

// Through the pointer, as a developer would: open the panel, the CHEAT tab, and tap Add Gems.
TEST_F(DebugToolsTest, AddGemsGrantsTenThousandGems) {
  BootWith(true);
  const int64_t before = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  // Add Gems lies below the panel's fold, so the list is scrolled to it first.
  Play(
      "tap \"Show\"\ntap \"CHEAT\"\ndrag \"[Sub Level]\\n0\" \"End Level Lose\\n(In Game Only)\"\ntap \"Add "
      "Gems\"\nwait 2\n");
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), before + 10000);
  EXPECT_EQ(Zoq::Debug()->CurrentTab(), "CHEAT");
}

// The other money cheats, run as a remote command runs them: by their operations' names.
TEST_F(DebugToolsTest, TheMoneyCheatsGrantAndClearTheirCurrencies) {
  BootWith(true);
  DebugManager* debug = Zoq::Debug();
  const int64_t coins = G::playerCurrencyService->GetCount(CurrencyType::Coins);
  ASSERT_TRUE(debug->RunButton("DEBUGAddMoney"));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins), coins + 10000);
  ASSERT_TRUE(debug->RunButton("DEBUGResetMoney"));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins), 0);
  ASSERT_TRUE(debug->RunButton("DEBUGAddGems"));
  ASSERT_TRUE(debug->RunButton("DEBUGResetGems"));
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), 0);
  game->Wait(2);
}

// A developer may tap anything anywhere: every tab opens, and every entry runs with the values it offers, in the
// lobby, without a logged error. Four are left out: two wipe the save and quit, one is the crash reporter's test of
// an uncaught error, and the bot, which plays on by itself, has a test of its own.
TEST_F(DebugToolsTest, EveryTabOpensAndEveryEntryRunsInTheLobbyWithoutALoggedError) {
  BootWith(true, kMidGameLevel);
  const std::set<std::string> leftOut{"DEBUGClearUserData", "DEBUGForceGDPRReset", "DEBUGTestCrash",
                                      "DEBUGStartAutoPlayBot"};
  DebugManager* debug = Zoq::Debug();
  debug->Show(true);
  // Leaving the level tool starts the game again, as it does for a developer: the entries after it run in the new
  // start's lobby, on its menu, opened again at their tab.
  int boots = game->Boots();
  int entries = 0;
  const std::vector<DebugUITabData> tabs = debug->UIData().debugTabs;
  for (const auto& tab : tabs) {
    SCOPED_TRACE(tab.tabName);
    debug->OpenTab(tab.tabName);
    game->Wait(0.1f);
    EXPECT_EQ(debug->CurrentTab(), tab.tabName);
    for (const auto& item : tab.debugItems) {
      SCOPED_TRACE(item.itemName);
      ++entries;
      switch (item.itemType) {
        case DebugCommandType::Button:
          if (!leftOut.contains(item.itemVal)) EXPECT_TRUE(debug->RunButton(item.itemVal));
          break;
        case DebugCommandType::Slider: {
          const auto slider = FromJson<DebugUISliderData>(item.itemVal);
          for (const float position : {0.0f, 0.5f, 1.0f})
            EXPECT_TRUE(debug->SetLocalSliderValue(slider->callbackName, position));
          break;
        }
        case DebugCommandType::Dropdown: {
          const auto dropdown = FromJson<DebugUIDropdownData>(item.itemVal);
          for (int i = 0; i < static_cast<int>(dropdown->options.size()); ++i)
            EXPECT_TRUE(debug->RunDropdown(dropdown->callbackName, i));
          EXPECT_TRUE(debug->RunDropdown(dropdown->callbackName, 0));
          break;
        }
        case DebugCommandType::Input: EXPECT_TRUE(debug->EndLocalInput(tab.tabName, item.itemName, "1")); break;
        default: break;
      }
      // While a scene loads, input is blocked, so a developer's next tap waits for it.
      StepUntil([] { return !G::sceneLoader->IsLoading; });
      game->Wait(0.2f);
      if (game->Boots() != boots) {
        boots = game->Boots();
        game->WaitUntilReady();
        StepUntil([] { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; });
        debug = Zoq::Debug();
        debug->Show(true);
        debug->OpenTab(tab.tabName);
      }
    }
  }
  // The buttons under their fields, which a remote client does not see, take the field's "1" too.
  for (const auto& [tab, label] : debug->InputButtons()) {
    SCOPED_TRACE(label);
    ++entries;
    debug->OpenTab(tab);
    EXPECT_TRUE(debug->EndLocalInput(tab, label, "1"));
    EXPECT_TRUE(debug->PressInputButton(tab, label));
    StepUntil([] { return !G::sceneLoader->IsLoading; });
    game->Wait(0.2f);
  }
  EXPECT_GT(entries, 200);
  game->Wait(2);
}

// The panel over the lobby, the bundle check's verdict, the developer menu and the level tool's level, on the widest
// and the squarest screen: its corner buttons stand whole on the screen. Pictured when SPA_TEST_PICTURES names a
// folder.
TEST_F(DebugToolsTest, ThePanelAndTheDeveloperScenesFitBothScreens) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    SCOPED_TRACE(width);
    Screen::Resize(width, height);
    BootWith(true, kMidGameLevel);
    DebugManager* debug = Zoq::Debug();
    debug->Show(true);
    const auto look = [&](const std::string& name) {
      game->Wait(1);
      const Rect screen{Vec2(0), Screen::Size()};
      for (const char* corner : {"Button_Home", "Button_X", "Button_<", "Button_>"}) {
        const Rect rect = ScreenSpace::RectOf(debug->Panel()->FindDescendant(corner));
        EXPECT_TRUE(screen.Contains(rect.min) && rect.max.x <= screen.max.x && rect.max.y <= screen.max.y)
            << name << " " << corner;
      }
      if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
        Play(fmt::format("shot {}/debug_{}_{}x{}.png", folder, name, width, height));
    };
    look("home");
    // The game's own release, as the content host serves it.
    debug->OpenTab("VALIDATE BUNDLE");
    ASSERT_TRUE(debug->EndLocalInput("VALIDATE BUNDLE", "Version", "2.5.0.6.0"));
    ASSERT_TRUE(debug->RunDropdown("DEBUGBundleCheckEnvironment", 1));
    ASSERT_TRUE(debug->RunButton("DEBUGCheckBundles"));
    const BundleValidation* check = G::main->debugHandler->Validation();
    ASSERT_TRUE(StepUntil([check] { return !check->IsChecking(); }));
    EXPECT_EQ(check->ProgressText(), BundleValidation::kAllValid);
    // The verdict and the files stand below the fields; the list is scrolled to them.
    game->Wait(0.5f);
    debug->Panel()->FindDescendant("ScrollView")->GetComponent<ScrollView>()->SetVerticalNormalizedPosition(0.9f);
    look("bundle_check");
    debug->OpenTab("DEV MENU");
    ASSERT_TRUE(debug->RunButton("DEBUGOpenDeveloperMenu"));
    look("developer_menu");
    ASSERT_TRUE(debug->RunButton("DEBUGCloseDeveloperMenu"));
    debug->OpenTab("LEVEL TOOL");
    ASSERT_TRUE(debug->EndLocalInput("LEVEL TOOL", "Target Level", "7"));
    ASSERT_TRUE(debug->RunButton("DEBUGPlayLevelTool"));
    StepUntil([] { return G::sceneLoader->StageType == StageType::Level && !G::sceneLoader->IsLoading; });
    game->Wait(3);
    look("level_tool");
    ASSERT_TRUE(debug->RunButton("DEBUGLeaveLevelTool"));
    StepUntil([] { return G::sceneLoader->StageType == StageType::Lobby && !G::sceneLoader->IsLoading; });
    game->Wait(1);
    game.reset();
  }
}

// Typed through the fields as a developer would; the lobby comes back on the rewritten saga.
TEST_F(DebugToolsTest, FinishLevelUntilRebuildsTheLobbyAtTheChosenLevel) {
  BootWith(true, 12);
  DebugManager* debug = Zoq::Debug();
  ASSERT_TRUE(debug->EndLocalInput("CHEAT", "Level", "25"));
  ASSERT_TRUE(debug->RunButton("DEBUGFinishLevelUntil"));
  game->Wait(3);
  EXPECT_EQ(G::sagaMapService->GetMaxTotalUnlockedLevel(), 25);
  const auto& levels = G::userData->Progress.Levels;
  EXPECT_TRUE(std::all_of(levels.begin(), levels.begin() + 24, [](uint8_t done) { return done >= 1 && done <= 3; }));
  EXPECT_TRUE(std::all_of(levels.begin() + 24, levels.end(), [](uint8_t done) { return done == 0; }));
  Play("until playButton\nuntil \"25\"\n");
}

// Every level before the chosen one at its key sub-level, or all three; a level the saga lacks changes nothing.
TEST_F(DebugToolsTest, ProgressLevelsRewritesTheSagaWithinItsBounds) {
  BootWith(true, 12);
  DebugHandler& handler = *G::main->debugHandler;
  auto& levels = G::userData->Progress.Levels;
  handler.ProgressLevels(5, 2, false);
  EXPECT_EQ(levels[4], 2);
  EXPECT_TRUE(std::all_of(levels.begin(), levels.begin() + 4, [](uint8_t done) { return done >= 1; }));
  EXPECT_EQ(levels[5], 0);
  handler.ProgressLevels(5, 0, true);
  EXPECT_TRUE(std::all_of(levels.begin(), levels.begin() + 4, [](uint8_t done) { return done == 3; }));
  handler.ProgressLevels(1, 0, false);
  EXPECT_TRUE(std::ranges::all_of(levels, [](uint8_t done) { return done == 0; }));
  const auto before = levels;
  for (const auto& [level, subLevel] :
       std::vector<std::pair<int, int>>{{0, 0}, {3, 4}, {static_cast<int>(levels.size()) + 1, 0}}) {
    handler.ProgressLevels(level, static_cast<uint8_t>(subLevel), false);
    EXPECT_EQ(levels, before) << level;
  }
  handler.FinishLevelUntil("x", "0", false);
  EXPECT_EQ(levels, before);
  game->Wait(1);
}

// The desktop client on this machine, against the game itself: the menu comes, a press grants the gems, and the
// log comes down whole, from the boot on.
TEST_F(DebugToolsTest, TheDesktopClientDrivesTheGamesMenuAndDownloadsItsLog) {
  const auto settings = tempFolder / "settings.json";
  std::ofstream(settings) << R"({"debug": {"tools": true, "remoteServer": true, "remotePort": 0}})";
  game.emplace(Game::Options{.dataFolder = tempFolder / "data", .settingsFile = settings});
  game->Boot();
  game->WaitUntilReady();
  DebugServer* server = Zoq::Debug()->Server();
  ASSERT_TRUE(server->IsListening());
  EXPECT_NE(Zoq::Debug()->OverlayText().find("IP 127.0.0.1"), std::string::npos);

  const std::string code = Zoq::Debug()->PairingCode();
  EXPECT_NE(Zoq::Debug()->OverlayText().find("PAIR " + code), std::string::npos);
  const int64_t gemsBefore = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  {
    // A stranger's press, as the issue's peer sent it, before and after a wrong code.
    auto stranger = TcpConnection::Connect("127.0.0.1", server->Port());
    ASSERT_TRUE(stranger);
    stranger->WriteAll(R"({"pairingCode":"0000"}|END|{"type":0,"data":"DEBUGAddGems"}|END|)");
    EXPECT_EQ(stranger->ReadSome(DebugServer::kReadBytes), "");
    game->Wait(1);
    EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Gems), gemsBefore);
  }

  DebugClient client;
  ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), code));
  const auto pumpUntil = [&](const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) {
      client.Update();
      game->Wait(1.0f / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  };
  ASSERT_TRUE(pumpUntil([&] { return client.UiReady(); }));
  EXPECT_TRUE(client.FilterContent("add gems").contains("CHEAT"));
  const int64_t gems = G::playerCurrencyService->GetCount(CurrencyType::Gems);
  client.PressButton("DEBUGAddGems");
  ASSERT_TRUE(pumpUntil([&] { return G::playerCurrencyService->GetCount(CurrencyType::Gems) == gems + 10000; }));
  Log::Warning("a line for the log");
  std::string log;
  client.onFullLog = [&log](const std::string& text) { log = text; };
  client.DownloadLog();
  ASSERT_TRUE(pumpUntil([&] { return !log.empty(); }));
  EXPECT_NE(log.find("a line for the log"), std::string::npos);
  // The code is kept from the log, which other users may read, in a file that only its owner reads.
  EXPECT_EQ(log.find(code), std::string::npos);
  EXPECT_EQ(DebugServer::ReadPairingCode(tempFolder / "data"), code);
  EXPECT_EQ(std::filesystem::status(tempFolder / "data" / DebugServer::kPairingCodeFileName).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  // Written while the game booted, long before it reached its server and built the menu.
  EXPECT_NE(log.find("The header bidder started"), std::string::npos);
  client.Disconnect();
}

// The CAMERA tab's sliders tell their first values when the menu is built; the game's camera stands where it would
// without the tools.
TEST_F(DebugToolsTest, BuildingTheCameraTabLeavesTheCameraAsItWas) {
  const auto cameraPlace = [this](bool tools) {
    BootWith(tools);
    game->Wait(1);
    const Ref<SceneObject> camera = G::mainCamera->Owner();
    const auto place = std::pair{camera->LocalPosition(), camera->LocalEuler()};
    game.reset();
    return place;
  };
  const auto without = cameraPlace(false);
  const auto with = cameraPlace(true);
  EXPECT_NEAR(glm::distance(with.first, without.first), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(with.second, without.second), 0, 1e-3f);
}

// A typed name is a file of the download folder, and nothing outside it.
TEST_F(DebugToolsTest, DeleteBundleTakesOnlyAPlainFileNameOfTheDownloadFolder) {
  BootWith(true);
  DebugManager* debug = Zoq::Debug();
  const auto outside = tempFolder / "data" / "keep.txt";
  std::ofstream(outside) << "kept";
  for (const char* name : {"../keep.txt", "../../data/keep.txt", "/etc/hostname", ".."}) {
    ASSERT_TRUE(debug->EndLocalInput("BUNDLE", "Bundle To Be Deleted", name));
    ASSERT_TRUE(debug->RunButton("DEBUGDeleteBundle"));
  }
  EXPECT_TRUE(std::filesystem::exists(outside));
  const auto bundle = AssetUtil::GetBundlePath("unwanted");
  std::filesystem::create_directories(bundle.parent_path());
  std::ofstream(bundle) << "a bundle";
  ASSERT_TRUE(debug->EndLocalInput("BUNDLE", "Bundle To Be Deleted", "unwanted"));
  ASSERT_TRUE(debug->RunButton("DEBUGDeleteBundle"));
  EXPECT_FALSE(std::filesystem::exists(bundle));
}

// The in-scene menu takes only a whole number for the difficulty rating, and its rows are gone with it.
TEST_F(DebugToolsTest, TheDeveloperMenuSetsTheDifficultyFromAWholeNumberOnly) {
  BootWith(true);
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGOpenDeveloperMenu"));
  game->Wait(0.5f);
  const Ref<SceneObject> panel = Zoq::Debug()->Panel()->Root()->Find("DeveloperMenu/DebugMenu");
  ASSERT_TRUE(panel);
  const Ref<DebugMenu> menu = panel->GetComponent<DebugMenu>();
  ASSERT_TRUE(menu);
  menu->OnDifficultyChanged("42");
  EXPECT_EQ(G::userData->Progress.DifficultyRating, 42);
  for (const char* text : {"4x", "", "-"}) menu->OnDifficultyChanged(text);
  EXPECT_EQ(G::userData->Progress.DifficultyRating, 42);
  ASSERT_TRUE(Zoq::Debug()->RunButton("DEBUGCloseDeveloperMenu"));
  game->Wait(0.5f);
  EXPECT_FALSE(Zoq::Debug()->Panel()->Root()->Find("DeveloperMenu"));
}

// The test scene lists a channel newest first between its paging buttons, and nothing for a channel it lacks.
TEST_F(DebugToolsTest, TheServerTestSceneListsAChannelNewestFirst) {
  BootWith(true);
  ChannelMessagesWrapper channel;
  channel.history.prevCursor = "older";
  for (const char* text : {"first", "second"}) {
    ChatMessage message;
    message.message = text;
    message.messageId = text;
    channel.messages.push_back(message);
  }
  G::gameSupport->socialHandler->channelMessages["room"] = channel;
  const Ref<SceneObject> panel = SceneObject::Create("Panel");
  const Ref<NakamaTest> test = panel->AddComponent<NakamaTest>();
  game->Wait(0.1f);
  EXPECT_EQ(test->createGuildLimit, "30");
  EXPECT_EQ(test->root.strings.front(), "User");
  EXPECT_EQ(test->ScrollViewChatMessage("room", panel), "room");
  std::vector<std::string> rows;
  for (int i = 0; i < panel->ChildCount(); ++i) rows.push_back(panel->Child(i)->name);
  EXPECT_EQ(rows, (std::vector<std::string>{"Button_Prev", "Message_second", "Message_first"}));
  const Ref<SceneObject> empty = SceneObject::Create("Empty");
  test->ScrollViewChatMessage("nowhere", empty);
  EXPECT_EQ(empty->ChildCount(), 0);
}

TEST_F(DebugToolsTest, NextAndPreviousWalkTheHomeListAndWrap) {
  BootWith(true);
  DebugManager* debug = Zoq::Debug();
  const auto& home = debug->SortedHomeTabNames();
  debug->OpenTab("NO SUCH TAB");
  debug->SwitchTab(true);  // No home entry holds its name: the first one.
  EXPECT_EQ(debug->CurrentTab(), home.front());
  debug->SwitchTab(false);
  EXPECT_EQ(debug->CurrentTab(), home.back());
  // A tab is found by the first entry whose name holds it, so from the home list "next" follows "HOME DECOR".
  debug->GoToHome();
  debug->SwitchTab(true);
  const auto decor = std::ranges::find(home, "HOME DECOR");
  ASSERT_NE(decor, home.end());
  EXPECT_EQ(debug->CurrentTab(), decor + 1 == home.end() ? home.front() : *(decor + 1));
  EXPECT_FALSE(debug->RunButton("DEBUGNoSuchCommand"));
}

// Pinned tabs lead in pin order, whatever order they were made in; a pin with no tab is skipped; the rest go by name.
TEST_F(DebugToolsTest, TheHomeListPutsPinnedTabsFirstAndTheRestByName) {
  DebugManager menu;
  menu.Init({});
  for (const char* tab : {"zeta", "TLS", "alpha", "Performance", "CHEAT", "Mid"})
    menu.AddButton("entry", "DEBUGEntry", [] {}, tab);
  for (const char* pin : {"Performance", "Missing", "CHEAT", "TLS"}) menu.PinOnTop(pin);
  menu.GenerateDebugUIData();
  menu.FinishInitialize(nullptr, nullptr, false);
  EXPECT_EQ(menu.SortedHomeTabNames(),
            (std::vector<std::string>{"Performance", "CHEAT", "TLS", "alpha", "Mid", "zeta"}));
  EXPECT_EQ(menu.CurrentTab(), "HOME");
  EXPECT_EQ(menu.UIData().debugTabs.front().tabName, "zeta");  // Clients see tabs in the order they were made.
}

// A search hides the searchable entries that do not hold the key, in any letter case, and leaves the others be.
TEST_F(DebugToolsTest, ASearchHidesOnlySearchableEntriesWithoutTheKey) {
  DebugManager menu;
  menu.Init({});
  menu.AddButton("Start Spa Pass", "DEBUGStartSpaPass", [] {}, "EVENTS", true);
  menu.AddButton("End Bingo", "DEBUGEndBingo", [] {}, "EVENTS", true);
  menu.AddButton("Always Here", "DEBUGAlwaysHere", [] {}, "EVENTS");
  menu.FinishInitialize(nullptr, nullptr, false);
  menu.FilterButtonInTab("SPA", "EVENTS");
  const auto& items = menu.Containers().at("EVENTS").items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_TRUE(items[0]->ActiveSelf());
  EXPECT_FALSE(items[1]->ActiveSelf());
  EXPECT_TRUE(items[2]->ActiveSelf());
  EXPECT_EQ(items[0]->AnchoredPosition().y, -15);
  menu.FilterButtonInTab("", "EVENTS");
  EXPECT_TRUE(items[1]->ActiveSelf());
}

TEST(DebugMissingSprites, EachMissingIdIsALineOfItsOwn) {
  DebugHandler handler;
  EXPECT_EQ(handler.MissingSpritesText(), "");
  handler.missingSprites = {"icon_a", "icon_b"};
  EXPECT_EQ(handler.MissingSpritesText(), "icon_a\nicon_b\n");
}

TEST(DebugEditedText, AnEmptyEditIsZeroUnlessEmptyTextIsAllowed) {
  EXPECT_EQ(DebugManager::EditedText("", false), "0");
  EXPECT_EQ(DebugManager::EditedText("", true), "");
  EXPECT_EQ(DebugManager::EditedText("12", false), "12");
}

}  // namespace
