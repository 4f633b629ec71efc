// The wheel's, the card collections' and the team bingo's windows, each opened the way a player meets it, in each
// language at the widest and the squarest screen: every one opens with all of its copy and art.
#include "app/g.h"
#include "app/signals/f.h"
#include "commerce/currency/currency_operation_context.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_button_data.h"
#include "commerce/shop/shop_service.h"
#include "data/db/db_service.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/ui/text.h"
#include "events/bingo/bingo_window.h"
#include "events/card_collection/card_collection_handler.h"
#include "events/card_collection/card_collection_service.h"
#include "events/card_collection/card_view.h"
#include "events/lottery_wheel/lottery_wheel_handler.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"

namespace {

class CardsWheelBingoPictures : public WindowPicturesTest {
 protected:
  void SetUp() override { StartAt(140); }
  static std::string Copy(const std::string& key) { return Zoq::Copy()->GetCopy(key); }
  static void Deposit(const PlayerCurrency& currency) {
    G::playerCurrencyService->TryDeposit(currency, CurrencyOperationContext::Debug());
  }
  // Whether two things on the screen stand apart, neither covering any of the other.
  static bool Apart(const Ref<SceneObject>& first, const Ref<SceneObject>& second) {
    const auto a = OnScreen::RectOf(first);
    const auto b = OnScreen::RectOf(second);
    EXPECT_TRUE(a && b);
    return !a || !b || a->max.x <= b->min.x || b->max.x <= a->min.x || a->max.y <= b->min.y || b->max.y <= a->min.y;
  }
};

TEST_P(CardsWheelBingoPictures, TheWheel) {
  G::lotteryWheelHandler->OpenLotteryWheelWelcome();
  Play("until WheelWelcome/openBtn\nwait 1");
  Pictured("wheel_welcome");
  Play("tap WheelWelcome/closeBtn\nuntil-gone WheelWelcome");

  // One spin short of the first tier, so that the spin also opens the tier's box; the second spin of every player
  // lands on a box.
  auto& data = G::userData->LotteryWheelData;
  data.SpinIndex = 1;
  data.GuaranteedSpins = G::dbService->db->lotteryWheelGeneralDB.guaranteedTiers.at(0) - 1;
  data.GuaranteedStartDate = G::time->NowUnixTimeStamp();
  Deposit(PlayerCurrency::Gems(500));
  Play("tap lotteryWheelBadge\nuntil LotteryWheel/freeSpinButton\nwait 1");
  Pictured("wheel");
  // A gift slice lists what its box holds while its icon is tapped.
  Play("tap LotteryWheel/TapArea\nuntil LotteryWheel/Popup\nwait 0.5");
  Pictured("wheel_gift_tooltip");
  Play("tap LotteryWheel/TapArea\nuntil-gone LotteryWheel/Popup");
  Play("tap LotteryWheel/freeSpinButton\nwait 1.5");
  Pictured("wheel_spinning");
  Play("until claimLotteryBox\nwait 1");
  Pictured("wheel_box");
  Play("tap claimLotteryBox\nuntil claimGuaranteedBox\nwait 1");
  Pictured("wheel_tier_box");
  Play("tap claimGuaranteedBox\nuntil LotteryWheel/paidSpinButton\nwait 1");
  Pictured("wheel_paid");
  // A watched advert reaches the advert limit: the button greys and its cooldown hangs on its corner.
  Play("tap LotteryWheel/adSpinButton\nuntil advertClose\nwait 8\ntap advertClose\nuntil-gone advertClose\nwait 1.5");
  Pictured("wheel_ad_cooldown", {"LotteryWheel/adSpinButton", "LotteryWheel/rootAdCooldownTimer"});
  EXPECT_FALSE(Overlap("LotteryWheel/adButtonText", "LotteryWheel/rootAdCooldownTimer"));
  EXPECT_FALSE(Overlap("LotteryWheel/nextSpinText", "LotteryWheel/rootAdCooldownTimer"));
  const auto card = OnScreen::RectOf(OnScreen::Find("LotteryWheel/spinButtonActive")->Parent());
  const auto chip = OnScreen::RectOf(OnScreen::Find("LotteryWheel/rootAdCooldownTimer/Chip"));
  ASSERT_TRUE(card && chip);
  EXPECT_TRUE(card->Contains(chip->min) && card->Contains(chip->max - Vec2(1)))
      << "the cooldown stands out of its card";
}

// Where a card's name is drawn, measured on the screen: the characters themselves, not the label's box.
static std::optional<Rect> InkOnScreen(const Text& label) {
  const auto box = OnScreen::RectOf(label.Owner());
  if (!box) return std::nullopt;
  const Rect local = label.Owner()->LocalRect();
  const Rect ink = label.TextBounds();
  const float scale = box->Width() / local.Width();
  return Rect{{box->min.x + (ink.min.x - local.min.x) * scale, box->min.y + (local.max.y - ink.max.y) * scale},
              {box->min.x + (ink.max.x - local.min.x) * scale, box->min.y + (local.max.y - ink.min.y) * scale}};
}

// Every card's name, in each language, stands on its ribbon's band and not over its notched ends: a long word such
// as "Coquillage" shrinks to stay there, and one too long to shrink so far parts at its hyphen, not inside a word.
TEST_P(CardsWheelBingoPictures, EveryCardsNameStaysOnItsRibbon) {
  auto& cards = *G::cardCollectionService;
  const int collections = static_cast<int>(G::dbService->db->cardCollectionDBs.size());
  for (int id = 0; id < collections; ++id) {
    std::vector<CardDB> all;
    cards.GetCollectionCards(id, all);
    for (const CardDB& card : all) cards.ClaimCard(card, false);
  }
  G::cardCollectionHandler->OpenSingleCollectionWindow(0);
  Play("until SingleCollectionWindow\nwait 1");
  for (int id = 0; id < collections; ++id) {
    if (id > 0) Play("tap collectionRight\nwait 1");
    const auto window = OnScreen::Find("SingleCollectionWindow");
    ASSERT_TRUE(window);
    int names = 0;
    for (const Ref<CardView>& card : window->GetComponentsInChildren<CardView>()) {
      const auto ribbon = OnScreen::RectOf(card->Owner()->FindDescendant("ribbonCenter"));
      const auto label = card->Owner()->FindDescendant("titleText");
      ASSERT_TRUE(ribbon && label);
      const auto ink = InkOnScreen(*label->GetComponent<Text>());
      ASSERT_TRUE(ink);
      const std::string name = label->GetComponent<Text>()->GetText();
      EXPECT_GE(ink->min.x, ribbon->min.x - 0.5f) << name << " reaches past its ribbon's left";
      EXPECT_LE(ink->max.x, ribbon->max.x + 0.5f) << name << " reaches past its ribbon's right";
      // A name too long for one line parts between its words or at a hyphen, never inside a word (Japanese, written
      // without spaces, parts between its phrases by the shaper's own rules).
      const std::vector<std::string> lines = label->GetComponent<Text>()->DrawnLines();
      size_t at = 0;
      for (size_t i = 0; GetParam() != LangSupport::JA && i + 1 < lines.size(); ++i) {
        at += lines[i].size();
        EXPECT_TRUE(lines[i].ends_with('-') || (at < name.size() && name[at] == ' '))
            << name << " is broken inside a word after " << lines[i];
        while (at < name.size() && name[at] == ' ') ++at;
      }
      ++names;
    }
    EXPECT_GT(names, 0) << "collection " << id;
  }
}

TEST_P(CardsWheelBingoPictures, TheCardCollections) {
  auto& cards = *G::cardCollectionService;
  std::vector<CardDB> first;
  cards.GetCollectionCards(0, first);
  for (size_t i = 0; i + 1 < first.size(); ++i) cards.ClaimCard(first[i], false);
  cards.ClaimCard(first.front(), false);  // A copy, counted on the card.
  Deposit(PlayerCurrency{CurrencyType::WildCard, 1, 0});
  // The last two collections open further along the saga, so their badges show as locked, with their levels.
  auto& collections = G::dbService->db->cardCollectionDBs;
  for (size_t i = collections.size() - 2; i < collections.size(); ++i) collections[i].unlockLevel = 200 + 50 * i;

  Play("tap cardsOpenButton\nuntil CardCollectionWindow\nwait 1");
  Pictured("cards_collections");
  Play("tap CardCollectionWindow/infoButton\nuntil infoCloseButton\nwait 0.5");
  Pictured("cards_info");
  Play(fmt::format("tap infoCloseButton\nwait 0.5\ntap \"{}\"\nuntil SingleCollectionWindow\nwait 1",
                   Copy("title_beach")));
  Pictured("cards_single");
  Play(fmt::format("tap \"{}\"\nwait 1", Copy(first.front().key)));
  Pictured("cards_zoom");
  Play(fmt::format("tap \"{}\"\nwait 1", Copy("title_beach")));  // Beside the card, on the dimmed window.
  Play("tap UseWild\nuntil WildCardInfoWindow\nwait 1");
  // The wild card's button and count are the same English words in every language.
  EXPECT_TRUE(Sees("\"Use\""));
  Pictured("cards_wild_info");
  Play("tap WildCardInfoWindow/useButton\nwait 1");
  EXPECT_TRUE(Sees(fmt::format("\"You own:{}\"", G::playerCurrencyService->GetCount(CurrencyType::WildCard))));
  // The next collection's arrow stands out of the window's side; the use's dim covers it whole, so it neither shows
  // bright nor takes a tap while a missing card's place is chosen.
  const auto dim = OnScreen::RectOf(OnScreen::Find("SingleCollectionWindow/UseDim"));
  const auto arrow = OnScreen::RectOf(OnScreen::Find("collectionRight"));
  ASSERT_TRUE(dim && arrow);
  EXPECT_TRUE(dim->Contains(arrow->min) && dim->Contains(arrow->max - Vec2(1))) << "the arrow sticks out of the dim";
  // The count and the wild card that waits to fly stand on a card of their own, clear of the dimmed collection's name.
  const auto title = OnScreen::Find("SingleCollectionWindow/titleBg");
  EXPECT_TRUE(Apart(OnScreen::Find("SingleCollectionWindow/WildOwned"), title)) << "the count covers the name";
  EXPECT_TRUE(Apart(OnScreen::Find("SingleCollectionWindow/FlyingWild"), title)) << "the wild card covers the name";
  Pictured("cards_wild_use");
  Play("tap Cutout8\nuntil CollectionCompletedWindow/claimButton\nwait 1");
  Pictured("cards_completed");
  Play("tap CollectionCompletedWindow/claimButton\nuntil-gone CollectionCompletedWindow\nwait 1");
  Pictured("cards_single_complete");  // The legendary card beside the rest of its collection.
  Play("tap SingleCollectionWindow/closeBtn\nwait 1");
  Pictured("cards_collections_one_complete");  // Its badge says it is complete.
  Play("tap CardCollectionWindow/closeButton\nuntil-gone CardCollectionWindow");

  std::vector<ShopButtonData> chests;
  G::shopService->FillShopData(chests, ProductType::Chest);
  ASSERT_FALSE(chests.empty());
  F::OpenChestCardWindow(chests.back(), [](ShopButtonData) {});
  Play("until CardsChestWindow/buyButton\nwait 1");
  Pictured("cards_chest");
  ASSERT_LT(G::playerCurrencyService->GetCount(CurrencyType::Gems), chests.back().PriceData.Currency.count);
  Play("tap CardsChestWindow/buyButton\nwait 0.3");
  // The alert hides neither the window's title nor the count of cards under it, nor the lobby's counters above, where
  // the player looks for their gems.
  const Ref<SceneObject> alert = OnScreen::Find("\"Not enough gems\"");
  ASSERT_TRUE(alert);
  for (const char* name : {"CardsChestWindow/Header", "CardsChestWindow/CardCount", "Lobby/panelCurrencyBG"})
    EXPECT_TRUE(Apart(alert->Parent(), OnScreen::Find(name))) << "the alert covers " << name;
  Pictured("cards_chest_no_gems");
  Play("wait 3");
  Play("tap CardsChestWindow/closeButton\nuntil-gone CardsChestWindow");

  Deposit({CurrencyType::Chest, 1, 2});
  ASSERT_TRUE(cards.TryClaimChest());
  Play("until cardsCollectButton\nwait 3");
  Pictured("cards_claim");
  Play("tap cardsCollectButton\nuntil-gone cardsCollectButton\nwait 1");

  // The legendary chest's dozen cards stand in three rows.
  Deposit({CurrencyType::Chest, 1, 3});
  ASSERT_TRUE(cards.TryClaimChest());
  Play("until cardsCollectButton\nwait 5");
  Pictured("cards_claim_legendary", {"cardsCollectButton"});
}

TEST_P(CardsWheelBingoPictures, TheTeamBingo) {
  G::userData->Team.Profile = {};
  // Four items of the set held, and the first card's item is the fifth, which completes the set.
  G::userData->BingoCache = {.SetItems = {0, 1, 1, 1, 1}, .SetItemSequence = {5, 1, 2, 3, 4}};
  Deposit(PlayerCurrency::BingoToken(300));
  Play("tap teamButton\nuntil BingoWindow/bingoClaimCard\nwait 1");
  // With no profile made yet the player still leads, and has a row of their own, under "You".
  const auto bingo = G::uiRoot->Bingo.GetWindow()->Owner();
  for (const char* name : {"LeaderName", "MyName"})
    EXPECT_EQ(bingo->FindDescendant(name)->GetComponent<Text>()->GetText(), Copy("Teams_You")) << name;
  Pictured("bingo_new_card");
  // Dealing the first card wins nothing: the fifth item waits for a card played to its end.
  Play("tap bingoClaimCard\nuntil bingoCallButton\nwait 1");
  EXPECT_EQ(G::userData->BingoCache.SetItems, (std::vector<int32_t>{0, 1, 1, 1, 1}));
  for (int call = 0; call < 3; ++call) Play("tap bingoCallButton\nwait 8");
  Pictured("bingo_board");
  Play("tap BingoWindow/infoButton\nuntil BingoInfoWindow\nwait 1");
  Pictured("bingo_info");
  Play("tap BingoInfoWindow/close\nuntil-gone BingoInfoWindow");
  // Teammates called while the player was away: the calls they earned wait on the board to be collected.
  Play("tap BingoWindow/closeButton\nuntil-gone BingoWindow");
  // And a past team bingo's unused items were turned into gems, paid as the window opens.
  G::userData->BingoCache.AdditionalTokensEarned = 4;
  G::userData->BingoCache.ConvertedItems = 3;
  Play("tap teamButton\nuntil BingoWindow/bingoCallButton\nwait 1");
  Pictured("bingo_earned_away", {"BingoWindow/Collect", "BingoWindow/ConvertOk"});
  // The calls waiting are told in the same English words in every language.
  EXPECT_THAT(bingo->FindDescendant("EarnedText")->GetComponent<Text>()->GetText(),
              testing::MatchesRegex("[0-9]+ New Bingo Balls!"));
  EXPECT_FALSE(Overlap("BingoWindow/Collect", "BingoWindow/ConvertOk"));
  Play("tap BingoWindow/ConvertOk\nuntil-gone BingoWindow/ConvertOk");
  Play("tap BingoWindow/Collect\nwait 8");
  for (int call = 0; call < 10 && !Sees("BingoWindow/bingoClaimCard"); ++call) Play("tap bingoCallButton\nwait 8");
  Play("until BingoWindow/bingoClaimCard\nwait 1");
  Pictured("bingo_complete");
  Play("tap bingoClaimCard\nuntil bingoClaimSet\nwait 1");
  Pictured("bingo_set_complete");
  Play("tap bingoClaimSet\nuntil bingoCallButton");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(CardsWheelBingoPictures);

}  // namespace
