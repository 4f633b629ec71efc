// While the lobby rests it copies its slowest windows from their templates, hidden, and their first opening then
// fills in that copy rather than making one in the frame that shows it.
#include <filesystem>
#include <functional>

#include <fmt/format.h>

#include "app/scenes/scene_loader.h"
#include "app/signals/f.h"
#include "assets/asset_bundle_manager.h"
#include "assets/asset_util.h"
#include "assets/bundle_names.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_window.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/device.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/host/window_limits.h"
#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_actions.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/prelevel/pre_level_window_adapter.h"

namespace {

class WindowTemplatesAheadTest : public GameTest {};

// Each mark that a window leaves on the screen: where, and what it draws there, its text or its sprite.
std::vector<std::string> MarksOf(const Ref<SceneObject>& window) {
  std::vector<std::string> marks;
  for (const auto& graphic : window->GetComponentsInChildren<Graphic>()) {
    const auto rect = ScreenSpace::VisibleRectOf(graphic->Owner());
    if (!rect || !graphic->HasContent() || graphic->color.a * GroupEffect::At(graphic->Owner()).alpha < 0.01f) continue;
    std::string drawn;
    if (const auto text = graphic.As<Text>()) drawn = text->PlainText();
    if (const auto image = graphic.As<Image>(); image && image->sprite) drawn = image->sprite->name;
    marks.push_back(fmt::format("{} {:.0f},{:.0f} {:.0f}x{:.0f} {}", graphic->Owner()->Path(), rect->min.x, rect->min.y,
                                rect->Width(), rect->Height(), drawn));
  }
  return marks;
}

TEST_F(WindowTemplatesAheadTest, TheRestingLobbyCopiesItsSlowestWindowsAndTheirOpeningsShowThoseCopies) {
  StartAt(game, 140);
  Play("until playButton\nwait 10");
  UIRoot& root = *G::uiRoot;
  const Ref<ShopWindow> shop = root.ShopUi.IfLoaded();
  const Ref<CollectionBookPopup> book = root.collectionBookPopup.IfLoaded();
  ASSERT_TRUE(shop) << "the shop was not copied ahead";
  ASSERT_TRUE(book) << "the book was not copied ahead";
  EXPECT_TRUE(root.MapChestClaim.IfLoaded()) << "the chest claim was not copied ahead";
  const Ref<PreLevelWindowAdapter> levelWindow = root.PreLevelAdapterUI.IfLoaded();
  ASSERT_TRUE(levelWindow) << "the window that Play brings was not copied ahead";
  EXPECT_FALSE(root.ShopUi.IsOpen() || root.collectionBookPopup.IsOpen() || root.MapChestClaim.IsOpen() ||
               root.PreLevelAdapterUI.IsOpen());
  EXPECT_FALSE(Sees("ShopWindow") || Sees("CollectionBookPopup") || Sees("MapChestClaim") ||
               Sees("PreLevelWindowAdapter"));

  Play("tap shopButton\nuntil ShopWindow\nwait 1\ntap ShopWindow/closeButton\nuntil-gone ShopWindow");
  EXPECT_EQ(root.ShopUi.IfLoaded(), shop) << "the shop's opening made a copy of its own";
  Play("tap playButton\nuntil Classic/playButton\nwait 1\ntap Classic/closeButton\nuntil-gone PreLevelWindowAdapter");
  EXPECT_EQ(root.PreLevelAdapterUI.IfLoaded(), levelWindow) << "Play's window made a copy of its own";
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1");
  EXPECT_EQ(root.collectionBookPopup.IfLoaded(), book) << "the book's opening made a copy of its own";
}

// A lesson that the lobby tells soon after it shows, as the home's are, finds much still to build: none of it is built
// in the frames of her line, each of which stages her and her words, and the rest after the line builds on.
TEST_F(WindowTemplatesAheadTest, NothingIsBuiltWhileALessonSpeaksInTheLobbyAndTheRestAfterItBuildsOn) {
  StartAt(game, 8);
  Play("until playButton\nwait 1");
  ASSERT_FALSE(G::uiRoot->ShopUi.IfLoaded()) << "all was built before the lesson";
  int framesSpoken = 0, builtWhileSpoken = 0;
  game.afterFrame.Add([&] {
    if (G::dialogUiFactory->DialogCountNow() == 0) return;
    ++framesSpoken;
    if (WindowTemplatesAhead::BuiltThisFrame()) ++builtWhileSpoken;
  });
  const auto& all = G::dbService->tutorialActions;
  const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "upgrade_intro"; });
  ASSERT_NE(record, all.end());
  const Task<int> steps = G::tutorialService->ShowTutorial(*record);
  Play("until Dialog\nuntil tapToContinue\nwait 3");
  EXPECT_GT(framesSpoken, 8 * 10);
  EXPECT_EQ(builtWhileSpoken, 0);
  Play("tap Dialog\nuntil-gone Dialog\nwait 10");
  EXPECT_TRUE(G::uiRoot->ShopUi.IfLoaded()) << "the rest after her line built nothing";
}

// Play's window comes some frames after the finger lifts, as the map settles on the level: the player waits for it
// then, and nothing is built in those frames, whichever frame of the rest between two builds the tap falls in.
TEST_F(WindowTemplatesAheadTest, NothingIsBuiltWhilePlaysWindowIsOnItsWay) {
  constexpr int kFramesToOpen = 120;
  StartAt(game, 13);
  Play("until playButton");
  bool waiting = false;
  int framesWaited = 0, builtWhileWaited = 0;
  game.afterFrame.Add([&] {
    if (!waiting) return;
    ++framesWaited;
    if (WindowTemplatesAhead::BuiltThisFrame()) ++builtWhileWaited;
  });
  for (int rested = 0; rested < 9; ++rested) {
    SCOPED_TRACE(fmt::format("Play tapped after {} frames of rest", rested));
    for (int frame = 0; frame < rested; ++frame) game.Step();
    const std::optional<Vec2> play = OnScreen::TouchPoint(OnScreen::Find("playButton"));
    ASSERT_TRUE(play);
    Input::InjectPointerDown(*play);
    Input::InjectPointerUp(*play);
    game.Step();  // the finger down; it lifts, and Play takes the tap, in the next frame
    waiting = true;
    for (int frame = 0; !G::uiRoot->PreLevelAdapterUI.IsOpen(); ++frame) {
      ASSERT_LT(frame, kFramesToOpen) << "Play's window never came";
      game.Step();
    }
    waiting = false;
    Play("until Classic/closeButton\nwait 1\ntap Classic/closeButton\nuntil-gone PreLevelWindowAdapter");
  }
  EXPECT_GT(framesWaited, 9 * 3);
  EXPECT_EQ(builtWhileWaited, 0);
}

// The rest tessellates the meshes of the lessons' speakers at the details that her dialog draws them at, on the
// least window and on the largest screen: no frame of her line, its first and those in which she grows among them,
// tessellates a mesh.
class HerFigureAheadTest : public GameTest, public testing::WithParamInterface<glm::ivec2> {};

// Her figure is what the lobby's rest makes first of all, before it copies or fills in any window: a lesson that the
// lobby tells two seconds after it shows, as the home's and those that follow a level are, finds it made as one told
// after a long rest does, whatever window comes next.
TEST_P(HerFigureAheadTest, HerLineTessellatesNoneOfTheMeshesOfHerFigure) {
  // The made-up save at 16 has just claimed the second spa: a lobby before that claim, the chest that earns it full.
  const auto beforeTheSecondSpasClaim = [] {
    auto& progress = G::userData->Progress;
    progress.SageLocationClaimedId -= 1;
    progress.SagaChestClaimedId -= 1;
    G::sagaMapWindow->RefreshAllPins(progress.SageLocationClaimedId, progress.SagaChestClaimedId);
    G::sagaMapWindow->RefreshChestViews();
    EXPECT_TRUE(G::lobbyUI->SpaWhoseClaimComesNext()) << "no spa's claim comes";
  };
  // The bundle of the parts that her figure is built of away for the first second, as while it loads, when the
  // figures' turn comes, and back for the next two.
  using BundleNames::kTemplates;
  const auto partsAway = [] { EXPECT_TRUE(Zoq::Asset()->UnloadBundle(kTemplates, false)); };
  const auto partsBack = [this] {
    EXPECT_TRUE(Zoq::Asset()->LoadBundle(kTemplates, AssetUtil::FindBundle(kTemplates)));
    Play("wait 2");
  };
  const struct {
    const char* state;
    int level;
    const char* rest;
    std::function<void()> make = [] {};
    std::function<void()> then = [] {};
  } rows[] = {
      {"a long rest", 8, "wait 10"},
      {"two seconds", 8, "wait 2"},
      {"two seconds before a spa's claim", 16, "wait 2", beforeTheSecondSpasClaim},
      {"a second without its parts' bundle and two with it", 8, "wait 1", partsAway, partsBack},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    StartAt(game, row.level);
    Screen::Resize(GetParam().x, GetParam().y);
    DrawOffscreen();  // a player's game draws every frame, so its device is up
    int frames = 0;
    const Connection drawingAtRest = game.afterFrame.Add([&] {
      if (++frames % 8 == 0) DrawOffscreen();
    });
    Play("until playButton");
    row.make();
    Play(row.rest);
    row.then();
    drawingAtRest.Disconnect();
    DrawOffscreen();  // what the lobby shows, at rest
    Device::TakeDetailsMade();
    int framesDrawn = 0, detailsMade = 0;
    const Connection drawingHerLine = game.afterFrame.Add([&] {
      if (G::dialogUiFactory->DialogCountNow() == 0) return;
      DrawOffscreen();
      ++framesDrawn;
      detailsMade += Device::TakeDetailsMade();
    });
    const auto& all = G::dbService->tutorialActions;
    const auto record = std::ranges::find_if(all, [](const auto& r) { return r && r->tutorial == "upgrade_intro"; });
    ASSERT_NE(record, all.end());
    const Task<int> steps = G::tutorialService->ShowTutorial(*record);
    Play("until Dialog\nuntil tapToContinue\nwait 2");
    drawingHerLine.Disconnect();
    EXPECT_GT(framesDrawn, 60);
    EXPECT_EQ(detailsMade, 0);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
}

// A new player's first lobby comes after level 5, the first levels leading one to the next, and its own flows tell the
// replay's line as they show what the level earned, with no rest before it: the lobby waits on them for a while,
// where her figure is made, and no frame of the line tessellates a mesh of it, where its first did all 15 of them.
TEST_P(HerFigureAheadTest, TheReplaysLineInTheFirstLobbyTessellatesNoneOfTheMeshesOfHerFigure) {
  constexpr int kLevelBeforeTheFirstLobby = 5;
  StartAt(game, kLevelBeforeTheFirstLobby);
  ASSERT_EQ(G::sceneLoader->StageType, StageType::Level) << "the made-up save does not begin in the level";
  for (const char* lesson : {"replay_level", "key_intro"})
    G::userData->Tutorial.ResetTutorial(LessonRecord(lesson)->type);
  Screen::Resize(GetParam().x, GetParam().y);
  DrawOffscreen();  // a player's game draws every frame, so its device is up
  int frames = 0, framesDrawn = 0, detailsMade = 0;
  // Every eighth frame drawn before her line, as a player's game draws them, and each of the line's: what the frames
  // before it tessellated, in drawing or ahead, is not the line's.
  const Connection drawing = game.afterFrame.Add([&] {
    if (G::dialogUiFactory && G::dialogUiFactory->DialogCountNow() > 0) return;
    if (++frames % 8 == 0) DrawOffscreen();
    Device::TakeDetailsMade();
  });
  const Connection drawingHerLine = game.afterFrame.Add([&] {
    if (!G::dialogUiFactory || G::dialogUiFactory->DialogCountNow() == 0) return;
    DrawOffscreen();
    ++framesDrawn;
    detailsMade += Device::TakeDetailsMade();
  });
  Play(fmt::format("play-to {}\nuntil Dialog\nuntil tapToContinue\nwait 2", kLevelBeforeTheFirstLobby + 1));
  drawing.Disconnect();
  drawingHerLine.Disconnect();
  EXPECT_EQ(G::tutorialService->ActiveTutorial, "replay_level");
  EXPECT_GT(framesDrawn, 60);
  EXPECT_EQ(detailsMade, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, HerFigureAheadTest,
                         testing::Values(glm::ivec2(WindowLimits::kLeastWidth, WindowLimits::kLeastHeight),
                                         glm::ivec2(2436, 1125)));

// A copy made ahead is filled in as it opens, from what holds at that moment: what changed after the copy was made
// shows as it does in a window made at its opening, as the first-purchase double once the double was bought, the
// book's VIPs once they came, the chest that a won level filled, and the language chosen since.
TEST_F(WindowTemplatesAheadTest, ACopyMadeAheadShowsWhatChangedSinceAsAWindowMadeAtItsOpening) {
  constexpr int kLateLevel = 140;
  // Its win fills the fifteenth chest: the sixteenth, filled at 140, stands for the next spa, whose claim shows it.
  constexpr int kLateChestLevel = 130;
  // What a first pack's purchase leaves: the double spent, and its gems in the balance.
  const auto buyTheDouble = [] {
    G::userData->IapData.doubleGemsPurchased = true;
    G::playerCurrencyService->TryDeposit(PlayerCurrency::Gems(160), CurrencyOperationContext::Iap("gem03"));
  };
  const auto meetTheVips = [] {
    for (auto& vip : G::userData->collectionBookData.vips) vip.isUnlocked = vip.hasSpawnedOnce = true;
  };
  // The language window reloads the lobby, and the copies made ahead stay.
  const auto speakFrench = [this] {
    Play("tap settingsButton\ntap changeLangButton\ntap FR\nuntil-gone ChooseLanguagePopup\nuntil playButton\nwait 1");
  };
  const auto winTheLevel = [] {
    G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
    F::SagaMapUpdated(0, 0);
    ASSERT_TRUE(G::sagaMapService->IsCurrentChestClaimable());
  };
  // The window that Play brings, where the boosters are open: a booster bought, or the upgrades' variant of the window
  // switched on.
  constexpr int kBoostersLevel = 13;
  const auto buyABooster = [] {
    G::playerCurrencyService->TryDeposit(PlayerCurrency::BoostAssistantSpeed(3),
                                         CurrencyOperationContext::Iap("boosters"));
  };
  const auto showTheUpgrades = [] { G::gameConfig->abTestConfig.preLevelUpgradeFlag = true; };
  const auto levelWindow = [] { return Ref<Component>(G::uiRoot->PreLevelAdapterUI.IfLoaded()); };
  constexpr const char* kUnderTheSettings =
      "tap settingsButton\nuntil Settings\nwait 10\ntap Settings/closeButton\nuntil-gone Settings";
  constexpr const char* kPlay = "tap playButton\nuntil Classic/playButton\nwait 2";
  constexpr const char* kPlayWithUpgrades = "tap playButton\nuntil UpgradeScreen/playButton\nwait 2";
  const struct {
    const char* window;
    int level;
    const char* open;
    Ref<Component> (*copied)();
    std::function<void()> change;
    bool shownOnlyOnceChanged;  // the window cannot open before the change
    // A text that the change takes away or brings, where the window shows one: the template's own banner of the
    // double gems goes once the double is bought, and the coins' heading turns French.
    const char* tells = nullptr;
    // What the lobby waits for under a window of its own, so that nothing is copied meanwhile, before it rests or
    // opens the window: the race that the window before a level shows comes with the live events, seconds after the
    // lobby.
    const char* settle = nullptr;
  } rows[] = {
      {"ShopWindow", kLateLevel, "tap shopButton\nuntil ShopWindow\nwait 2",
       [] { return Ref<Component>(G::uiRoot->ShopUi.IfLoaded()); }, buyTheDouble, false},
      {"ShopWindow", kLateLevel,
       "tap shopButton\nuntil ShopWindow\nwait 2\ntap seeMore\nwait 1\ntap \"Coins\"\ntap \"Gems\"\nwait 2",
       [] { return Ref<Component>(G::uiRoot->ShopUi.IfLoaded()); }, buyTheDouble, false,
       "Double gems on your first purchase of a pack!"},
      {"ShopWindow", kLateLevel, "tap shopButton\nuntil ShopWindow\nwait 2",
       [] { return Ref<Component>(G::uiRoot->ShopUi.IfLoaded()); }, speakFrench, false},
      {"CollectionBookPopup", kLateLevel, "tap bookButton\nuntil CollectionBookPopup\nwait 2",
       [] { return Ref<Component>(G::uiRoot->collectionBookPopup.IfLoaded()); }, speakFrench, false},
      {"CollectionBookPopup", kLateLevel, "tap bookButton\nuntil CollectionBookPopup\nwait 2",
       [] { return Ref<Component>(G::uiRoot->collectionBookPopup.IfLoaded()); }, meetTheVips, false},
      // The chest takes its tap once its view has heard of the win.
      {"MapChestClaim", kLateChestLevel, "wait 2\ntap Chest15/button\nuntil MapChestClaim\nwait 2",
       [] { return Ref<Component>(G::uiRoot->MapChestClaim.IfLoaded()); }, winTheLevel, true},
      {"PreLevelWindowAdapter", kBoostersLevel, kPlay, levelWindow, buyABooster, false, nullptr, kUnderTheSettings},
      {"PreLevelWindowAdapter", kBoostersLevel, kPlay, levelWindow, speakFrench, false, nullptr, kUnderTheSettings},
      {"PreLevelWindowAdapter", kBoostersLevel, kPlayWithUpgrades, levelWindow, showTheUpgrades, true, nullptr,
       kUnderTheSettings},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(fmt::format("{}, {}", row.window, row.open));
    const auto shown = [&](bool ahead, bool changed) {
      StartAt(game, row.level);
      Play("until playButton");
      if (row.settle) Play(row.settle);
      if (ahead) Play("wait 10");
      const Ref<Component> copy = row.copied();
      EXPECT_EQ(bool(copy), ahead);
      if (changed) row.change();
      // A change that passes through frames in which the lobby waits, as a change of language does, lets it copy
      // Play's window: to be copied anew as it opens, that copy is let go.
      const Ref<Component> copiedMeanwhile = ahead ? nullptr : row.copied();
      const bool letGo = bool(copiedMeanwhile);
      if (letGo) Destroy(copiedMeanwhile->Owner());
      Play(row.open);
      if (ahead) EXPECT_EQ(row.copied(), copy) << "the copy made ahead was not the one opened";
      if (letGo) EXPECT_FALSE(copiedMeanwhile) << "the copy made meanwhile was the one opened";
      return MarksOf(OnScreen::Find(row.window));
    };
    const auto fresh = shown(false, true);
    if (!row.shownOnlyOnceChanged) {
      const auto unchanged = shown(false, false);
      ASSERT_NE(fresh, unchanged) << "the change shows nothing";
      const auto tells = [&](const std::vector<std::string>& marks) {
        return std::ranges::any_of(marks, [&](const std::string& mark) { return mark.ends_with(row.tells); });
      };
      if (row.tells) EXPECT_NE(tells(fresh), tells(unchanged)) << "the change does not show as \"" << row.tells << '"';
    }
    EXPECT_THAT(shown(true, true), testing::ContainerEq(fresh));
  }
}

}  // namespace
