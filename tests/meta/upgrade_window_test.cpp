#include "meta/upgrades/upgrade_window.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "app/g.h"
#include "data/config/game_config.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_service.h"
#include "meta/upgrades/upgrade_entry_view.h"
#include "meta/upgrades/upgrade_service.h"
#include "simulation/customers/customer_status_manager.h"
#include "support/card_parts.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

// The first spa has only the massage table, whose treatment takes 10, 8 and then 6 seconds.
class UpgradeWindowTest : public GameTest {
 protected:
  static constexpr StationType kTable = StationType::Massage;
  static constexpr StationTaskType kMassage = StationTaskType::Massage;

  void Design(int64_t coins, bool improved = false, int won = 11) {
    Boot();
    G::gameConfig->abTestConfig.showUpgradePopupImprovement = improved;
    SagaMapService& saga = *G::sagaMapService;
    for (int index = 0; index < won; ++index) saga.CompleteLevel(saga.ConvertToLevelInfoData(index));
    DBWrapper& db = *G::dbService->db;
    db.stationUnlockDBs[0].unlockConfigs = {{kTable, 0}};
    auto& rows = db.stationUpgradeDBs[0].configs = {};
    auto& prices = db.stationUpgradePriceDBs[0].configs = {};
    const int64_t price[] = {0, 100, 500};
    for (int level = 0; level < 3; ++level) {
      rows.push_back({0, kTable, kMassage, 0, level, {{StationUpgradeType::Duration, 10.0f - 2 * level}}, level});
      rows.back().upgradeScoreIncrease = 5;
      rows.back().upgradeScore = 5 * level;
      prices.push_back({kTable, kMassage, 0, level, {PlayerCurrency::Coins(price[level])}});
    }
    G::upgradeService->OnPlayerDataLoaded();
    saga.SetCurrentMapCash(coins);
  }

  void Open(OpenedFrom from = OpenedFrom::Lobby) {
    Detach(G::uiRoot->OpenUpgradePopup(from, 0));
    Play("until BuyUpgradeButton\nwait 1");
  }
  static int Level() { return G::upgradeService->GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false); }
};

// The parts of a card, each in its own band from top to foot.
const std::vector<std::string_view> kCardBands = {
    "recommendedPanel", "LevelCaption",          "pointsRoot",    "PictureFrame", "titleTexts", "progressBarPanel",
    "progressViews",    "nextUpgradeUnlockText", "maxLevelPanel", "costPanel"};

class UpgradeWindowShots : public UpgradeWindowTest, public testing::WithParamInterface<bool> {};

// Opened before a level that asks for a higher spa score than the player has, so that the classic layout says so.
TEST_P(UpgradeWindowShots, Shots) {
  Design(1000, GetParam());
  G::sagaMapService->levelInfoData = G::sagaMapService->ConvertToLevelInfoData(11);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open(OpenedFrom::Level);
    if (!GetParam()) {
      // The bubble stands beside the score, and hides neither it nor a card.
      ASSERT_TRUE(Sees("upgradeIndexTooltip"));
      EXPECT_FALSE(Overlap("upgradeIndexTooltip", "upgradeIndexText"));
      EXPECT_FALSE(Overlap("upgradeIndexTooltip", "scoreIconTarget"));
      EXPECT_FALSE(Overlap("upgradeIndexTooltip", "UpgradeWindow/Tabs"));
      EXPECT_FALSE(Overlap("upgradeIndexTooltip", "Cell_0"));
    }
    for (const auto& card : OnScreen::Find("UpgradeWindow")->GetComponentsInChildren<UpgradeCard>()) {
      if (!card->Owner()->ActiveInHierarchy()) continue;
      EXPECT_THAT(CardParts::Meeting(card->Owner(), kCardBands), testing::IsEmpty()) << width;
      EXPECT_THAT(CardParts::Outside(card->Owner(), kCardBands), testing::IsEmpty()) << width;
      // And the list runs below the tabs and the buttons above it.
      const auto rect = OnScreen::RectOf(card->Owner());
      for (const char* above : {"UpgradeWindow/Tabs", "upgradeScoreRoot", "bulkRoot"}) {
        const auto other = OnScreen::RectOf(OnScreen::Find(above));
        if (rect && other) EXPECT_LE(rect->max.y, other->min.y + 1) << above << " at " << width;
      }
    }
    Play(fmt::format("shot {}\ntap BackButton\nwait 1",
                     PicturePath(fmt::format("upgrade_{}_{}.png", GetParam(), width))));
  }
}
INSTANTIATE_TEST_SUITE_P(Layouts, UpgradeWindowShots, testing::Bool());

// The spa score is written as the prices beside it are, its thousands marked: "1,592" by "1,900", not "1592".
TEST_F(UpgradeWindowTest, TheSpaScoreIsWrittenAsThePricesAre) {
  Design(1000);
  G::sagaMapService->lastLocationOpenUpgradeIndex = 1592;
  Open();
  EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("upgradeIndexText")), testing::ElementsAre("1,592"));
}

// A card's chip is what its level adds to the spa score, its figure bare, "190", by the score's own star. What once
// made it read as a second price was its look, a figure by a disc on the dark pill of the balances above: it stands on
// neither that nor the price's button, and the price keeps the map's coin. Three figures keep inside the card, clear of
// the level beside them, on the widest and on the squarest screen.
TEST_F(UpgradeWindowTest, ACardsChipIsAGainOfTheSpaScoreBesideOnePrice) {
  Design(1000);
  for (auto& row : G::dbService->db->stationUpgradeDBs[0].configs) row.upgradeScoreIncrease = 190;
  G::upgradeService->OnPlayerDataLoaded();
  const auto sprite = [](const Ref<SceneObject>& image) {
    const auto& drawn = image ? image->GetComponent<Image>()->sprite : nullptr;
    return drawn ? drawn->name : std::string();
  };
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open();
    const Ref<SceneObject> chip = OnScreen::Find("Cell_0/pointsRoot");
    ASSERT_TRUE(chip);
    EXPECT_THAT(OnScreen::TextsOf(chip), testing::ElementsAre("190"));
    EXPECT_EQ(sprite(OnScreen::Find("Cell_0/pointsRoot/Icon")), sprite(OnScreen::Find("scoreIconTarget")));
    EXPECT_THAT(OnScreen::TextsOf(OnScreen::Find("Cell_0/costPanel")), testing::ElementsAre("100"));
    EXPECT_NE(sprite(OnScreen::Find("Cell_0/costPanel/icon")), sprite(OnScreen::Find("scoreIconTarget")));
    const auto chipsLook = CardParts::Behind(OnScreen::Find("Cell_0/pointsRoot/Label"), chip);
    EXPECT_THAT(chipsLook, testing::Not(testing::IsEmpty()));
    for (const auto& [figure, part] : {std::pair{"Cell_0/costPanel/amount", "Cell_0/costPanel"},
                                       std::pair{"Balances/coinImage/Label", "Balances/coinImage"}}) {
      ASSERT_TRUE(OnScreen::Find(figure) && OnScreen::Find(part)) << figure;
      const auto looks = CardParts::Behind(OnScreen::Find(figure), OnScreen::Find(part));
      EXPECT_THAT(looks, testing::Not(testing::IsEmpty())) << figure;
      EXPECT_THAT(looks, testing::Each(testing::Not(testing::AnyOfArray(chipsLook)))) << figure;
    }
    EXPECT_NE(OnScreen::Find("Cell_0/pointsRoot/Label")->GetComponent<Text>()->color,
              OnScreen::Find("Balances/coinImage/Label")->GetComponent<Text>()->color);
    const Ref<SceneObject> card = OnScreen::Find("Cell_0");
    EXPECT_THAT(CardParts::Outside(card, {"pointsRoot"}), testing::IsEmpty()) << width;
    EXPECT_THAT(CardParts::Meeting(card, {"pointsRoot", "LevelCaption"}), testing::IsEmpty()) << width;
    Play("tap BackButton\nuntil-gone UpgradeWindow");
  }
}

// Every card with a level still to gain shows what it adds in one chip, its own: a station's card in the station's, a
// tool's (the cleaning agent's or the balloon stand's late in the saga) in the tool's, where the station's chip was
// once drawn under it at the same place, a second outline round the same "450". A locked card and one at its last
// level show none.
TEST_F(UpgradeWindowTest, EachCardShowsItsGainInOneChipOfItsOwn) {
  Play("start-at 780\nuntil playButton\ntap playButton\nuntil Classic/playButton\ntap Classic/upgradeButton");
  Play("until UpgradeWindow/BackButton\nwait 2");
  std::map<std::string, int> kinds;
  for (const auto& card : OnScreen::Find("UpgradeWindow")->GetComponentsInChildren<UpgradeEntryView>()) {
    const auto& entry = card->ViewData();
    if (!card->Owner()->ActiveInHierarchy() || !entry) continue;
    const bool tool = G::customerStatusManager->IsToolStation(entry->Address.Type);
    const bool gains = entry->Address.Level < entry->MaxLevel && entry->upgradeScoreIncrease > 0;
    std::string expected;
    if (gains && !entry->Locked) expected = tool ? "toolPointsRoot" : "pointsRoot";
    ++kinds[expected.empty() ? "none" : expected];
    std::vector<std::string> shown;
    for (const char* chip : {"pointsRoot", "toolPointsRoot"}) {
      const Ref<SceneObject> root = card->Owner()->FindDescendant(chip);
      if (root && root->ActiveInHierarchy()) shown.push_back(chip);
    }
    const std::string where = card->Owner()->Path() + (tool ? " (a tool)" : "");
    EXPECT_EQ(shown, expected.empty() ? std::vector<std::string>{} : std::vector{expected}) << where;
    if (expected.empty()) continue;
    // Some cards lie past the list's end, off the screen.
    const Ref<Text> gain = card->Owner()->FindDescendant(expected)->GetComponentInChildren<Text>();
    ASSERT_TRUE(gain) << where;
    EXPECT_EQ(gain->GetText(), std::to_string(entry->upgradeScoreIncrease)) << where;
    EXPECT_THAT(CardParts::Meeting(card->Owner(), {"pointsRoot", "toolPointsRoot", "LevelCaption"}), testing::IsEmpty())
        << where;
  }
  EXPECT_GT(kinds["pointsRoot"], 0) << "no station's card with a gain";
  EXPECT_GT(kinds["toolPointsRoot"], 0) << "no tool's card with a gain";
}

// A title too long for one line of its card, as many are in French, takes a second line and keeps nearly its full size.
TEST_F(UpgradeWindowTest, ALongTitleTakesTwoLinesRatherThanShrinking) {
  Design(1000);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open();
    const auto title = OnScreen::Find("unlockedRoot/titleTexts")->GetComponent<Text>();
    const auto heightOf = [&](const char* words) {
      title->SetText(words);
      Play("wait 0.1");
      return title->TextBounds().Size().y;
    };
    const float oneLine = heightOf("Café");
    EXPECT_GT(heightOf("Produits : Shampooing"), 1.7f * oneLine) << width;
    EXPECT_GT(heightOf("Comptoir : Smoothie"), 1.7f * oneLine) << width;
    EXPECT_FALSE(Overlap("titleTexts", "PictureFrame")) << width;
    EXPECT_FALSE(Overlap("titleTexts", "progressBarPanel")) << width;
    Play("tap BackButton\nwait 1");
  }
}

TEST_F(UpgradeWindowTest, ABuyShowsTheNextPriceAtOnceWhicheverTabIsShown) {
  Design(1000);
  Open();
  Play("tap UpgradeWindow/Tab1\ntap UpgradeWindow/Tab0\ntap BuyUpgradeButton\nwait 0.5");
  EXPECT_EQ(Level(), 1);
  EXPECT_EQ(G::sagaMapService->GetCurrentMapCash(), 900);
  Play("expect BuyUpgradeButton 500\nexpect upgradeIndexText 5");

  // The last level holds its card, and ignores taps, until the list settles.
  Play("tap BuyUpgradeButton\nwait 0.5");
  EXPECT_EQ(Level(), 2);
  const auto window = G::uiRoot->UpgradeUi.IfOpen();
  window->TryFinalizePurchase(0, kTable, kMassage, 0, {}, false);  // Harmless while it settles.
  Play("wait 2");
  EXPECT_TRUE(Sees("maxLevelPanel"));
}

// The assistants have no upgrades: their tab shows none of the stations' cards as if they were theirs, and says in
// their place that there is nothing to upgrade, rather than an empty page. A buy that completes while it shows, as an
// exchange's, still renews the stations' cards for their tab.
TEST_F(UpgradeWindowTest, TheAssistantsTabSaysItHasNoUpgrades) {
  Design(1000);
  Open();
  EXPECT_FALSE(Sees("AssistantsNote"));
  Play("tap UpgradeWindow/Tab1\nwait 0.5");
  EXPECT_FALSE(Sees("BuyUpgradeButton"));
  ASSERT_TRUE(SeesWhole("AssistantsNote"));
  const auto note = OnScreen::Find("AssistantsNote")->GetComponentInChildren<Text>();
  ASSERT_TRUE(note);
  EXPECT_EQ(note->GetText(), Zoq::Copy()->GetCopy("Popup_Upgrade_Assistant_Nothing"));
  EXPECT_FALSE(Overlap("AssistantsNote", "UpgradeWindow/Tabs"));
  EXPECT_FALSE(Overlap("AssistantsNote", "BackButton"));
  ASSERT_TRUE(G::upgradeService->TryUpgradeStation(0, false, kTable, kMassage, 0, {}, OpenedFrom::Lobby));
  Play("wait 0.5");
  EXPECT_EQ(Level(), 1);
  EXPECT_FALSE(Sees("BuyUpgradeButton"));
  Play("tap UpgradeWindow/Tab0\nexpect BuyUpgradeButton 500");
  EXPECT_FALSE(Sees("AssistantsNote"));
}

TEST_F(UpgradeWindowTest, TheBulkButtonBuysWhatTheCoinsCoverInTheDesignsOrder) {
  Design(0, true);
  DBWrapper& db = *G::dbService->db;
  auto& rows = db.stationUpgradeDBs[0].configs = {};
  auto& prices = db.stationUpgradePriceDBs[0].configs = {};
  const std::pair<int64_t, int> steps[] = {{400, 1}, {700, 2}, {100, 3}};
  for (int group = 0; group < 3; ++group) {
    for (int level = 0; level < 2; ++level) {
      rows.push_back({0,
                      kTable,
                      kMassage,
                      group,
                      level,
                      {{StationUpgradeType::Price, 10.0f + 5 * level}},
                      level ? steps[group].second : 0});
      prices.push_back({kTable, kMassage, group, level, {PlayerCurrency::Coins(level ? steps[group].first : 0)}});
    }
  }
  G::upgradeService->OnPlayerDataLoaded();
  G::sagaMapService->SetCurrentMapCash(1000);
  Open();
  Play(
      "expect bulkCountBadge 1\nexpect bulkPriceText 400\ntap BulkUpgradeButton\nuntil ConfirmBulkButton\n"
      "expect ConfirmBulkButton 400\nwait 1\nshot " +
      PicturePath("bulk_confirm.png") + "\ntap ConfirmBulkButton\nwait 1");
  EXPECT_EQ(G::sagaMapService->GetCurrentMapCash(), 600);
  EXPECT_EQ(G::upgradeService->GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false), 1);
  EXPECT_EQ(G::upgradeService->GetCurrentUpgradeStationLevel(0, kTable, kMassage, 2, false), 0);
}

TEST(UpgradeWindowTarget, AddressesNameATabAnEntryAndALevel) {
  using Target = UpgradeWindow::UpgradeWindowTarget;
  struct Case {
    const char* address;
    bool parsed;
    UpgradeTab tab;
    UpgradeType type;
    int entity, level;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"ui/upgrade_window/station/level/4/2", true, UpgradeTab::Stations, UpgradeType::IncreaseLevel, 4, 2},
           {"tutorial:ui/upgrade_window/assistant/count/7/0", true, UpgradeTab::Assistant, UpgradeType::IncreaseCount,
            7, 0},
           {"ui/upgrade_window/station/level/4/2/more", false, UpgradeTab::Stations, UpgradeType::None, 0, 0},
           {"ui/upgrade_window/station/level/99999999999/2", false, UpgradeTab::Stations, UpgradeType::None, 0, 0},
           {"ui/upgrade_window/bulk", false, UpgradeTab::Stations, UpgradeType::None, 0, 0}}) {
    SCOPED_TRACE(c.address);
    Target target;
    target.Level = -1;
    EXPECT_EQ(Target::GetKey(c.address, target), c.parsed);
    EXPECT_EQ(target.Tab, c.tab);
    EXPECT_EQ(target.UpgradeType, c.type);
    EXPECT_EQ(target.EntityType, c.entity);
    EXPECT_EQ(target.Level, c.level);
  }
}

// Short of 150 coins for a price of 500, on the widest and on the squarest screen: the exchange shows whole, and then
// the purchase completes.
TEST_F(UpgradeWindowTest, CoinsShortOfThePriceAreExchangedForGemsAndThePurchaseCompletes) {
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Design(350);
    G::upgradeService->GetStationGroupUpgrade(0, kTable, kMassage, 0, false)->Level = 1;
    G::userData->Currencies.Gems = 1000;
    Screen::Resize(width, height);
    Open();
    Play(
        fmt::format("expect BuyUpgradeButton 500\ntap BuyUpgradeButton\nuntil CurrencyExchange\nwait 1\n"
                    "shot {}\nexpect _currencyItemOut 150",
                    PicturePath(fmt::format("exchange_{}.png", width))));
    for (const char* part : {"CurrencyExchange/_currencyItemOut", "CurrencyExchange/_confirmButton"}) {
      EXPECT_TRUE(SeesWhole(part)) << part << " at " << width;
    }
    Play("tap CurrencyExchange/_confirmButton\nwait 1");
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(G::sagaMapService->GetCurrentMapCash(), 0);
    EXPECT_LT(G::userData->Currencies.Gems, 1000);
  }
}

TEST_F(UpgradeWindowTest, TheImprovedCardShowsTheChangeAsAPercentage) {
  Design(1000, true);
  Open();
  Play("expect UpgradeWindow/List +20%");
}

TEST_F(UpgradeWindowTest, TheExplanationsOpenAndCloseOnce) {
  Design(1000);
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Open();
    Play(
        fmt::format("tap UpgradeIndexInfoButton\nuntil SpaInfographicWindow/closeButton\nwait 1\n"
                    "shot {}\ntap SpaInfographicWindow/closeButton\nwait 1",
                    PicturePath(fmt::format("infographic_{}.png", width))));
    EXPECT_FALSE(Sees("SpaInfographicWindow/closeButton"));
    for (int time = 0; time < 3; ++time) G::uiRoot->ShowUpgradeToolDescriptionPopup(StationType::CustomerStatusPerfume);
    Play(
        fmt::format("until UpgradeToolDescriptionPopup/closeButton\nwait 1\nexpect UpgradeToolDescriptionPopup/Title "
                    "\"Air Freshener\"\n"
                    "shot {}\ntap UpgradeToolDescriptionPopup/closeButton\nwait 1",
                    PicturePath(fmt::format("tool_{}.png", width))));
    EXPECT_FALSE(Sees("UpgradeToolDescriptionPopup/closeButton"));
    Play("tap UpgradeWindow/BackButton\nwait 1");
  }
}

TEST_F(UpgradeWindowTest, AMaxedCardStaysPutForAMomentBeforeTheListResorts) {
  Design(0, true);
  DBWrapper& db = *G::dbService->db;
  auto& rows = db.stationUpgradeDBs[0].configs = {};
  auto& prices = db.stationUpgradePriceDBs[0].configs = {};
  for (int group = 0; group < 2; ++group) {
    for (int level = 0; level < 3; ++level) {
      rows.push_back({0, kTable, kMassage, group, level, {{StationUpgradeType::Duration, 10.0f - level}}, 1});
      prices.push_back({kTable, kMassage, group, level, {PlayerCurrency::Coins(level ? 10 : 0)}});
    }
  }
  G::upgradeService->OnPlayerDataLoaded();
  G::upgradeService->GetStationGroupUpgrade(0, kTable, kMassage, 0, false)->Level = 1;
  G::sagaMapService->SetCurrentMapCash(100);
  Open();
  const auto window = G::uiRoot->UpgradeUi.IfOpen();
  const auto firstGroup = [&] { return window->Entries().at(0)->Address.GroupId; };
  ASSERT_EQ(firstGroup(), 0);

  Play("tap Cell_0/BuyUpgradeButton\nwait 1");
  EXPECT_EQ(G::upgradeService->GetCurrentUpgradeStationLevel(0, kTable, kMassage, 0, false), 2);
  EXPECT_EQ(firstGroup(), 0);  // Still where it was tapped.
  Play("wait 1");
  EXPECT_EQ(firstGroup(), 1);  // Then the maxed group goes last.
}

// The classic card explains each bar by its own statistic: a till that is quicker and takes more, a machine that runs
// longer between refills.
TEST_F(UpgradeWindowTest, EachBarSaysWhatItsOwnStatisticGains) {
  using Values = std::vector<StationUpgradeData>;
  struct Case {
    std::function<Values(int)> values;
    std::vector<const char*> seen, unseen;
  };
  const Case cases[] = {
      {[](int level) {
         return Values{{StationUpgradeType::StartDuration, 1 - 0.2f * level},
                       {StationUpgradeType::Duration, 0.1f},
                       {StationUpgradeType::Price, 5.0f * (level + 1)}};
       },
       {"\"Faster service\"", "\"Higher prices\""},
       {"\"Runs longer\""}},
      {[](int level) {
         return Values{{StationUpgradeType::Duration, 30.0f + 10 * level}, {StationUpgradeType::EndDuration, 1}};
       },
       {"\"Runs longer\""},
       {"\"Faster service\"", "\"Higher prices\""}},
  };
  for (const Case& c : cases) {
    Design(0);
    auto& rows = G::dbService->db->stationUpgradeDBs[0].configs = {};
    for (int level = 0; level < 3; ++level) rows.push_back({0, kTable, kMassage, 0, level, c.values(level), level});
    G::upgradeService->OnPlayerDataLoaded();
    Open();
    for (const char* text : c.seen) EXPECT_TRUE(Sees(text)) << text;
    for (const char* text : c.unseen) EXPECT_FALSE(Sees(text)) << text;
    // An amount's numbers stand under its bars, and left of the sum in small.
    for (const char* numbers : {"amountBeforeText", "amountAfterText"}) {
      for (const char* other : {"currentLevelFill", "nextLevelFill", "fullUpgradeText"}) {
        EXPECT_FALSE(Overlap(numbers, other)) << numbers << " and " << other;
      }
    }
  }
}

// A station that opens with the 5th level is shut to a player who is to play the 4th, and says so.
TEST_F(UpgradeWindowTest, ALockedStationNamesTheLevelThatOpensItAsPlayersCountIt) {
  Design(0, false, 3);
  ASSERT_EQ(G::sagaMapService->GetMaxCompletedLevel().Location, 0);
  ASSERT_EQ(G::sagaMapService->GetMaxCompletedLevel().Level, 3);
  G::dbService->db->stationUnlockDBs[0].unlockConfigs = {{kTable, 4}};
  Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, 0));
  Play("until lockedLook\nexpect UpgradeWindow/List \"Opens at level 5\"");
  G::dbService->db->stationUnlockDBs[0].unlockConfigs = {{kTable, 3}};
  Play("tap BackButton\nwait 1");
  Open();
  EXPECT_FALSE(Sees("lockedLook"));
}

// A locked card says in full, in each language, which level opens it: not cut by the list's edge nor by its own room.
TEST_F(UpgradeWindowTest, ALockedCardSaysItsWholeLevelInEachLanguage) {
  Design(0, false, 3);
  G::dbService->db->stationUnlockDBs[0].unlockConfigs = {{kTable, 4}};
  for (const LangSupport language : {LangSupport::EN, LangSupport::FR, LangSupport::JA}) {
    Zoq::Copy()->ChangeLanguage(language, false);
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Detach(G::uiRoot->OpenUpgradePopup(OpenedFrom::Lobby, 0));
      Play("until lockedLook\nwait 1");
      const std::string where = fmt::format("{} at {}x{}", EnumName(language), width, height);
      Play(fmt::format("shot {}", PicturePath(fmt::format("locked_{}_{}.png", EnumName(language), width))));
      const auto text = OnScreen::Find("unlockLevelText")->GetComponent<Text>();
      EXPECT_TRUE(SeesWhole("unlockLevelText")) << where;
      EXPECT_EQ(text->DrawnFontSize(), text->FontSize()) << where;
      EXPECT_LE(text->PreferredHeight(), text->Owner()->Size().y + 1) << where;
      Play("tap BackButton\nuntil-gone UpgradeWindow");
    }
  }
}
