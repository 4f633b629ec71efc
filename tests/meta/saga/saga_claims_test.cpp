// Claiming a full chest and the spa that its keys open, through the map's own windows.
#include "app/parameter.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/save_data_manager.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/content/bundle.h"
#include "engine/ui/font_material.h"
#include "engine/ui/text.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_handler.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_location_claim.h"
#include "meta/saga/saga_map_spa_location_locked.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "simulation/tutorials/tutorial_service.h"
#include "simulation/tutorials/tutorial_type.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int kFirstChestKeys = 7;  // One from each of the first seven levels.
constexpr int kLastLevelOfFirstSpa = 15;
constexpr int kSpaChest = 2;  // The first spa's last chest, whose keys open the second spa.

class SagaClaimsTest : public GameTest {
 protected:
  // The player has just won the level that fills a chest, and has not opened it.
  void Reach(int lastLevelOfChest) {
    StartAt(game, lastLevelOfChest);
    Play("until playButton\nwait 4");
    G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
    F::SagaMapUpdated(0, 0);
  }
  static Progress& Saved() { return G::userData->Progress; }
  static int64_t Gems() { return G::playerCurrencyService->GetCount(CurrencyType::Gems); }
};

TEST_F(SagaClaimsTest, AFullChestPaysOnceThenShowsTheLevelsItOpens) {
  Reach(kFirstChestKeys);
  ASSERT_TRUE(G::sagaMapService->IsCurrentChestClaimable());
  const int64_t before = Gems();
  const auto first = G::sagaMapWindow->GetLevelView(1, kFirstChestKeys + 1);
  const auto second = G::sagaMapWindow->GetLevelView(1, kFirstChestKeys + 2);
  ASSERT_TRUE(first && second);
  // Until the chest is opened, Play and the map button only show the way to it.
  Play("tap playButton\nwait 2\ntap sagaMapButton\nwait 2");
  EXPECT_FALSE(Sees("PreLevelWindowAdapter"));
  EXPECT_FALSE(Sees("SagaWorldMapWindow"));
  Play("tap Chest1/button\nuntil MapChestClaim\nwait 2\ntap claimButton");
  const double claimed = Frame::Time();
  // The levels behind the chest hide, then appear one by one, a fifth of a second apart.
  int firstShown = -1, secondShown = -1;
  bool hidden = false;
  for (int frame = 0; frame < 600 && secondShown < 0; ++frame, StepFrames()) {
    hidden = hidden || !first->Owner()->ActiveInHierarchy();
    if (hidden && firstShown < 0 && first->Owner()->ActiveInHierarchy()) firstShown = frame;
    if (firstShown >= 0 && second->Owner()->ActiveInHierarchy()) secondShown = frame;
  }
  ASSERT_GE(firstShown, 0) << "the levels behind the chest never appeared";
  ASSERT_GE(secondShown, 0);
  EXPECT_NEAR((secondShown - firstShown) * kFrameSeconds, 0.2f, 0.02f);
  Play("until-gone MapChestClaim");
  const int64_t paid = Gems();
  EXPECT_GT(paid, before);
  EXPECT_EQ(Saved().SagaChestClaimedId, 1);
  // The next level's window follows 1.5 s after the claim, a scroll to that level (from a tenth of a second to the
  // window's focus time), and half a second more.
  ASSERT_TRUE(StepUntil([] { return Sees("PreLevelWindowAdapter"); }, 10));
  const double opened = Frame::Time() - claimed;
  EXPECT_GE(opened, 1.5 + 0.1 + 0.5 - 0.02);
  EXPECT_LE(opened, 1.5 + G::sagaMapWindow->focusTime + 0.5 + 0.02);
  EXPECT_TRUE(first->Owner()->ActiveSelf());
  EXPECT_EQ(G::sagaMapWindow->GetChestView(1)->viewData.DisplayType, ChestDisplayType::Claimed);

  Play("expect PreLevelWindowAdapter \"Level 8-1\"\nwait 1\nrestart\nuntil playButton");
  EXPECT_EQ(G::userData->Progress.SagaChestClaimedId, 1);
  EXPECT_EQ(Gems(), paid) << "nothing is paid twice";
}

// Each currency paid saves the record by itself; a chest's mark and all its goods are one write, so that no kill can
// leave it claimed and part unpaid. So is a spa's claim.
class SagaClaimWritesTest : public SagaClaimsTest {
 protected:
  static int64_t SavesAcross(const std::function<void()>& claim) {
    const auto number = [] { return std::stoll(Zoq::Save()->GetString(Parameter::USERDATA_NUMBER_KEY)); };
    const int64_t before = number();
    claim();
    return number() - before;
  }
  // A claim of one currency would be one write anyway.
  static size_t Goods(const std::vector<PlayerCurrencyContainer>& rewards) {
    size_t count = 0;
    for (const auto& container : rewards) count += container.Items.size();
    return count;
  }
};

TEST_F(SagaClaimWritesTest, AChestIsClaimedInOneWrite) {
  Reach(kFirstChestKeys);
  const int64_t gems = Gems();
  ASSERT_GE(Goods(G::sagaMapService->GetSagaMapChestRewards(1)), 2u);
  EXPECT_EQ(SavesAcross([] { G::sagaMapHandler->ClaimChest(1); }), 1);
  EXPECT_GT(Gems(), gems);
  Play("restart\nuntil playButton");
  EXPECT_EQ(Saved().SagaChestClaimedId, 1);
}

TEST_F(SagaClaimWritesTest, ASpaIsClaimedInOneWrite) {
  Reach(kLastLevelOfFirstSpa);
  G::sagaMapHandler->ClaimChest(kSpaChest);
  ASSERT_GE(Goods(G::sagaMapService->GetMapSpaLocationRewards(2)), 2u);
  EXPECT_EQ(SavesAcross([] { G::sagaMapHandler->ClaimSpaLocation(2); }), 1);
  Play("restart\nuntil playButton");
  EXPECT_EQ(Saved().SageLocationClaimedId, 2);
}

TEST_F(SagaClaimsTest, TheLastChestOfASpaOpensTheNextSpaWhichPaysOnceAndIsKept) {
  Reach(kLastLevelOfFirstSpa);
  ASSERT_TRUE(G::sagaMapService->IsCurrentChestClaimable());
  // A chest that stands for the next spa opens on the map, without a window of its own. Its key rests on it, flies to
  // the spa, the heroine cheers, and the spa's claim window opens.
  const Ref<SagaMapSpaView> spa = G::sagaMapService->GetSpaButton(2);
  ASSERT_TRUE(spa && spa->unlockSpaCharacter);
  Play("tap Chest2/button");
  // The key sits on the chest, following it as the map scrolls, for two seconds, and then flies.
  SagaMapWindow& map = *G::sagaMapWindow;
  const auto chest = map.GetChestView(kSpaChest)->KeyTarget;
  ASSERT_TRUE(StepUntil([&] { return map.levelKey->ActiveInHierarchy(); }, 10));
  const double rested = Frame::Time();
  ASSERT_TRUE(StepUntil([&] { return map.levelKeyPosRef != chest; }, 5));
  EXPECT_NEAR(Frame::Time() - rested, 2, 0.05);
  StepFrames(10);
  EXPECT_GT(glm::distance(map.levelKey->Position(), chest->Position()), 0.1f) << "on its way to the spa";
  const auto heroine = spa->unlockSpaCharacter->Owner();
  ASSERT_TRUE(StepUntil([&] { return heroine->ActiveInHierarchy(); }, 10));
  const double cheering = Frame::Time();
  ASSERT_TRUE(StepUntil([] { return Sees("MapSpaLocationClaim"); }, 10));
  EXPECT_NEAR(Frame::Time() - cheering, 3, 0.1) << "she cheers for three seconds before the window opens";
  EXPECT_TRUE(heroine->ActiveInHierarchy());
  Play("wait 2");
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) Play(fmt::format("shot {}/new_spa.png", folder));
  // Once open, the curtains have parted on the spa and its gifts.
  EXPECT_TRUE(SeesWhole("MapSpaLocationClaim/spaLocationIcon"));
  EXPECT_TRUE(Sees("MapSpaLocationClaim/rewardArea"));
  EXPECT_EQ(Saved().SagaChestClaimedId, kSpaChest);
  EXPECT_FALSE(spa->lockedPanel->ActiveSelf());
  const int64_t before = Gems();
  Play("tap claimBtn\nuntil-gone MapSpaLocationClaim");
  EXPECT_EQ(Saved().SageLocationClaimedId, 2);
  // The lobby's note moves on to the spa after, and the first level of the new spa opens.
  Play(
      "expect nextSpaUnlock \"Next: Bamboo Grove\"\nuntil PreLevelWindowAdapter\nexpect PreLevelWindowAdapter \"Level "
      "16-1\"");
  const int64_t paid = Gems();
  EXPECT_GT(paid, before);

  Play("wait 6\nrestart\nuntil playButton");
  EXPECT_EQ(G::userData->Progress.SageLocationClaimedId, 2);
  EXPECT_EQ(G::userData->Progress.SagaChestClaimedId, kSpaChest);
  EXPECT_EQ(Gems(), paid) << "nothing is paid twice";
}

// Once the chest is claimed, the spa that its keys earn shows claimable on the map and Play leads to its claim; but the
// chest's flow brings that claim itself. A tap meanwhile, on Play or on the spa's pin, before, while or after she
// cheers on the spa, opens no claim of its own: the claim opens once, and her lesson on the new spa is told once.
TEST_F(SagaClaimsTest, TheSpaThatAChestEarnsIsClaimedOnceWhateverThePlayerTapsMeanwhile) {
  const auto heroineCheers = [] {
    const Ref<SagaMapSpaView> spa = G::sagaMapService->GetSpaButton(2);
    return spa && spa->unlockSpaCharacter->Owner()->ActiveInHierarchy();
  };
  const auto play = [] { G::lobbyUI->OnPlayButtonPressed(); };
  const struct {
    const char* moment;
    std::function<bool()> comes;
    std::function<void()> tap;
    bool claimedFirst = false;
  } rows[] = {
      {"Play, as the key flies to the spa", [] { return Saved().SagaChestClaimedId == kSpaChest; }, play},
      {"Play, as she cheers", heroineCheers, play},
      {"the spa's pin, as she cheers", heroineCheers, [] { G::sagaMapService->GetSpaButton(2)->OnSpaClicked(); }},
      {"Play, over the claim", [] { return Sees("MapSpaLocationClaim/claimBtn"); }, play},
      {"Play, under her lesson's line", [] { return G::tutorialService->ActiveTutorial == "new_spa_intro"; }, play,
       true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.moment);
    Reach(kLastLevelOfFirstSpa);
    G::userData->Tutorial.ResetTutorial(TutorialType::NewSpaIntro);
    int claimsOpened = 0, lessonsTold = 0;
    bool wasOpen = false;
    std::string lessonBefore;
    const Connection watching = game.afterFrame.Add([&] {
      const bool open = G::uiRoot->SpaLocationClaim.IsOpen();
      claimsOpened += open && !wasOpen;
      wasOpen = open;
      const std::string& lesson = G::tutorialService->ActiveTutorial;
      lessonsTold += lesson == "new_spa_intro" && lessonBefore != lesson;
      lessonBefore = lesson;
    });
    const std::string claim =
        "until MapSpaLocationClaim/claimBtn\nwait 2\ntap claimBtn\nuntil-gone MapSpaLocationClaim";
    Play("tap Chest2/button");
    if (row.claimedFirst) Play(claim);
    ASSERT_TRUE(StepUntil(row.comes, 20)) << "that moment never came";
    row.tap();
    if (!row.claimedFirst) Play(claim);
    // Her line is left to show, as the claim came under it a fifth of a second after it showed.
    Play("wait 8");
    EXPECT_EQ(Saved().SageLocationClaimedId, 2);
    EXPECT_EQ(claimsOpened, 1) << "the spa's claim opened so many times";
    EXPECT_EQ(lessonsTold, 1) << "her lesson on the new spa was told so many times";
  }
}

// Both spa windows count their gifts in the look that the spas' gifts share, not in the plain look of a reward icon.
TEST_F(SagaClaimsTest, BothSpaWindowsCountTheirGiftsInTheSpasGiftLook) {
  Reach(kLastLevelOfFirstSpa);
  const auto look = Content::Find<FontMaterial>("saga_spa_gift_amount");
  ASSERT_TRUE(look);
  const auto expectTheLook = [&](const Ref<SceneObject>& window, const char* name) {
    const auto icons = window->GetComponentsInChildren<CurrencyDisplayView>();
    ASSERT_FALSE(icons.empty()) << name;
    for (const auto& icon : icons) {
      EXPECT_EQ(icon->amount->outlineColor, look->outlineColor) << name;
      EXPECT_EQ(icon->amount->gradientBottom, look->gradientBottom) << name;
      EXPECT_EQ(icon->amount->shadowColor, look->shadowColor) << name;
    }
  };
  Detach(G::sagaMapHandler->OpenSpaLockedPopup(2));
  Play("until MapSpaLocationLocked\nwait 1");
  expectTheLook(G::uiRoot->SpaLocationLocked.GetWindow()->Owner(), "locked");
  Play("tap MapSpaLocationLocked/closeBtn\nuntil-gone MapSpaLocationLocked");
  Detach(G::sagaMapHandler->OpenSpaLocationClaim(2));
  Play("until MapSpaLocationClaim\nwait 2");
  expectTheLook(G::uiRoot->SpaLocationClaim.GetWindow()->Owner(), "claim");
}

// The map may be let go while a claim is on its way, by a change of map for one. A window that the player opens then
// stays on top until the player closes it; only then does the spa's claim window come up.
TEST_F(SagaClaimsTest, AClaimWaitsForAWindowThatThePlayerOpened) {
  Reach(kLastLevelOfFirstSpa);
  G::sagaMapHandler->ClaimChest(kSpaChest);
  Play("tap settingsButton\nuntil Settings/closeButton");
  Detach(G::sagaMapHandler->TrySpaLocationClaimFlow(2));
  Play("wait 8");
  EXPECT_TRUE(Sees("Settings/closeButton"));
  EXPECT_FALSE(Sees("MapSpaLocationClaim"));
  Play("tap Settings/closeButton\nuntil MapSpaLocationClaim\nwait 2\ntap claimBtn\nuntil-gone MapSpaLocationClaim");
  EXPECT_EQ(Saved().SageLocationClaimedId, 2);
}

}  // namespace

namespace {

// The first spa of the second map is claimed in a window that may outlast a trip back to the first map: its opening
// coins still go into the second map's purse.
TEST_F(SagaClaimsTest, ASpaPaysItsCoinsIntoItsOwnMapsPurseWhicheverMapIsShown) {
  constexpr int kFirstOfSecondMap = 101;
  StartAt(game, kFirstOfSecondMap);
  Play("until playButton\nwait 3");
  SagaMapService& saga = *G::sagaMapService;
  const int spaId = saga.GetMaxCompletedLevel().Location + 1;
  ASSERT_EQ(saga.GetMapId(spaId), 2);
  int64_t coins = 0;
  for (const PlayerCurrencyContainer& container : saga.GetMapSpaLocationRewards(spaId)) {
    for (const PlayerCurrency& item : container.Items) coins += item.type == CurrencyType::Coins ? item.count : 0;
  }
  ASSERT_GT(coins, 0);
  Saved().SageLocationClaimedId = spaId - 1;
  saga.SetSagaMapId(1);
  const int64_t firstMap = saga.GetMapCash(1), secondMap = saga.GetMapCash(2);
  const int64_t gems = Gems();

  G::sagaMapHandler->ClaimSpaLocation(spaId);
  EXPECT_EQ(saga.GetMapCash(1), firstMap);
  EXPECT_EQ(saga.GetMapCash(2), secondMap + coins);
  EXPECT_GT(Gems(), gems) << "the other gifts are paid as ever";
  EXPECT_EQ(Saved().SageLocationClaimedId, spaId);
}

}  // namespace
