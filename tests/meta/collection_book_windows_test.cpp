// The collection book as the player meets it: its lobby button, its tabs, and the claims and announcements on its
// pages.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/lessons_met.h"
#include "drive/lessons_told.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/core/frame.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/material.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/motion/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_painter.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/collection_book/collection_book_regular_detail_popup.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/collection_book/vip_mission_texts.h"
#include "meta/collection_book/vip_unlocked_popup.h"
#include "meta/home_decor/home_decor_lobby_hud.h"
#include "meta/home_decor/home_decor_manager.h"
#include "meta/home_decor/home_decor_room_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_window.h"
#include "offers/premium_managers/special_offer_manager_all_pack_popup.h"
#include "simulation/tutorials/tutorial_service.h"
#include "support/game_test.h"
#include "support/road_looks.h"
#include "ui/animation/currency_tweens.h"
#include "ui/animation/ui_animation_view.h"
#include "ui/hub/sights_of_many.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_queue.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/lobby/window_templates_ahead.h"
#include "ui/widgets/figure_portrait.h"

namespace {

class CollectionBookWindowsTest : public GameTest {
 protected:
  // A player who has won every level before this one, in the lobby.
  void StartAt(int level) {
    if (game.IsRunning()) {
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
    Play(fmt::format("start-at {}\nuntil playButton\nwait 3", level));
  }
  static CollectionBookManager& Book() { return *G::collectionBookManager; }
  // The VIP of that mission moved by so much since the last visit, up to that progress.
  static void MissionMoved(VIPUnlockType mission, int64_t by, int64_t to) {
    const auto vip = std::ranges::find(Book().vipCachedInfo, mission,
                                       [](const VIPGeneralInfo& each) { return each.db->unlockType; });
    ASSERT_NE(vip, Book().vipCachedInfo.end());
    vip->data().unlockProgress = to;
    vip->data().recentAddedProgress = by;
  }
};

// The opening levels follow one another without the lobby, which the player first sees after winning level 5.
TEST_F(CollectionBookWindowsTest, TheBookButtonAppearsFromLevelFiveAndTheVipTabFromLevelTwentyThree) {
  StartAt(6);
  EXPECT_TRUE(Sees("bookButton"));
  auto& unlockLevel = G::gameConfig->collectionBookConfig.collectionBookUnlockLevel;
  const int configured = std::exchange(unlockLevel, 7);
  G::lobbyUI->collectionBookHud->Setup();
  EXPECT_FALSE(Sees("bookButton"));
  unlockLevel = configured;

  const struct {
    int level;
    bool vipTab;
  } cases[] = {{6, false}, {22, false}, {23, true}};
  for (const auto& [level, vipTab] : cases) {
    SCOPED_TRACE(level);
    StartAt(level);
    ASSERT_TRUE(Sees("bookButton"));
    Play("tap bookButton\nuntil CollectionBookPopup\nwait 2");
    EXPECT_EQ(Sees("buttonTabVIP"), vipTab);
    // The book opens on the VIPs once there are any, else on the customers.
    EXPECT_EQ(Sees("vipView"), vipTab);
    EXPECT_EQ(Sees("regularView"), !vipTab);
    Play("tap buttonClose\nuntil-gone CollectionBookPopup");
  }
}

// A mission whose progress is set, not added, may report more new progress than there is: the bar starts from zero.
TEST_F(CollectionBookWindowsTest, TheLobbyButtonCountsMissionProgressUpFromNoLessThanZero) {
  StartAt(25);
  const auto& vips = Book().vipCachedInfo;
  const auto trainer =
      std::ranges::find(vips, VIPUnlockType::ReachLevel, [](const auto& vip) { return vip.db->unlockType; });
  ASSERT_NE(trainer, vips.end());
  trainer->data().unlockProgress = 25;
  trainer->data().recentAddedProgress = 49;
  const Ref<CollectionBookHUD> hud = G::lobbyUI->collectionBookHud;
  ASSERT_TRUE(hud);
  Detach(hud->CheckProgress());
  Play("wait 0.1");
  EXPECT_TRUE(Sees("\"0/30\""));
  EXPECT_EQ(trainer->data().recentAddedProgress, 0);
  Play("wait 4");
  EXPECT_TRUE(Sees("\"25/30\"") || !Sees("missionProgressText"));
}

// A save may hold, in a VIP's place, one that the content lacks, as another version's: the place starts afresh for its
// own VIP, which the other's progress does not unlock, and the lobby and the book, which once failed the start on the
// unknown name, open as ever.
TEST_F(CollectionBookWindowsTest, AVipThatTheContentLacksGivesItsPlaceToItsOwnVipAnew) {
  StartAt(61);
  std::string own;
  CollectionBookVIPData neighbour;
  {
    auto& vips = G::userData->collectionBookData.vips;
    ASSERT_GE(vips.size(), 2u);
    own = vips[0].infoKey;
    vips[0] = {.infoKey = "a VIP of another version", .unlockProgress = 1'000'000};
    neighbour = vips[1];
  }
  G::Save(false);
  Boot();
  Play("until playButton\nwait 3");
  const auto& vips = G::userData->collectionBookData.vips;
  EXPECT_EQ(vips[0].infoKey, own);
  EXPECT_EQ(vips[0].unlockProgress, 0);
  EXPECT_FALSE(Book().IsVIPUnlockable(own)) << "the other VIP's progress unlocks none";
  EXPECT_EQ(vips[1].infoKey, neighbour.infoKey);
  EXPECT_EQ(vips[1].unlockProgress, neighbour.unlockProgress);
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 2\ntap buttonClose\nuntil-gone CollectionBookPopup");
}

TEST_F(CollectionBookWindowsTest, AFullGroupOfCustomersShowsItsRedDotAndPaysOnceFromItsCard) {
  StartAt(6);
  for (const auto& customer : Book().GetGroupedCustomers().at(0)) customer.data().encounterExp = 1;
  const int64_t gems = G::userData->Currencies.Gems;
  const int64_t cash = G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0);
  G::lobbyUI->collectionBookHud->Setup();
  EXPECT_TRUE(Sees("redDotNotif"));
  Play(R"(tap bookButton
          until CollectionBookPopup
          wait 2
          wait 1)");
  Play("tap claimButtonActiveBg\nwait 5");
  EXPECT_EQ(G::userData->Currencies.Gems, gems + 3);
  EXPECT_EQ(G::playerCurrencyService->GetCount(CurrencyType::Coins, 0, 0), cash + 500);
  EXPECT_TRUE(Sees("rewardClaimedSign"));
  EXPECT_FALSE(Book().TryClaimCustomerGroupReward(0));
  EXPECT_FALSE(Sees("redDotNotifCustomer"));
}

// The book covers the lobby's counters, so it shows its own, to which what it pays flies and which count up as it
// lands; no other counter stays frozen, and once the book closes the lobby's counters take the flights again.
TEST_F(CollectionBookWindowsTest, RewardsClaimedInTheLobbyFlyToTheBooksCountersAndFreezeNoOther) {
  StartAt(6);
  for (const auto& customer : Book().GetGroupedCustomers().at(0)) customer.data().encounterExp = 1;
  const auto shown = [](CurrencyType type) { return G::currencyTweens->GetOrCreateDisplayValue(type).Value.Value(); };
  const int64_t gems = G::userData->Currencies.Gems;
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 3");
  Play("tap claimButtonActiveBg\nwait 0.3");
  EXPECT_EQ(shown(CurrencyType::Gems), gems) << "held until the gems land";
  const auto view = G::uiRoot->UIAnimationView.GetWindow();
  const auto flights = view->Owner()->GetComponentsInChildren<ParticleSystem>();
  EXPECT_TRUE(std::ranges::any_of(flights, &ParticleSystem::IsRunning));
  const auto book = G::uiRoot->collectionBookPopup.IfOpen();
  ASSERT_TRUE(book);
  EXPECT_TRUE(view->gemsTargetTransform->IsChildOf(book->Owner()));
  EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("CollectionBookPopup/gemsText")),
              testing::ElementsAre(std::to_string(gems)));
  Play("wait 5");
  EXPECT_EQ(shown(CurrencyType::Gems), gems + 3);
  EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("CollectionBookPopup/gemsText")),
              testing::ElementsAre(std::to_string(gems + 3)));
  Play("tap buttonClose\nuntil-gone CollectionBookPopup");
  ASSERT_TRUE(view->gemsTargetTransform);
  EXPECT_TRUE(view->gemsTargetTransform->IsChildOf(G::lobbyUI->Owner()));
  for (const CurrencyType type : {CurrencyType::Gems, CurrencyType::Coins, CurrencyType::Stars})
    EXPECT_FALSE(G::currencyTweens->GetOrCreateDisplayValue(type).DisplayFrozen.Value()) << EnumName(type);
}

// Spend 5000 cash, at 3000 of which 1200 are new: the bar moves from 0.36 to 0.6, and the VIP can then be invited.
TEST_F(CollectionBookWindowsTest, AVipsMissionFillsTheBarFromWhereItWasAndItsInvitationLightsItUp) {
  StartAt(25);
  const VIPGeneralInfo rich = Book().vipCachedInfo.at(0);
  ASSERT_EQ(rich.db->unlockType, VIPUnlockType::SpendCash);
  rich.data().unlockProgress = 3000;
  rich.data().recentAddedProgress = 1200;
  Detach(G::lobbyUI->collectionBookHud->CheckProgress());
  Play("wait 0.1");
  const auto bar = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("missionProgressBar")->GetComponent<Image>();
  EXPECT_NEAR(bar->fillAmount, 0.36f, 0.001f);
  Play("wait 1");
  EXPECT_NEAR(bar->fillAmount, 0.6f, 0.001f);
  EXPECT_TRUE(Sees("\"3,000/5,000\""));
  Play("wait 3");

  rich.data().unlockProgress = 5000;
  Play(R"(tap bookButton
          until CollectionBookPopup
          wait 1
          tap Vip0/inviteButton
          until invitationButton)");
  const auto figure = OnScreen::Find("collection_vip_rich");
  ASSERT_TRUE(figure);
  const auto look = figure->GetComponentInChildren<Renderer>();
  ASSERT_TRUE(look);
  const auto brightness = [&look] { return look->properties.GetColor(MaterialProperty::kColor).r; };
  EXPECT_NEAR(brightness(), 0x3D / 255.0f, 0.01f) << "drawn dark while locked";
  Play("tap invitationButton");
  // From dark to its own colours in a second, once the invitation has been opened.
  float lit = 0;
  for (int frame = 0; frame < 600 && brightness() < 1; ++frame, StepFrames()) {
    if (brightness() > 0x3D / 255.0f + 0.01f) lit += kFrameSeconds;
  }
  EXPECT_NEAR(lit, 1, 0.1f);
  Play("wait 3");
  EXPECT_TRUE(Book().IsVIPUnlocked("Rich"));
  EXPECT_TRUE(Sees("rootSkill"));
  Play(R"(tap buttonClose
          until-gone invitationButton
          tap Vip0/favoriteButton
          tap buttonClose
          until-gone CollectionBookPopup)");
  EXPECT_TRUE(Book().IsVIPFavorite("Rich"));
}

// Thresholds 0, 5, 12: the fifth encounter lets the player raise the customer, whose tip then rises.
TEST_F(CollectionBookWindowsTest, ACustomerIsLevelledUpFromItsDetailAndTipsMore) {
  StartAt(6);
  const CustomerGeneralInfo first = Book().GetGroupedCustomers().at(0).front();
  first.data().encounterExp = 5;
  const std::string tipBefore = std::to_string(first.db->tipsAtLevel.at(0));
  Play(R"(tap bookButton
          until CollectionBookPopup
          wait 1)");
  G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Customer, first.db->prefabKey, false);
  Play("until CustomerDetailPopup\nwait 1");
  const auto tip = [] {
    const auto popup = G::uiRoot->collectionBookRegularDetailPopup.IfOpen();
    return popup ? popup->Owner()->FindDescendant("customerCurrentTipText")->GetComponent<Text>()->GetText() : "";
  };
  EXPECT_TRUE(tip().ends_with(tipBefore)) << tip();
  Play("tap buttonActive\nwait 2");
  EXPECT_EQ(first.data().level, 1);
  EXPECT_FALSE(Book().CustomerCanLevelUp(first.db->prefabKey));
  EXPECT_TRUE(Sees("buttonInactive"));
  EXPECT_TRUE(tip().ends_with(std::to_string(first.db->tipsAtLevel.at(1)))) << tip();
}

// On the second map a customer's tip is paid in copper, as the book's rewards and missions draw it, and the patience
// is written as French writes a decimal.
TEST_F(CollectionBookWindowsTest, TheDetailDrawsTheMapsOwnCoinAndFrenchDecimals) {
  StartAt(140);
  ASSERT_EQ(G::sagaMapService->sagaMapId, 2);
  const CustomerGeneralInfo first = Book().GetGroupedCustomers().at(0).front();
  first.data().encounterExp = 5;
  const auto text = [](std::string_view name) { return OnScreen::Find(name)->GetComponent<Text>()->GetText(); };
  Zoq::Copy()->ChangeLanguage(LangSupport::FR, false);
  G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Customer, first.db->prefabKey, false);
  Play("until CustomerDetailPopup\nwait 1");
  for (const char* tip : {"customerCurrentTipText", "customerNextTipText"})
    EXPECT_THAT(text(tip), testing::StartsWith("<sprite name=cash_1>")) << tip;
  for (const char* patience : {"customerCurrentPatienceText", "customerNextPatienceText"})
    EXPECT_THAT(text(patience), testing::MatchesRegex("[0-9]+,[0-9](\u202F| )s par cœur")) << patience;
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

// A customer that can be raised shows its tip and its patience now and after the level up; the patience names its
// unit, which is long in French, and neither value may be shrunk out of reading or run into another.
TEST_F(CollectionBookWindowsTest, TheDetailShowsTipAndPatienceAtTheirFullSizeOnAnyScreen) {
  StartAt(6);
  const CustomerGeneralInfo first = Book().GetGroupedCustomers().at(0).front();
  first.data().encounterExp = 5;
  const auto fullSize = [](std::string_view name) {
    const auto text = OnScreen::Find(name)->GetComponent<Text>();
    return text->PreferredWidth() <= text->Owner()->Size().x + 1;
  };
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Customer, first.db->prefabKey,
                                                      false);
      Play("until CustomerDetailPopup\nwait 1");
      const std::string where = fmt::format("{} at {}x{}", EnumName(language), width, height);
      if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
        Play(fmt::format("shot {}/note_{}_{}.png", folder, EnumName(language), width));
      for (const char* value : {"customerCurrentTipText", "customerNextTipText", "customerCurrentPatienceText",
                                "customerNextPatienceText"}) {
        EXPECT_TRUE(SeesWhole(value)) << value << " " << where;
        EXPECT_TRUE(fullSize(value)) << value << " " << where;
      }
      EXPECT_FALSE(Overlap("customerCurrentPatienceText", "customerNextPatienceText")) << where;
      EXPECT_FALSE(Overlap("customerPatienceTitleText", "customerCurrentPatienceText")) << where;
      EXPECT_FALSE(Overlap("customerTipTitleText", "customerCurrentTipText")) << where;
      EXPECT_FALSE(Overlap("CustomerDetailPopup/Tip", "rootExpProgressBar")) << where;
      Play("tap CustomerDetailPopup/closeButton\nuntil-gone CustomerDetailPopup");
    }
  }
}

// The VIP page stands five names side by side. In every language each reads at nearly its full size, and a space
// parts it from its neighbour (the Japanese "フレックスコーチ" and "ステラ・スター" nearly touched); each mission below
// them keeps to one line.
TEST_F(CollectionBookWindowsTest, EveryVipsNameReadsBesideTheNextOnAnyScreen) {
  StartAt(25);
  constexpr float kLeastScale = 0.8f;
  // Of the screen's width, between the names' boxes, inside which a long name shrinks.
  constexpr float kLeastGap = 0.015f;
  constexpr int kSlots = 5;
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("tap bookButton\nuntil CollectionBookPopup\nwait 2");
      const std::string where = fmt::format("{} at {}x{}", EnumName(language), width, height);
      if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
        Play(fmt::format("shot {}/note_{}_{}.png", folder, EnumName(language), width));
      for (int slot = 0; slot < kSlots; ++slot) {
        const std::string name = fmt::format("Vip{}/vipNameText", slot);
        const auto text = OnScreen::Find(name)->GetComponent<Text>();
        EXPECT_GE(text->TextBounds().Width() / text->PreferredWidth(), kLeastScale) << text->GetText() << " " << where;
        if (slot > 0) {
          const auto left = OnScreen::RectOf(OnScreen::Find(fmt::format("Vip{}/vipNameText", slot - 1)));
          const auto right = OnScreen::RectOf(OnScreen::Find(name));
          ASSERT_TRUE(left && right) << name << " " << where;
          EXPECT_GE(right->min.x - left->max.x, kLeastGap * static_cast<float>(width)) << name << " " << where;
        }
        // A mission on two lines would reach down to the page's closing line.
        const auto mission = OnScreen::Find(fmt::format("Vip{}/unlockMissionText", slot))->GetComponent<Text>();
        EXPECT_LT(mission->TextBounds().Height(), 1.6f * mission->FontSize()) << mission->GetText() << " " << where;
      }
      Play("tap buttonClose\nuntil-gone CollectionBookPopup");
    }
  }
}

// After a win, the book's button announces a VIP's mission for a moment. On the squarest screen too, and with the
// longer French notice of the next spa in the same row, the note stands clear of Play and of the other buttons.
TEST_F(CollectionBookWindowsTest, TheMissionNoteStandsClearOfPlay) {
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR}) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      StartAt(25);
      Zoq::Copy()->ChangeLanguage(language, true);
      Play("restart\nuntil playButton\nwait 3");
      const VIPGeneralInfo rich = Book().vipCachedInfo.at(0);
      rich.data().unlockProgress = 3000;
      rich.data().recentAddedProgress = 1200;
      Detach(G::lobbyUI->collectionBookHud->CheckProgress());
      Play("wait 1");
      const std::string where = fmt::format("{} at {}x{}", EnumName(language), width, height);
      if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
        Play(fmt::format("shot {}/note_{}_{}.png", folder, EnumName(language), width));
      ASSERT_TRUE(Sees("collectionBookHud/Announcement")) << where;
      for (const char* other : {"playButton", "bookButton", "nextSpaUnlock", "sagaMapButton", "TopBar"})
        EXPECT_FALSE(Overlap("collectionBookHud/Announcement", other)) << other << " " << where;
      // Nor does it cover a level of the map, the one to play least of all.
      const auto note = ScreenSpace::VisibleRectOf(OnScreen::Find("collectionBookHud/Announcement"));
      ASSERT_TRUE(note) << where;
      for (const auto& pin : Scene::FindAll<SagaMapLevelView>()) {
        const auto rect = ScreenSpace::VisibleRectOf(pin->Owner());
        const bool meets = rect && rect->min.x < note->max.x && note->min.x < rect->max.x &&
                           rect->min.y < note->max.y && note->min.y < rect->max.y;
        EXPECT_FALSE(meets) << pin->Owner()->Path() << " " << where;
      }
      EXPECT_TRUE(SeesWhole("collectionBookHud/Announcement")) << where;
      Play("wait 3");
    }
  }
}

// Once the home has opened, its button stands beside the book's in the bottom row. The book's note of a VIP's mission,
// and of a new VIP, stands clear of it as of Play, rather than slipping under it, where the home's button hid the
// mission's words, or over it, where "New VIP!" hid the home's stars; at each size and in each language.
TEST_F(CollectionBookWindowsTest, TheMissionNoteLeavesTheHomeButtonInSight) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
      Screen::Resize(width, height);
      StartAt(35);
      HomeDecorManager::Data().unlocked = true;
      G::Save(false);
      Zoq::Copy()->ChangeLanguage(language, true);
      Play("restart\nuntil playButton\nwait 3");
      const std::string where = fmt::format("{} at {}x{}", EnumName(language), width, height);
      ASSERT_TRUE(Sees("homeDecorButton")) << where;
      const VIPGeneralInfo rich = Book().vipCachedInfo.at(0);
      rich.data().unlockProgress = rich.db->unlockRequirement;
      rich.data().recentAddedProgress = 1;
      rich.data().hasShownInviteNotif = false;
      Detach(G::lobbyUI->collectionBookHud->CheckProgress());
      // The mission, then the invitation that follows it.
      for (const auto& [step, shown] : {std::pair{"wait 1", "mission"}, std::pair{"wait 1.4", "invitation"}}) {
        Play(step);
        if (const char* folder = std::getenv("SPA_TEST_PICTURES"))
          Play(fmt::format("shot {}/note_beside_home_{}_{}x{}_{}.png", folder, EnumName(language), width, height,
                           shown));
        ASSERT_TRUE(Sees("collectionBookHud/Announcement")) << shown << " " << where;
        for (const char* other : {"homeDecorHUD", "playButton", "bookButton", "TopBar"})
          EXPECT_FALSE(Overlap("collectionBookHud/Announcement", other)) << other << " " << where;
        EXPECT_TRUE(SeesWhole("collectionBookHud/Announcement")) << where;
        const auto note = OnScreen::RectOf(OnScreen::Find("collectionBookHud/Announcement"));
        ASSERT_TRUE(note) << where;
        for (const Ref<SceneObject>& mark : G::sagaMapWindow->LevelToPlayMarks()) {
          const auto rect = OnScreen::RectOf(mark);
          const bool meets = rect && rect->min.x < note->max.x && note->min.x < rect->max.x &&
                             rect->min.y < note->max.y && note->min.y < rect->max.y;
          EXPECT_FALSE(meets) << "the note hides the level to play, " << mark->Path() << " " << where;
        }
        const auto small = TextsTooSmall(OnScreen::Find("collectionBookHud/Announcement"));
        EXPECT_TRUE(small.empty()) << fmt::format("{}", fmt::join(small, ", ")) << " " << where;
      }
      Play("until-gone collectionBookHud/Announcement");
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, true);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A VIP's page stands the figure on its stand midway between the arrows that turn to the VIPs beside it, on every
// screen, rather than off to one side against the right arrow.
TEST_F(CollectionBookWindowsTest, AVipStandsMidwayBetweenItsArrows) {
  StartAt(25);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap Vip1/detailButton\nuntil invitationButton\nwait 1");
    const std::string where = fmt::format("at {}x{}", width, height);
    Play("shot " + PicturePath(fmt::format("vip_detail_{}.png", width)));
    const auto previous = OnScreen::RectOf(OnScreen::Find("prevButton"));
    const auto next = OnScreen::RectOf(OnScreen::Find("nextButton"));
    const auto figure = OnScreen::RectOf(OnScreen::Find("CollectionBookPopup/Stage"));
    ASSERT_TRUE(previous && next && figure) << where;
    const float between = (previous->max.x + next->min.x) / 2;
    EXPECT_NEAR((figure->min.x + figure->max.x) / 2, between, 0.01f * static_cast<float>(width)) << where;
    EXPECT_LT(previous->max.x, figure->min.x) << where;
    EXPECT_LT(figure->max.x, next->min.x) << where;
    Play("tap buttonClose\nuntil-gone invitationButton\ntap buttonClose\nuntil-gone CollectionBookPopup");
  }
}

// The book lists the event spa's managers that the configuration names, event or not, so each needs its texts and
// pictures: a missing one is a logged error.
TEST_F(CollectionBookWindowsTest, EveryManagerInTheBookOpensItsDetail) {
  StartAt(6);
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1");
  for (const bool isTLS : {false, true}) {
    const auto& groups = isTLS ? Book().GetGroupedManagerTLS() : Book().GetGroupedManager();
    ASSERT_FALSE(groups.empty());
    for (const auto& [groupId, managers] : groups) {
      for (const ManagerGeneralInfo& manager : managers) {
        SCOPED_TRACE(fmt::format("manager {} of the {} book", manager.id, isTLS ? "event" : "saga"));
        G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Manager,
                                                        std::to_string(manager.id), isTLS);
        Play("wait 1");
      }
    }
  }
}

TEST_F(CollectionBookWindowsTest, TheUnlockedPopupShowsOnlyTheVipOfItsLatestOpening) {
  StartAt(25);
  G::uiRoot->ShowVIPUnlockedPopup("Rich");
  Play("until VIPUnlockedPopup\ntap continueButton\nuntil-gone VIPUnlockedPopup");
  G::uiRoot->ShowVIPUnlockedPopup("Star");
  Play("until VIPUnlockedPopup\nwait 1");
  const auto stage = G::uiRoot->vipUnlockedPopup.IfOpen()->Owner()->FindDescendant("vipModelContainer");
  ASSERT_EQ(stage->Children().size(), 1u);
  EXPECT_TRUE(Sees("\"Stella Star is here!\""));
}

// A customer met more often than its next level asks shows a full count, and the managers' page, which shares the
// cards, shows none of the customers' counts.
TEST_F(CollectionBookWindowsTest, ACountStopsAtItsLevelAndTheManagersPageShowsNoCustomerCounts) {
  StartAt(30);
  const CustomerGeneralInfo first = Book().GetGroupedCustomers().at(0).front();
  const int next = first.db->expRequirementForLevel.at(1);
  first.data().encounterExp = next * 7 + 2;
  const std::string full = fmt::format("\"{0}/{0}\"", next);
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonTabCustomer\nwait 2");
  EXPECT_TRUE(Sees(full));
  EXPECT_FALSE(Sees(fmt::format("\"{}/{}\"", next * 7 + 2, next)));
  Play("tap buttonTabManager\nwait 2");
  Play("shot " + PicturePath("book_managers.png"));
  EXPECT_FALSE(Sees(full));
  for (const auto& text : OnScreen::TextsOf(OnScreen::Find("CollectionBookPopup")))
    EXPECT_EQ(text.find('/'), std::string::npos) << text;
}

// A manager of a spa still to come shows her locked panel and no hire button: nothing where the button would stand
// opens an offer, while one who can be hired opens hers.
TEST_F(CollectionBookWindowsTest, OnlyAManagerWhoCanBeHiredHasAHireButton) {
  StartAt(66);
  const int reached = G::sagaMapService->GetMaxTotalUnlockedLevel();
  const ManagerGeneralInfo *locked = nullptr, *open = nullptr;
  for (const auto& [groupId, managers] : Book().GetGroupedManager()) {
    for (const ManagerGeneralInfo& manager : managers) {
      if (manager.id == 0 || !manager.db || Book().IsManagerHired(manager.id, false)) continue;
      (manager.db->unlockLevel > reached ? locked : open) = &manager;
    }
  }
  ASSERT_TRUE(locked && open);
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonTabManager\nwait 1");
  for (const auto* manager : {locked, open}) {
    SCOPED_TRACE(manager->id);
    G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Manager, std::to_string(manager->id),
                                                    false);
    Play("until CustomerDetailPopup\nwait 1\ntap CustomerDetailPopup/Action\nwait 2");
    EXPECT_EQ(static_cast<bool>(G::uiRoot->specialOfferManagerAllPackPopup.IfOpen()), manager == open);
    if (manager == open) Play("tap SpecialOffer_ManagerAllPack/closeButton\nuntil-gone SpecialOffer_ManagerAllPack");
    Play("tap CustomerDetailPopup/closeButton\nuntil-gone CustomerDetailPopup");
  }
}

// A manager who works for the player tells who she is as fully as one still to be hired, the first one too, inside a
// square frame that keeps clear of the edges of the taller box round her portrait.
TEST_F(CollectionBookWindowsTest, AHiredManagersDetailTellsWhoSheIs) {
  StartAt(140);
  Screen::Resize(2436, 1125);
  G::playerCurrencyService->TryDeposit({CurrencyType::PremiumManager, 1, 1}, {"test"});
  ASSERT_TRUE(Book().IsManagerHired(0, false));
  ASSERT_TRUE(Book().IsManagerHired(1, false));
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonTabManager\nwait 1");
  for (const char* key : {"0", "1"}) {
    SCOPED_TRACE(key);
    G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Manager, key, false);
    Play("until CustomerDetailPopup\nwait 1");
    Play(fmt::format("shot {}", PicturePath(fmt::format("book_manager_{}.png", key))));
    EXPECT_TRUE(SeesWhole("managerDescText"));
    EXPECT_TRUE(SeesWhole("managerImage"));
    // The frame stands inside the portrait's box, its rounded sides clear of the box's edges.
    const auto frame = OnScreen::RectOf(OnScreen::Find("managerBgImage"));
    const auto box = OnScreen::RectOf(OnScreen::Find("rootManager"));
    ASSERT_TRUE(frame && box);
    EXPECT_GT(frame->min.x, box->min.x);
    EXPECT_LT(frame->max.x, box->max.x);
    Play("tap closeButton\nuntil-gone CustomerDetailPopup");
  }
}

// A VIP who asks for a level long since passed shows its mission done, not "140/30".
TEST_F(CollectionBookWindowsTest, AMissionPassedLongAgoShowsItsNeedMet) {
  StartAt(140);
  const auto& vips = Book().vipCachedInfo;
  const auto trainer =
      std::ranges::find(vips, VIPUnlockType::ReachLevel, [](const auto& vip) { return vip.db->unlockType; });
  ASSERT_NE(trainer, vips.end());
  const int index = static_cast<int>(trainer - vips.begin());
  const std::string need = std::to_string(trainer->db->unlockRequirement);
  Play(fmt::format(
      "tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap Vip{}/detailButton\nuntil invitationButton\nwait 1",
      index));
  EXPECT_TRUE(Sees(fmt::format("\"{0}/{0}\"", need)));
  EXPECT_FALSE(Sees(fmt::format("\"140/{}\"", need)));
}

// A customer in the book is the figure that the level walks about, drawn dark until the player has met them; the
// detail shows the same figure, larger.
TEST_F(CollectionBookWindowsTest, CustomersAreTheirOwnFiguresInTheBook) {
  StartAt(6);
  const auto& group = Book().GetGroupedCustomers().at(0);
  group.at(0).data().encounterExp = 1;
  group.at(0).data().isNew = false;
  group.at(2).data().encounterExp = 1;
  group.at(2).data().isNew = true;
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonTabCustomer\nwait 2");
  Play("shot " + PicturePath("book_customers.png"));
  const auto figures = OnScreen::Find("CollectionBookPopup")->GetComponentsInChildren<FigurePortrait>();
  ASSERT_GE(figures.size(), 2u);
  const auto colourOf = [](const Ref<FigurePortrait>& figure) {
    const auto renderers = figure->Owner()->GetComponentsInChildren<Renderer>();
    EXPECT_FALSE(renderers.empty()) << "a figure, not a picture";
    return renderers.empty() ? Color() : renderers.front()->properties.GetColor(MaterialProperty::kColor);
  };
  EXPECT_FLOAT_EQ(colourOf(figures[0]).r, 1) << "met";
  EXPECT_LT(colourOf(figures[1]).r, 0.5f) << "not met yet";
  EXPECT_FLOAT_EQ(colourOf(figures[2]).r, 1) << "met for the first time, and out of the dark once the page shows";

  G::uiRoot->ShowCollectionBookRegularDetailPopup(CollectionBookRegularViewMode::Customer, group.at(0).db->prefabKey,
                                                  false);
  Play("until CustomerDetailPopup\nwait 1");
  Play("shot " + PicturePath("book_customer_detail.png"));
  EXPECT_TRUE(Sees("customerFigure"));
  EXPECT_FALSE(Sees("customerImage"));
}

// The note swaps one card for the next, hidden for a frame as one clip ends and the next begins, and for two as the
// counts give way to the invitations. For what keeps clear of it, a lesson's words and the map's pins, it stands there
// all along, where the card before left it, and is gone in the frame in which the last card has gone: read as gone
// between two cards, her words beside it stood for a frame over the lobby without it.
TEST_F(CollectionBookWindowsTest, TheNoteStandsBetweenItsCardsWhereTheOneBeforeLeftItAndGoesWithTheLast) {
  StartAt(25);
  ASSERT_NO_FATAL_FAILURE(MissionMoved(VIPUnlockType::SpendCash, 300, 1200));
  ASSERT_NO_FATAL_FAILURE(MissionMoved(VIPUnlockType::WinLevel, 1, 6));
  // The trainer may be invited, and nothing has told of it in this session.
  const auto trainer = std::ranges::find(Book().vipCachedInfo, VIPUnlockType::ReachLevel,
                                         [](const VIPGeneralInfo& each) { return each.db->unlockType; });
  ASSERT_NE(trainer, Book().vipCachedInfo.end());
  trainer->data().unlockProgress = trainer->db->unlockRequirement;
  trainer->data().recentAddedProgress = 0;
  trainer->data().hasShownInviteNotif = false;
  const Ref<CollectionBookHUD> hud = G::lobbyUI->collectionBookHud;
  struct Seen {
    bool shown;
    std::optional<Rect> standing;
  };
  std::vector<Seen> frames;
  const EachFrameWatch watch(game, [&] {
    SightsOfMany sights;
    frames.push_back({hud->Note()->ActiveInHierarchy(), hud->NoteInSight(sights)});
  });
  Detach(G::lobbyQueue->CheckCollectionBookProgress());
  Play("wait 9");
  const auto first = std::ranges::find(frames, true, &Seen::shown);
  const auto last = std::ranges::find(frames.rbegin(), frames.rend(), true, &Seen::shown).base();
  ASSERT_NE(first, frames.end()) << "the book announced nothing";
  ASSERT_NE(last, frames.end()) << "the book's last card had not gone";
  std::vector<int> gaps;  // how many frames the note hid for between two cards
  std::vector<std::string> gone;
  for (auto frame = first; frame != last; ++frame) {
    if (frame->shown) continue;
    if (frame[-1].shown) gaps.push_back(0);
    ++gaps.back();
    if (!frame->standing || *frame->standing != *frame[-1].standing)
      gone.push_back(fmt::format("frame {} of the cards", frame - first));
  }
  EXPECT_THAT(gaps, testing::ElementsAre(1, 2)) << "not the cards asked for: the test shows less";
  EXPECT_TRUE(gone.empty()) << fmt::format("the note stood elsewhere between two cards in {}", fmt::join(gone, ", "));
  EXPECT_FALSE(last->standing) << "the note stands on after its last card";
}

// The note pops up from a third of its size, stands while it counts and shrinks back as it goes: it draws its
// pictures and words at the size that it stands at, so that only its first frame rasterises them, where each step of
// size on its way in and out rasterised them anew (4, 4, 3 and then 1 picture a frame of its first eight at 1218 x
// 562). Frames in which what it shows changes, as the count's numbers or the next VIP, make what they now show, and
// are left out.
TEST_F(CollectionBookWindowsTest, TheNoteRasterisesWhatItDrawsOnceOnItsWayInAndOut) {
  const struct {
    int width, height;
  } screens[] = {{1218, 562}, {2436, 1125}};
  for (const auto& screen : screens) {
    SCOPED_TRACE(fmt::format("{}x{}", screen.width, screen.height));
    Screen::Resize(screen.width, screen.height);
    StartAt(25);
    ASSERT_NO_FATAL_FAILURE(MissionMoved(VIPUnlockType::WinLevel, 5, 8));
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
    // The map's pins are not the note's.
    G::sagaMapWindow->Owner()->SetActive(false);
    int shown = 0, smaller = 0;
    int64_t made = 0, glyphs = GlyphsRasterised(), pictures = Sprite::PicturesRasterised();
    std::vector<std::string> read, making;
    const EachFrameWatch watch(game, [&] {
      DrawOffscreen();
      const int64_t glyphsNow = GlyphsRasterised(), picturesNow = Sprite::PicturesRasterised();
      if (note->ActiveInHierarchy()) {
        std::vector<std::string> reads;
        for (const Ref<Text>& label : note->GetComponentsInChildren<Text>()) reads.push_back(label->GetText());
        for (const Ref<Image>& image : note->GetComponentsInChildren<Image>())
          reads.push_back(image->sprite ? image->sprite->name : "");
        const bool sameWords = std::exchange(read, reads) == reads;
        if (++shown > 1 && sameWords && glyphsNow + picturesNow > glyphs + pictures) {
          made += glyphsNow + picturesNow - glyphs - pictures;
          making.push_back(fmt::format("frame {} at {}: {} glyphs, {} pictures", shown, note->LocalScale().x,
                                       glyphsNow - glyphs, picturesNow - pictures));
        }
        if (note->LocalScale().x < 0.9f) ++smaller;
      }
      glyphs = glyphsNow, pictures = picturesNow;
    });
    Detach(G::lobbyUI->collectionBookHud->CheckProgress());
    Play("wait 4");
    G::sagaMapWindow->Owner()->SetActive(true);
    ASSERT_GT(smaller, 4) << "the note did not grow in and out";
    EXPECT_EQ(made, 0) << fmt::format("{}", fmt::join(making, "\n"));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace

namespace {

// What the frames that showed the book's note made of it, each frame drawn as a player's game draws it: the glyphs and
// pictures that its drawing still had to rasterise, asked as the frame would ask before it drew, so that making them
// then is what the frame would have made; and the texts laid out in the frames in which one of its labels changed, and
// the frames that made any.
struct MadeUnderTheNote {
  int64_t layouts = 0, glyphs = 0, pictures = 0;
  int frames = 0;
  std::vector<std::string> making;
};

// What a frame drawing the note now would rasterise of it, made now.
std::pair<int64_t, int64_t> GlyphsAndPicturesLeftToMake(const SceneObject& note) {
  constexpr int kAll = std::numeric_limits<int>::max();
  const DrawRehearsal drawn = RehearsePaint(note);
  int64_t glyphs = 0;
  for (const DrawRehearsal::Label& label : drawn.labels)
    glyphs += label.text->MakeGlyphsAhead(label.pixelsPerUnit, kAll);
  std::vector<Sprite::Wanted> wanted;
  for (const DrawRehearsal::Picture& picture : drawn.pictures)
    wanted.push_back({picture.sprite, picture.pixelsPerUnit});
  return {glyphs, Sprite::MakeAheadTogether(wanted, kAll)};
}

// What the note's labels read.
std::vector<std::string> NoteReads(const SceneObject& note) {
  std::vector<std::string> texts;
  for (const Ref<Text>& label : note.GetComponentsInChildren<Text>(true)) texts.push_back(label->GetText());
  return texts;
}

// What the labels in sight read but the note's: a frame in which one of them reads otherwise, as a timer's, lays out
// texts that are not the note's.
std::vector<std::string> OthersRead(const SceneObject& note) {
  const std::vector<Ref<Text>> own = note.GetComponentsInChildren<Text>(true);
  std::vector<std::string> texts;
  for (const Ref<Text>& label : Scene::FindAll<Text>()) {
    if (label->Owner()->ActiveInHierarchy() && std::ranges::find(own, label) == own.end())
      texts.push_back(label->GetText());
  }
  return texts;
}

class BooksNoteOnTheRoadTest : public GameTest {};

// What the book keeps of each VIP's mission, which the lobby's announcements read and the save holds.
std::vector<std::tuple<int64_t, int64_t, bool, bool>> MissionsKept() {
  std::vector<std::tuple<int64_t, int64_t, bool, bool>> kept;
  for (const VIPGeneralInfo& vip : G::collectionBookManager->vipCachedInfo) {
    const CollectionBookVIPData& data = vip.data();
    kept.emplace_back(data.unlockProgress, data.recentAddedProgress, data.hasShownInviteNotif, data.isUnlocked);
  }
  return kept;
}

// Coming back from level 29 the lobby tells the home's teaser under the cover of the level's end, and the book counts
// her spending and her wins up under it, one VIP after the other: the lobby never rests between the level and the
// note, so what the note draws must be made before the lobby shows, or it is made in the frames under her line. The
// level's result waits for the player's tap before it: what is made there is never seen and moves no mission, and is
// made again where the language or the screen changes while it waits.
TEST_F(BooksNoteOnTheRoadTest, TheAnnouncementsUnderTheHomesTeaserComingBackFromLevel29MakeNothingInTheirFrames) {
  // The result waits a few frames before anything is made for the lobby, and the change comes once some of it is.
  constexpr int kChangedAfterWaiting = 12;
  const struct {
    int width, height;
    LangSupport language;
    const char* change;
    std::function<void()> make;
  } looks[] = {
      {1218, 562, LangSupport::EN, "", {}},
      {2436, 1125, LangSupport::JA, "", {}},
      {1218, 562, LangSupport::EN, "French chosen", [] { Zoq::Copy()->ChangeLanguage(LangSupport::FR); }},
      {1218, 562, LangSupport::EN, "the screen grown", [] { Screen::Resize(2436, 1125); }},
  };
  for (const auto& look : looks) {
    SCOPED_TRACE(fmt::format("{}x{} in language {}{}{}", look.width, look.height, static_cast<int>(look.language),
                             *look.change ? ", while the result waits " : "", look.change));
    Screen::Resize(look.width, look.height);
    StartAt(game, 29, {.asOnTheRoad = true});
    Zoq::Copy()->ChangeLanguage(look.language);
    MadeUnderTheNote made;
    int64_t layouts = 0;
    bool teaserSpoke = false;
    int resultWaited = 0;
    std::vector<std::string> read;
    std::optional<std::vector<std::tuple<int64_t, int64_t, bool, bool>>> keptAsTheResultWaits;
    const Connection before = game.beforeFrame.Add([&] { layouts = TextLayoutsBuilt(); });
    const Connection after = game.afterFrame.Add([&] {
      if (WindowTemplatesAhead::LevelsResultWaits()) {
        if (!keptAsTheResultWaits) keptAsTheResultWaits = MissionsKept();
        EXPECT_EQ(MissionsKept(), *keptAsTheResultWaits) << "a mission moved as the result waited";
        EXPECT_FALSE(G::lobbyUI->collectionBookHud->Note()->ActiveInHierarchy());
        if (++resultWaited == kChangedAfterWaiting && look.make) look.make();
      }
      if (G::sceneLoader->StageType != StageType::Lobby || !G::lobbyUI || !G::lobbyUI->collectionBookHud) return;
      teaserSpoke = teaserSpoke || G::tutorialService->ActiveTutorial == "home_decor_teaser";
      const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
      if (teaserSpoke && note && note->ActiveInHierarchy()) {
        const auto [glyphs, pictures] = GlyphsAndPicturesLeftToMake(*note);
        const std::vector<std::string> reads = NoteReads(*note);
        const int64_t laidOut = std::exchange(read, reads) != reads ? TextLayoutsBuilt() - layouts : 0;
        ++made.frames;
        made.layouts += laidOut, made.glyphs += glyphs, made.pictures += pictures;
        if (laidOut || glyphs || pictures)
          made.making.push_back(fmt::format("frame {} of the note: {} texts, {} glyphs, {} pictures", made.frames,
                                            laidOut, glyphs, pictures));
      }
      DrawOffscreen();
    });
    Play("play-to 30\nwait 12");
    before.Disconnect();
    after.Disconnect();
    ASSERT_TRUE(teaserSpoke) << "the teaser is no longer told coming back from level 29: the test shows nothing";
    ASSERT_GT(resultWaited, kChangedAfterWaiting) << "the level's result no longer waits: the test shows nothing";
    ASSERT_GT(made.frames, 0) << "the book announced nothing under her line";
    EXPECT_EQ(made.layouts + made.glyphs + made.pictures, 0) << fmt::format("{}", fmt::join(made.making, "\n"));
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// A quick player taps Play while the book still counts up what level 28 moved: the card goes with the lobby, and the
// missions that the announcements did not come to are told coming back from level 29. The note under the home's
// teaser then lays out and rasterises nothing in its frames all the same: what the level moved is made while its
// result waits.
TEST_F(BooksNoteOnTheRoadTest, AfterPlayWasTappedUnderACardTheAnnouncementsComingBackFromLevel29RasteriseNothing) {
  constexpr int kFramesIntoTheCard = 30;
  Screen::Resize(1218, 562);
  StartAt(game, 28, {.asOnTheRoad = true});
  Play("play-to 29");
  const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
  int shown = 0;
  {
    const EachFrameWatch watch(game, [&] { shown = note->ActiveInHierarchy() ? shown + 1 : 0; });
    ASSERT_TRUE(game.WaitUntil([&] { return shown >= kFramesIntoTheCard; }, 10)) << "the book announced nothing";
  }
  G::lobbyUI->OnPlayButtonPressed();
  MadeUnderTheNote made;
  int64_t layouts = 0;
  bool teaserSpoke = false;
  std::vector<std::string> read;
  const Connection before = game.beforeFrame.Add([&] { layouts = TextLayoutsBuilt(); });
  const EachFrameWatch watch(game, [&] {
    if (G::sceneLoader->StageType != StageType::Lobby) return;
    teaserSpoke = teaserSpoke || G::tutorialService->ActiveTutorial == "home_decor_teaser";
    if (teaserSpoke && note->ActiveInHierarchy()) {
      const auto [glyphs, pictures] = GlyphsAndPicturesLeftToMake(*note);
      const std::vector<std::string> reads = NoteReads(*note);
      const int64_t laidOut = std::exchange(read, reads) != reads ? TextLayoutsBuilt() - layouts : 0;
      ++made.frames;
      made.layouts += laidOut, made.glyphs += glyphs, made.pictures += pictures;
    }
    DrawOffscreen();
  });
  Play("play-to 30\nwait 12");
  before.Disconnect();
  ASSERT_TRUE(teaserSpoke) << "the teaser is no longer told coming back from level 29: the test shows nothing";
  ASSERT_GT(made.frames, 0) << "the book announced nothing under her line";
  EXPECT_EQ(made.layouts, 0);
  EXPECT_EQ(made.glyphs, 0);
  EXPECT_EQ(made.pictures, 0);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// Coming back from level 26 no lesson speaks: the lobby waits under the loading cover and then under the book's
// cards, as Play's window, filled in anew for level 27, and the rest are made meanwhile, and the book counts up its
// VIPs' missions one card after the other. What the level's result waited for is made for all of them, and what is
// made in the lobby's waits meanwhile leaves it to them: no card rasterises anything in its frames, where the
// trainer's count rasterised the glyphs that Play's window let go of at 2436 x 1125. The cards of the lobby that the
// game boots into, before the level, are no level's and are not counted.
TEST_F(BooksNoteOnTheRoadTest, TheAnnouncementsComingBackFromLevel26RasteriseNothingInTheirFrames) {
  for (const RoadLook& look : kSmallestAndLargestLooks) {
    SCOPED_TRACE(look.name);
    StartOnTheRoadIn(game, look, 26);
    MadeUnderTheNote made;
    bool waitedUnderACard = false, backFromTheLevel = false;
    const EachFrameWatch watch(game, [&] {
      backFromTheLevel = backFromTheLevel || G::sceneLoader->StageType == StageType::Level;
      if (G::sceneLoader->StageType != StageType::Lobby || !G::lobbyUI || !G::lobbyUI->collectionBookHud) return;
      const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
      if (backFromTheLevel && note && note->ActiveInHierarchy()) {
        waitedUnderACard = waitedUnderACard || WindowTemplatesAhead::LobbyWaits();
        const auto [glyphs, pictures] = GlyphsAndPicturesLeftToMake(*note);
        ++made.frames;
        made.glyphs += glyphs, made.pictures += pictures;
        if (glyphs || pictures)
          made.making.push_back(
              fmt::format("frame {} of the note: {} glyphs, {} pictures", made.frames, glyphs, pictures));
      }
      DrawOffscreen();
    });
    Play("play-to 27\nwait 12");
    ASSERT_GT(made.frames, 0) << "the book announced nothing";
    ASSERT_TRUE(waitedUnderACard) << "the lobby never waited under the cards: the test shows nothing";
    EXPECT_EQ(made.glyphs + made.pictures, 0) << fmt::format("{}", fmt::join(made.making, "\n"));
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// What the frames under a lesson's line make of the book's note, from the lesson's start on, each frame drawn as a
// player's game draws it: its texts laid out in the frames in which its labels changed, and what its drawing still had
// to rasterise.
class TheNoteUnderHerLine {
 public:
  TheNoteUnderHerLine(DrivenGame& game, std::string_view lesson)
      : lesson_(lesson),
        before_(game.beforeFrame.Add([this] { layouts_ = TextLayoutsBuilt(); })),
        watch_(game, [this] { Look(); }) {}
  ~TheNoteUnderHerLine() { before_.Disconnect(); }
  bool Told() const { return told_; }
  int Frames() const { return frames_; }
  int64_t Made() const { return made_; }

 private:
  void Look() {
    if (G::sceneLoader->StageType != StageType::Lobby || !G::lobbyUI || !G::lobbyUI->collectionBookHud) return;
    told_ = told_ || G::tutorialService->ActiveTutorial == lesson_;
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
    if (told_ && note && note->ActiveInHierarchy()) {
      const auto [glyphs, pictures] = GlyphsAndPicturesLeftToMake(*note);
      const std::vector<std::string> reads = NoteReads(*note);
      made_ += glyphs + pictures + (std::exchange(read_, reads) != reads ? TextLayoutsBuilt() - layouts_ : 0);
      ++frames_;
    }
    DrawOffscreen();
  }

  std::string_view lesson_;
  Connection before_;
  EachFrameWatch watch_;
  int64_t layouts_ = 0, made_ = 0;
  int frames_ = 0;
  bool told_ = false;
  std::vector<std::string> read_;
};

// A lesson row told as the lobby comes back from the level before, as the home's teaser is, times her line over a
// lobby that comes back from no level: its lobby rests, the book's announcements held back, and begins them once her
// line shows. The road's lobby finds them made by the level's result as it waited for the tap: under her line the
// row makes of the book's note what the road's lobby makes, in each look, or it times frames that no player meets.
TEST_F(BooksNoteOnTheRoadTest, EachRowToldAsTheLobbyComesBackMakesOfTheNoteUnderHerLineWhatTheRoadsLobbyMakes) {
  int rows = 0;
  for (const LessonMet& met : kLobbyLessonsMet) {
    if (!met.asTheLobbyComesBack) continue;
    ++rows;
    for (const RoadLook& look : kSmallestAndLargestLooks) {
      SCOPED_TRACE(fmt::format("{} at {}", met.tutorial, look.name));
      StartOnTheRoadIn(game, look, met.level - 1);
      int64_t road = 0;
      {
        const TheNoteUnderHerLine note(game, met.tutorial);
        Play(fmt::format("play-to {}\nwait 12", met.level));
        ASSERT_TRUE(note.Told() && note.Frames() > 0) << "the road's lobby told no line over the book's note";
        road = note.Made();
      }
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
      StartAt(game, met.level, SaveOf(met));
      TheRowsLobby lobby(game, met);
      Zoq::Copy()->ChangeLanguage(look.language);
      Screen::Resize(look.width, look.height);
      Play("wait 1");
      const TheNoteUnderHerLine note(game, met.tutorial);
      lobby.BeginHerLine();
      const Task<> telling = G::tutorialService->PlayAsActive(LessonRecord(met.tutorial));
      Play("until Dialog\nwait 12");
      ASSERT_TRUE(note.Told() && note.Frames() > 0) << "the row told no line over the book's note";
      EXPECT_EQ(note.Made(), road) << "made of the note under her line in the row, and on the road";
      game.Quit();
      std::filesystem::remove_all(game.Options().dataFolder);
    }
  }
  EXPECT_GT(rows, 0);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// What the note's card shows: whose it is, by the VIP's picture, and while its count shows, the mission's words and
// the number that it has counted to.
struct CardShown {
  std::string vip;
  std::optional<std::pair<std::string, int64_t>> count;
};

std::optional<CardShown> CardRead(const SceneObject& note) {
  constexpr std::string_view kPicture = "ui_collectionbook_hud_image_vip_";
  if (!note.ActiveInHierarchy()) return std::nullopt;
  CardShown card;
  for (const Ref<Image>& image : note.GetComponentsInChildren<Image>()) {
    if (image->sprite && image->sprite->name.starts_with(kPicture))
      card.vip = image->sprite->name.substr(kPicture.size());
  }
  const Ref<SceneObject> mission = note.FindDescendant("Mission");
  const std::vector<std::string> texts = NoteReads(note);
  if (mission && mission->ActiveInHierarchy() && texts.size() >= 2) {
    std::string digits;
    for (const char c : texts[1].substr(0, texts[1].find('/')))
      if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
    card.count = std::pair{texts[0], digits.empty() ? int64_t{-1} : std::stoll(digits)};
  }
  return card;
}

// A quick player taps Play while the book counts up what level 28 moved. The card goes with the lobby: coming back
// from level 29, the note tells each mission that moved since it was last told and each VIP to invite, whole and once,
// one after the other, as it would have had the player waited. The card left under Play took up its count again
// beside the next lobby's, which then grew in twice and read one VIP's mission with another's numbers; it took the
// next mission with it, so that the trainer's count to level 30 was never shown, and its invitation came over
// Politician's count, which stood at 7 of 10.
TEST_F(BooksNoteOnTheRoadTest, ACardLeftAsPlayIsTappedUnderItIsNotTakenUpAgainByTheNextLobby) {
  // Frames since the note first showed in the lobby before level 29: under Politician's count, as the trainer's card
  // takes over from hers, and under the trainer's count.
  const int taps[] = {30, 90, 150};
  constexpr float kSameSize = 1e-4f;
  for (const int tap : taps) {
    SCOPED_TRACE(fmt::format("Play tapped {} frames into the announcements", tap));
    Screen::Resize(1218, 562);
    StartAt(game, 28, {.asOnTheRoad = true});
    Play("play-to 29");
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Note();
    {
      int frames = 0;
      const EachFrameWatch count(game, [&] { frames += frames > 0 || note->ActiveInHierarchy(); });
      ASSERT_TRUE(game.WaitUntil([&] { return frames >= tap; }, 10)) << "the book announced nothing";
    }
    ASSERT_TRUE(G::lobbyUI->collectionBookHud->Announces()) << "Play tapped after the announcements";
    G::lobbyUI->OnPlayButtonPressed();
    // What the next lobby has to tell, as its book shows, and each card as the note shows it, frame by frame.
    bool played = false;
    std::optional<std::vector<CollectionBookHUD::Announcement>> toTell;
    struct Card {
      std::string vip, mission;
      std::vector<int64_t> counted;
      std::vector<float> sizes;  // the note's, as it grows in and shrinks out
    };
    std::vector<Card> cards;
    const EachFrameWatch watch(game, [&] {
      played = played || G::sceneLoader->StageType == StageType::Level;
      if (!played || G::sceneLoader->StageType != StageType::Lobby ||
          !G::lobbyUI->collectionBookHud->Owner()->ActiveInHierarchy())
        return;
      if (!toTell) toTell = CollectionBookHUD::AnnouncementsToCome();
      const std::optional<CardShown> read = CardRead(*note);
      if (!read) return;
      if (cards.empty() || cards.back().vip != read->vip) cards.push_back({read->vip});
      Card& card = cards.back();
      if (read->count && card.mission.empty()) card.mission = read->count->first;
      if (read->count && read->count->first != card.mission) card.mission += " then " + read->count->first;
      if (read->count && (card.counted.empty() || card.counted.back() != read->count->second))
        card.counted.push_back(read->count->second);
      card.sizes.push_back(note->LocalScale().x);
    });
    Play("play-to 30\nwait 12");
    ASSERT_TRUE(toTell) << "the lobby never came back";
    std::vector<std::string> expected, seen;
    for (const CollectionBookHUD::Announcement& each : *toTell) {
      const auto& vips = G::collectionBookManager->vipCachedInfo;
      const auto vip = std::ranges::find(vips, each.vip, [](const VIPGeneralInfo& v) { return v.data().infoKey; });
      ASSERT_NE(vip, vips.end());
      const std::string mission =
          VipMissionTexts::Requirement("Popup_VIPBook_Invitation_Detail_Requirement_", *vip->db);
      expected.push_back(each.counts ? fmt::format("{}: {} from {} to {}", each.vip, mission, each.from, each.to)
                                     : fmt::format("{}: invited", each.vip));
    }
    for (const Card& card : cards) {
      // Grown in once and shrunk out once: a card taken up again grew in anew.
      const auto shrinks = std::ranges::adjacent_find(card.sizes, [&](float a, float b) { return b < a - kSameSize; });
      const bool grownOnce = std::ranges::adjacent_find(shrinks, card.sizes.end(), [&](float a, float b) {
                               return b > a + kSameSize;
                             }) == card.sizes.end();
      const std::string grown = grownOnce ? "" : fmt::format(", grown {}", fmt::join(card.sizes, " "));
      if (card.counted.empty()) {
        seen.push_back(fmt::format("{}: invited{}", card.vip, grown));
        continue;
      }
      const std::string counting =
          std::ranges::is_sorted(card.counted) ? "" : fmt::format(", counting {}", fmt::join(card.counted, " "));
      seen.push_back(fmt::format("{}: {} from {} to {}{}{}", card.vip, card.mission, card.counted.front(),
                                 card.counted.back(), counting, grown));
    }
    ASSERT_GE(expected.size(), 2u) << "the next lobby tells too little: the test shows nothing";
    EXPECT_EQ(seen, expected);
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// What the book's note shows in one frame: its labels in sight, its title first.
std::vector<std::string> NoteShows(const SceneObject& note) {
  std::vector<std::string> texts;
  for (const Ref<Text>& label : note.GetComponentsInChildren<Text>()) {
    if (label->Owner()->ActiveInHierarchy()) texts.push_back(label->GetText());
  }
  return texts;
}

// The number that a count has reached: 2010 of "2,010/5,000".
int64_t CountedTo(const std::string& count) {
  std::string digits;
  for (const char c : count.substr(0, count.find('/'))) {
    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
  }
  return digits.empty() ? 0 : std::stoll(digits);
}

// Cards' words with their numbers left out: "Spend 5,000 2,540/5,000" reads "Spend # #/#".
std::vector<std::string> Numberless(const std::vector<std::string>& cards) {
  std::vector<std::string> words;
  for (const std::string& card : cards) {
    std::string read;
    for (size_t at = 0; at < card.size(); ++at) {
      const bool digit = std::isdigit(static_cast<unsigned char>(card[at]));
      const bool inNumber = digit || (card[at] == ',' && !read.empty() && read.back() == '#');
      if (!inNumber)
        read += card[at];
      else if (read.empty() || read.back() != '#')
        read += '#';
    }
    words.push_back(read);
  }
  return words;
}

// What the book's note shows in turn in the lobby, frame by frame: each card's words as it leaves them, those before
// the next level apart from those after it, and any count that runs beside another card's title or back.
class NoteWatch {
 public:
  NoteWatch(DrivenGame& game, Ref<SceneObject> note) : note_(std::move(note)), watch_(game, [this] { Look(); }) {}
  std::vector<std::string> before, after, faults;

 private:
  void Look() {
    levelPlayed_ = levelPlayed_ || G::sceneLoader->StageType == StageType::Level;
    if (G::sceneLoader->StageType != StageType::Lobby) return;
    const std::vector<std::string> shows = note_->ActiveInHierarchy() ? NoteShows(*note_) : std::vector<std::string>{};
    if (shows.empty() || shows == last_) return;
    std::vector<std::string>& cards = levelPlayed_ ? after : before;
    // A count runs up beside its own title, "2,010/5,000" under "Spend 5,000", and never back.
    const bool sameCard = !last_.empty() && last_.front() == shows.front() && !cards.empty();
    if (shows.size() > 1) {
      const std::string& count = shows.back();
      if (shows.front().find(count.substr(count.find('/') + 1)) == std::string::npos)
        faults.push_back(fmt::format("{} under \"{}\"", count, shows.front()));
      if (sameCard && last_.size() > 1 && CountedTo(last_.back()) > CountedTo(count))
        faults.push_back(fmt::format("{} after {} under \"{}\"", count, last_.back(), shows.front()));
    }
    if (!sameCard) cards.emplace_back();
    cards.back() = fmt::format("{}", fmt::join(shows, " "));
    last_ = shows;
  }

  Ref<SceneObject> note_;
  std::vector<std::string> last_;
  bool levelPlayed_ = false;
  EachFrameWatch watch_;
};

// A quick player taps Play while the book still announces what level 28 moved, at any moment of it: coming back from
// level 29 the note announces what the level moved as on the road where nobody tapped, each VIP once, its count run
// up to where its mission stands beside its own title, after the card that was left shown again whole, if it is. The
// card left behind as Play was tapped once ran on beside the next lobby's: under Politician's card, her "Win 10
// levels" showed 7/10 for one frame and then "New VIP!" for two seconds, and neither her 8/10 nor the trainer's
// "Reach level 30" was shown; under the trainer's, "New VIP!" came before the new cards.
TEST_F(BooksNoteOnTheRoadTest, AfterPlayWasTappedUnderACardTheNextLobbyAnnouncesWhatTheLevelMovedAsIfNobodyHadTapped) {
  // Frames from the note's first showing in the lobby before level 29; none is the road where nobody taps.
  const int taps[] = {0, 3, 30, 75, 100, 170};
  std::optional<NoteWatch> asIfNobodyTapped;
  for (const int tap : taps) {
    SCOPED_TRACE(tap ? fmt::format("Play tapped {} frames into what level 28 moved", tap) : "nobody tapping");
    Screen::Resize(1218, 562);
    StartAt(game, 28, {.asOnTheRoad = true});
    Play("play-to 29");
    const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Note();
    std::optional<NoteWatch> shown;
    if (tap) {
      int frames = 0;
      const EachFrameWatch count(game, [&] { frames += frames > 0 || note->ActiveInHierarchy(); });
      ASSERT_TRUE(game.WaitUntil([&] { return frames >= tap; }, 10)) << "the book announced nothing";
      G::lobbyUI->OnPlayButtonPressed();
      shown.emplace(game, note);
    } else {
      asIfNobodyTapped.emplace(game, note);
    }
    Play("play-to 30\nwait 12");
    const NoteWatch& watched = tap ? *shown : *asIfNobodyTapped;
    EXPECT_TRUE(watched.faults.empty()) << fmt::format("{}", fmt::join(watched.faults, "\n"));
    if (!tap) {
      ASSERT_GT(asIfNobodyTapped->after.size(), 2u) << "level 29 moves fewer missions: the test shows little";
    } else {
      // The cards left are shown again whole first, or not at all. The level is played anew, and what it spends may
      // differ by a few coins.
      std::vector<std::string> cards = Numberless(shown->after);
      const std::vector<std::string> before = Numberless(asIfNobodyTapped->before),
                                     after = Numberless(asIfNobodyTapped->after);
      while (cards.size() > after.size() && std::ranges::find(before, cards.front()) != before.end())
        cards.erase(cards.begin());
      EXPECT_EQ(cards, after) << fmt::format("the note showed:\n{}", fmt::join(shown->after, "\n"));
    }
    shown.reset();
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  asIfNobodyTapped.reset();
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace

namespace {

// Coins spent in the lobby, as on a station's upgrade, move Rich's mission, which the book announces the next time the
// lobby comes back: here from the player's home, where the lobby rested between the spending and her visit and no
// level's result waited for a tap. The cards make nothing in their frames: what they draw was made as the lobby
// rested, where Rich's count laid out each of its numbers and its first frame rasterised its words and pictures. The
// texts laid out in a frame in which another label in sight changed, as a timer's, are not the note's to count.
TEST_F(BooksNoteOnTheRoadTest, CoinsSpentInTheLobbyAreAnnouncedComingBackFromTheHomeOnWhatTheLobbysRestMade) {
  for (const RoadLook& look : kSmallestAndLargestLooks) {
    SCOPED_TRACE(look.name);
    StartOnTheRoadIn(game, look, 35);
    Play("until playButton\nwait 3");
    // Her home, opened as a player's is once the stars reach its price, and left for the lobby, whose flows then run.
    G::userData->Currencies.Stars = std::max<int64_t>(G::playerCurrencyService->GetCount(CurrencyType::Stars), 40);
    G::userData->Tutorial.StartTutorial(TutorialType::HomeDecorTeaser);
    G::userData->Tutorial.FinishTutorial(TutorialType::HomeDecorTeaser);
    Play("wait 1");
    G::uiRoot->ShowHomeDecorUnlockPopup();
    Play("until HomeDecorUnlockPopup\nwait 1\ntap unlockButton\nuntil HomeDecorRoomView\nwait 4");
    const auto backToTheLobby = [&] {
      ASSERT_TRUE(G::homeDecorManager->homeDecorRoomView) << "not in the home";
      Detach(G::homeDecorManager->homeDecorRoomView->OnSagaMapButtonClicked());
      Play("until playButton");
    };
    backToTheLobby();
    Play("wait 12");
    // Rich's mission at 1,800 of 5,000; the upgrade's price is withdrawn as its purchase withdraws it.
    auto& vips = G::collectionBookManager->vipCachedInfo;
    const auto rich = std::ranges::find(vips, VIPUnlockType::SpendCash,
                                        [](const VIPGeneralInfo& each) { return each.db->unlockType; });
    ASSERT_NE(rich, vips.end());
    rich->data().isUnlocked = false;
    rich->data().unlockProgress = 1800;
    rich->data().recentAddedProgress = 0;
    constexpr int64_t kUpgradesPrice = 1200;
    G::playerCurrencyService->DepositCurrency(
        {CurrencyOperationContext::Debug(), PlayerCurrency(CurrencyType::Coins, kUpgradesPrice)});
    ASSERT_TRUE(G::playerCurrencyService->WithdrawCurrency(PlayerCurrency(CurrencyType::Coins, kUpgradesPrice)));
    ASSERT_EQ(rich->data().recentAddedProgress, kUpgradesPrice);
    {
      // What the rest makes of the card is neither seen nor told: the note stays hidden and no mission moves.
      const auto kept = MissionsKept();
      const EachFrameWatch resting(game, [&] {
        EXPECT_FALSE(G::lobbyUI->collectionBookHud->Note()->ActiveInHierarchy())
            << "the card showed as the lobby rested";
        EXPECT_EQ(MissionsKept(), kept) << "a mission moved as the lobby rested";
      });
      Play("wait 3");
    }
    G::lobbyUI->homeDecorHUD->OnClicked();
    Play("until HomeDecorRoomView\nwait 3");
    MadeUnderTheNote made;
    int64_t layouts = 0;
    std::vector<std::string> read, othersRead;
    const Connection before = game.beforeFrame.Add([&] { layouts = TextLayoutsBuilt(); });
    {
      const EachFrameWatch watch(game, [&] {
        if (G::sceneLoader->StageType != StageType::Lobby || !G::lobbyUI || !G::lobbyUI->collectionBookHud) return;
        const Ref<SceneObject> note = G::lobbyUI->collectionBookHud->Owner()->FindDescendant("Announcement");
        const std::vector<std::string> others = OthersRead(*note);
        const bool othersChanged = std::exchange(othersRead, others) != others;
        if (note->ActiveInHierarchy()) {
          const auto [glyphs, pictures] = GlyphsAndPicturesLeftToMake(*note);
          const std::vector<std::string> reads = NoteReads(*note);
          const int64_t laidOut =
              std::exchange(read, reads) != reads && !othersChanged ? TextLayoutsBuilt() - layouts : 0;
          ++made.frames;
          made.layouts += laidOut, made.glyphs += glyphs, made.pictures += pictures;
          if (laidOut || glyphs || pictures)
            made.making.push_back(fmt::format("frame {} of the note ({}): {} texts, {} glyphs, {} pictures",
                                              made.frames, fmt::join(reads, " | "), laidOut, glyphs, pictures));
        }
        DrawOffscreen();
      });
      backToTheLobby();
      Play("wait 8");
    }
    before.Disconnect();
    ASSERT_GT(made.frames, 0) << "the book announced nothing";
    EXPECT_EQ(made.layouts + made.glyphs + made.pictures, 0) << fmt::format("{}", fmt::join(made.making, "\n"));
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
