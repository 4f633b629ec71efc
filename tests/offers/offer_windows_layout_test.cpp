// The offer windows and lobby badges as a player meets them, in English, French and Japanese at the widest and the
// squarest window: nothing runs off its card or onto its neighbour. With SPA_TEST_PICTURES naming a folder each is
// pictured there at 2436 x 1125 and 1024 x 768.
#include <gmock/gmock.h>
#include "app/signals/f.h"
#include "commerce/currency/currency_display_view.h"
#include "commerce/shop/shop_bundle_view.h"
#include "commerce/shop/shop_opening.h"
#include "commerce/shop/shop_window.h"
#include "data/config/game_config.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "drive/start_at.h"
#include "engine/graphics/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_shaper.h"
#include "events/time_limited_spa/time_limited_spa_badge.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/upgrades/opened_from.h"
#include "offers/manager_pack_on_sale.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "offers/offer_handler.h"
#include "offers/offer_old_price_view.h"
#include "offers/offer_view_data.h"
#include "offers/piggy_bank/piggy_service.h"
#include "offers/piggy_bank/piggy_ui_helper.h"
#include "offers/piggy_bank/piggy_unlocked.h"
#include "offers/premium_managers/offer_manager_items.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "offers/special_offer_service.h"
#include "offers/thematic_offer_manager.h"
#include "offers/tiered_offers/tiered_offer_entry.h"
#include "offers/tiered_offers/tiered_offer_window.h"
#include "services/ads/interstitial_ad_handler.h"

#include "support/english_left_over.h"
#include "support/game_test.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int64_t kWellnessOffer = 180;
constexpr int64_t kSecondsPerDay = 86400;

struct ScreenSize {
  int width, height;
};
constexpr ScreenSize kSizes[] = {{2436, 1125}, {1024, 768}};

Rect RectOf(std::string_view name) {
  const auto rect = OnScreen::RectOf(OnScreen::Find(name));
  EXPECT_TRUE(rect) << name << " is not on the screen";
  return rect.value_or(Rect{});
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

// The level ranges under a bundle's portraits once broke inside the range, "レベル26〜" over "40": each visible label
// of that name keeps its numbers, from the first digit on, on one line as it is drawn.
void ExpectLevelRangesWhole(const Ref<SceneObject>& root, const std::string& name) {
  int ranges = 0;
  for (const auto& text : root->GetComponentsInChildren<Text>()) {
    const std::string shown = text->GetText();
    const size_t digits = shown.find_first_of("0123456789");
    if (text->Owner()->name != name || digits == std::string::npos || !OnScreen::RectOf(text->Owner())) continue;
    ++ranges;
    const float size = text->DrawnFontSize();
    const auto block = ShapeText(
        {.text = shown, .fontSize = size, .width = text->Owner()->Size().x / size + 0.01f, .breakWords = false});
    std::set<size_t> lines;
    for (size_t line = 0; line < block->lines.size(); ++line) {
      for (const ShapedGlyph& glyph : block->lines[line].glyphs)
        if (glyph.byte >= digits) lines.insert(line);
    }
    EXPECT_EQ(lines.size(), 1u) << text->Owner()->Path() << " breaks its range: " << shown;
  }
  EXPECT_GT(ranges, 0) << "no level range named " << name << " is shown";
}

// Whether a visible label under an object shows that text, and on one line as it is drawn.
void ExpectOnOneLine(const Ref<SceneObject>& root, const std::string& shown) {
  int labels = 0;
  for (const auto& text : root->GetComponentsInChildren<Text>()) {
    if (text->GetText() != shown || !OnScreen::RectOf(text->Owner())) continue;
    ++labels;
    const float size = text->DrawnFontSize();
    const auto block = ShapeText(
        {.text = shown, .fontSize = size, .width = text->Owner()->Size().x / size + 0.01f, .breakWords = false});
    EXPECT_EQ(block->lines.size(), 1u) << text->Owner()->Path() << " breaks: " << shown;
  }
  EXPECT_GT(labels, 0) << shown << " is not shown";
}

// Pairs of visible labels under an object whose characters meet by more than a sliver.
std::vector<std::string> OverlappingTexts(const Ref<SceneObject>& root) {
  std::vector<std::pair<std::string, Rect>> shown;
  for (const auto& text : root->GetComponentsInChildren<Text>()) {
    if (text->GetText().empty()) continue;
    if (const auto rect = CharactersOf(*text)) shown.emplace_back(text->GetText(), *rect);
  }
  constexpr float kSliver = 2;
  std::vector<std::string> pairs;
  for (size_t a = 0; a < shown.size(); ++a) {
    for (size_t b = a + 1; b < shown.size(); ++b) {
      const Rect& first = shown[a].second;
      const Rect& second = shown[b].second;
      const float width = std::min(first.max.x, second.max.x) - std::max(first.min.x, second.min.x);
      const float height = std::min(first.max.y, second.max.y) - std::max(first.min.y, second.min.y);
      if (width > kSliver && height > kSliver) pairs.push_back(shown[a].first + " / " + shown[b].first);
    }
  }
  return pairs;
}

class OfferWindowsLayoutTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  void StartIn(int level) {
    StartAt(game, level);
    Play("until playButton\nwait 3");
    Zoq::Copy()->ChangeLanguage(GetParam(), false);
  }
  // Runs the checks in each size, picturing what is open when a folder is given.
  template <class Checks>
  void InEachSize(const std::string& name, Checks checks) {
    const auto english = leftOver.Find();
    EXPECT_TRUE(english.empty()) << name << ", still in English:\n  " << fmt::format("{}", fmt::join(english, "\n  "));
    const char* folder = std::getenv("SPA_TEST_PICTURES");
    for (const ScreenSize size : kSizes) {
      Screen::Resize(size.width, size.height);
      Play("wait 1");
      if (folder && *folder) {
        Play(fmt::format("shot {}/{}_{}_{}x{}.png", folder, name, ToLower(EnumName(GetParam())), size.width,
                         size.height));
      }
      SCOPED_TRACE(fmt::format("{} at {}x{}", name, size.width, size.height));
      checks();
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }

  // The labels of the window on top keep apart from each other, and its struck prices stay readable.
  static void ExpectTopWindowsTextsApart() {
    const auto& open = G::popupHandler->OpenPopups();
    ASSERT_FALSE(open.empty());
    EXPECT_THAT(OverlappingTexts(open.back()->Owner()), testing::IsEmpty());
    ExpectStrikesOnTheirDigits(open.back()->Owner());
    ExpectTagsOnTheirDiscs(open.back()->Owner());
  }
  // A discount's tag stands on its disc: the sale's "+80% more" once ran to the rim of its disc, the Japanese
  // "80%増量" broke inside its word, and the French "Printemps !" filled its disc from rim to rim. The letters keep
  // inside the coral round, off the white rim, which their white outline would melt into.
  static void ExpectTagsOnTheirDiscs(const Ref<SceneObject>& window) {
    for (const auto& tag : window->GetComponentsInChildren<Text>()) {
      if (tag->Owner()->name != "discountText" || tag->GetText().empty()) continue;
      const auto characters = CharactersOf(*tag);
      const auto disc = OnScreen::RectOf(tag->Owner()->Parent());
      if (!characters || !disc) continue;
      const float rim = std::min(disc->Width(), disc->Height()) / 2 * 0.88f;
      for (const Vec2& corner : {characters->min, characters->max, Vec2(characters->min.x, characters->max.y),
                                 Vec2(characters->max.x, characters->min.y)}) {
        EXPECT_LT(glm::distance(corner, disc->Center()), rim) << tag->Owner()->Path() << " " << tag->GetText();
      }
      // A tag of one word takes one line, unless its copy says where it breaks.
      if (tag->GetText().find(' ') == std::string::npos && tag->GetText().find("<br>") == std::string::npos) {
        EXPECT_LT(tag->TextBounds().Height(), 1.5f * tag->DrawnFontSize())
            << tag->Owner()->Path() << " " << tag->GetText() << " takes one line";
      }
    }
  }
  // An old price's strike once ran well past its small digits on both sides, and hid them at the squarest size.
  static void ExpectStrikesOnTheirDigits(const Ref<SceneObject>& window) {
    for (const auto& view : window->GetComponentsInChildren<OfferOldPriceView>()) {
      const Ref<SceneObject> strike = view->Owner()->FindDescendant("Strike");
      const Ref<SceneObject> price = view->Owner()->FindDescendant("oldPriceText");
      const auto digits = price ? CharactersOf(*price->GetComponent<Text>()) : std::nullopt;
      if (!digits) continue;
      EXPECT_GE(digits->Height(), 14) << price->Path() << " is too small to read";
      // The shared struck price; windows that draw their own strike give it no name.
      const auto line = strike ? ScreenSpace::VisibleRectOf(strike) : std::nullopt;
      if (!line) continue;
      const float slack = digits->Height() / 2;
      EXPECT_GE(line->min.x, digits->min.x - slack) << price->Path();
      EXPECT_LE(line->max.x, digits->max.x + slack) << price->Path();
    }
  }
  // Opens a window by the command given, pictures it and checks its labels in each size, then closes every window.
  void CheckWindow(const std::string& name, const std::string& open) {
    Play(open + "\nwait 1.5");
    InEachSize(name, [] { ExpectTopWindowsTextsApart(); });
    CloseEveryWindow();
  }
  // The lock of a step still to come once covered the reward at the top right of its card.
  static void ExpectNoLockOverAReward() {
    const auto window = G::uiRoot->TieredOfferWindow.IfLoaded();
    ASSERT_TRUE(window);
    int locks = 0;
    for (const auto& entry : window->Owner()->GetComponentsInChildren<TieredOfferEntry>()) {
      std::optional<Rect> lock;
      for (const auto& image : entry->Owner()->GetComponentsInChildren<Image>()) {
        if (image->Owner()->name != "lockedView" || !ScreenSpace::IsVisible(image->Owner())) continue;
        const auto rect = ScreenSpace::VisibleRectOf(image->Owner());
        if (rect && (!lock || rect->Width() < lock->Width())) lock = rect;
      }
      if (!lock) continue;
      ++locks;
      for (const auto& image : entry->Owner()->FindDescendant("rewardArea")->GetComponentsInChildren<Image>()) {
        const auto reward = ScreenSpace::VisibleRectOf(image->Owner());
        if (image->Owner()->name != "image" || !reward) continue;
        const bool meet = std::min(reward->max.x, lock->max.x) > std::max(reward->min.x, lock->min.x) &&
                          std::min(reward->max.y, lock->max.y) > std::max(reward->min.y, lock->min.y);
        EXPECT_FALSE(meet) << image->Owner()->Path() << " under its card's lock";
      }
    }
    EXPECT_GT(locks, 0) << "the ladder shows steps still to come";
  }
  // A return after a day opens what a session's start brings, one slot after another: each round closes what is open,
  // until a round finds nothing more.
  void CloseEveryWindow() {
    for (int round = 0; round < 10 && (round == 0 || G::popupHandler->HasAnyOpenPopups()); ++round) {
      const std::vector<Ref<UIPopup>> open = G::popupHandler->OpenPopups();
      for (const auto& popup : open) Detach(popup->Hide());
      G::popupHandler->ClearPopups();
      Play("wait 2");
    }
  }
  void SkipToBlackFriday() {
    for (int day = 0; day < 7 && !G::ThematicOfferManager->IsOfferActive("BlackFriday"); ++day) {
      Play("skip 86400\nwait 5");
      // The day's popups would keep the lobby from looking at the schedule again.
      CloseEveryWindow();
    }
    ASSERT_TRUE(G::ThematicOfferManager->IsOfferActive("BlackFriday"));
    CloseEveryWindow();
  }
  // A shop banner's countdown once lay over the picture that overhangs the banner's corner.
  static int ExpectCountdownsClearOfTheirCornerPictures(const Ref<SceneObject>& window) {
    int countdowns = 0;
    for (const auto& banner : window->GetComponentsInChildren<ShopBundleView>()) {
      const Ref<SceneObject> card = banner->Owner();
      const Ref<SceneObject> timer = card->FindDescendant("timerRoot");
      const auto chip =
          timer && !timer->Children().empty() ? ScreenSpace::VisibleRectOf(timer->Children().front()) : std::nullopt;
      const auto whole = ScreenSpace::VisibleRectOf(card);
      if (!chip || !whole) continue;
      ++countdowns;
      for (const auto& child : card->Children()) {
        const auto picture = child->GetComponent<Image>() ? ScreenSpace::VisibleRectOf(child) : std::nullopt;
        if (!picture || (picture->min == whole->min && picture->max == whole->max)) continue;
        const bool meet = std::min(picture->max.x, chip->max.x) > std::max(picture->min.x, chip->min.x) &&
                          std::min(picture->max.y, chip->max.y) > std::max(picture->min.y, chip->min.y);
        EXPECT_FALSE(meet) << timer->Path() << " over " << child->Path();
      }
    }
    return countdowns;
  }
  // Each column of a sale shows every good of its tier: the step-up sale once showed three of the five that a step
  // gives, and the upgrade deal four.
  static void ExpectEveryRewardShown(const Ref<SceneObject>& window, ScheduledOfferType type) {
    const auto sale = G::liveEventManager->GetScheduledOfferData(type);
    ASSERT_NE(sale, nullptr);
    for (size_t column = 0; column < sale->Tiers.size(); ++column) {
      const Ref<SceneObject> button = window->FindDescendant(fmt::format("BuyButton{}", column));
      if (!button) continue;
      const auto views = button->Parent()->Parent()->GetComponentsInChildren<CurrencyDisplayView>(true);
      if (views.empty()) continue;  // A column that sells the others together lists no goods of its own.
      const auto shown =
          std::ranges::count_if(views, [](const auto& view) { return view->Owner()->ActiveInHierarchy(); });
      EXPECT_EQ(static_cast<size_t>(shown), sale->Tiers[column].FirstItems().size()) << EnumName(type) << " " << column;
    }
  }
  // The short shop, then the whole one with the offers' banners and the managers' entries.
  void CheckShop(const std::string& name) {
    F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
    Play("until ShopWindow\nwait 2");
    InEachSize(name + "_short", [] { ExpectTopWindowsTextsApart(); });
    Play("tap seeMore\nwait 2");
    InEachSize(name + "_full", [] { ExpectTopWindowsTextsApart(); });
    // Along the strip a screen at a time, each view sharing a little with the one before, so that every entry is
    // seen whole once at the squarest size, where a screen holds the fewest.
    const auto scroll = G::uiRoot->ShopUi.IfLoaded()->Owner()->GetComponentInChildren<ScrollView>();
    ASSERT_TRUE(scroll);
    Screen::Resize(kSizes[1].width, kSizes[1].height);
    Play("wait 1");
    // The strip reaches as far as its entries do, past the ends of the screen.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const auto& entry : scroll->content->Children()) {
      if (!entry->ActiveInHierarchy()) continue;
      const Rect rect = ScreenSpace::RectOf(entry);
      left = std::min(left, rect.min.x);
      right = std::max(right, rect.max.x);
    }
    const float screen = ScreenSpace::RectOf(scroll->viewport).Width();
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    constexpr float kShared = 0.15f;  // of a screen, seen again in the next view
    const int views = CeilToInt((right - left - screen) / (screen * (1 - kShared)));
    EXPECT_GT(views, 1) << "the strip is longer than the screen";
    int countdowns = 0;
    for (int step = 1; step <= views; ++step) {
      scroll->StopMovement();
      scroll->SetHorizontalNormalizedPosition(static_cast<float>(step) / views);
      Play("wait 0.5");
      InEachSize(fmt::format("{}_full_{}", name, step), [&countdowns] {
        ExpectTopWindowsTextsApart();
        countdowns += ExpectCountdownsClearOfTheirCornerPictures(G::uiRoot->ShopUi.IfLoaded()->Owner());
      });
    }
    EXPECT_GT(countdowns, 0) << "the shop's offers show their countdowns";
    CloseEveryWindow();
  }

  // The all-pack popup, the lobby's manager offer and the shop, in the look that the template suffix names.
  void CheckManagersAndShop(const std::string& suffix) {
    const std::string look = suffix.empty() ? "" : "black_friday_";
    G::uiRoot->ShowPremiumManagerOfferAllPackPopup(1, false, -1, false);
    CheckWindow(look + "manager_all_pack", "until SpecialOffer_ManagerAllPack" + suffix + "/singleGemsButton");
    if (suffix.empty()) {
      CheckWindow("manager_bundle", "tap managerBundleBadge\nuntil SpecialOffer_ManagerComboPack/buyButton");
    } else {
      CheckWindow(look + "manager_pack",
                  "tap managerOfferBadgeBlackFriday\nuntil SpecialOffer_ManagerPack" + suffix + "/buyButton");
    }
    CheckShop(look + "shop");
  }

  EnglishLeftOver leftOver;
};

// The pack's button once ran over the foot of its card when its description took two lines, and the bundle's price
// row was wider than its card; its managers' level ranges read whole.
TEST_P(OfferWindowsLayoutTest, AManagerBundlesCardsHoldTheirPricesAndButtons) {
  StartIn(60);
  Play("tap managerBundleBadge\nuntil SpecialOffer_ManagerComboPack/buyButton\nwait 1");
  InEachSize("manager_bundle", [] {
    EXPECT_TRUE(Inside(RectOf("rootPack/buyButton"), RectOf("rootPack")));
    EXPECT_TRUE(Inside(RectOf("bundleSide/buyButton"), RectOf("bundleSide")));
    EXPECT_TRUE(Inside(RectOf("bundleSide/oldPriceText"), RectOf("bundleSide")));
    EXPECT_FALSE(Overlap("rootPack/description", "rootPack/buyButton"));
    ExpectLevelRangesWhole(OnScreen::Find("bundleSide"), "levels");
  });
}

// A sale's tag is a word in some languages ("Printemps !"): it stays inside its disc's coral round rather than over
// the old price or the disc's rim.
TEST_P(OfferWindowsLayoutTest, ASalesTagStaysOnItsDisc) {
  StartIn(60);
  Play("tap offerBadge_springsale\nuntil CloseButton\nwait 1");
  InEachSize("spring_sale", [] {
    EXPECT_FALSE(Overlap("discountText", "oldPriceText"));
    EXPECT_FALSE(Overlap("discountText", "priceGroup"));
    ExpectTagsOnTheirDiscs(G::popupHandler->OpenPopups().back()->Owner());
  });
}

// A step with two rewards once ran its first one into the amounts along the top of its card, and the lock of a step
// still to come stood over its first reward.
TEST_P(OfferWindowsLayoutTest, AChainStepsRewardsStandClearOfItsAmountsAndItsLock) {
  StartIn(60);
  Play("tap chainedOfferBadge\nuntil btnClose\nwait 1");
  InEachSize("chained_offer", [] {
    int locks = 0;
    for (int slot = 0; slot < 5; ++slot) {
      const std::string step = fmt::format("Slot{}/", slot);
      EXPECT_FALSE(Overlap(step + "display1", step + "floatingItem1")) << slot;
      EXPECT_FALSE(Overlap(step + "display2", step + "btnBuy")) << slot;
      for (const char* lock : {"LockIAP/Lock", "LockFree/Lock"}) {
        if (!ScreenSpace::IsVisible(OnScreen::Find(step + lock))) continue;
        ++locks;
        for (const char* part : {"display1", "display2", "floatingItem1", "floatingItem2"})
          EXPECT_FALSE(Overlap(step + lock, step + part)) << step << lock << " over " << part;
      }
    }
    EXPECT_GT(locks, 0) << "the chain shows steps still to come";
  });
}

// The no-ads window once kept room for an old price that it did not show, so its button stood off the middle.
TEST_P(OfferWindowsLayoutTest, TheNoAdsButtonStandsInTheMiddleWithoutAnOldPrice) {
  StartIn(14);
  G::userData->AdData.InterstitialUnlocked = true;
  G::userData->AdData.InterstitialAdsTotal = 1;
  G::popupHandler->ClearPopups();
  Play("wait 2");
  const auto view = G::interstitialAdHandler->GetAdsOfferViewData(false);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->Discount, 0) << "the default offer has no old price";
  Await(G::uiRoot->OpenAdsOfferPopup(*view));
  Play("until AdsOfferWindow/noAdsBuyButton\nwait 1");
  InEachSize("no_ads_offer", [] {
    const Rect window = RectOf("AdsOfferWindow/Frame");
    const Rect button = RectOf("AdsOfferWindow/noAdsBuyButton");
    EXPECT_NEAR(button.Center().x, window.Center().x, window.Width() * 0.01f);
  });
}

// At the weekend the premium managers wear the "BlackFriday" look; a pack without a discount shows no "-0%", and the
// event badge beside the Play button stays clear of it.
TEST_P(OfferWindowsLayoutTest, TheBlackFridayLookShowsInTheLobbyAndItsWindow) {
  StartIn(80);
  ASSERT_NO_FATAL_FAILURE(SkipToBlackFriday());
  Play("until managerOfferBadgeBlackFriday");
  InEachSize("black_friday_lobby", [] {
    EXPECT_TRUE(SeesWhole("managerOfferBadgeBlackFriday"));
    EXPECT_FALSE(Sees("managerOfferBadgeBlackFriday/discountText"));
    EXPECT_FALSE(Overlap("endlessLevelHUD", "playButton"));
    // A Japanese countdown ("19時間 59分") once ran out of its sale's badge onto the next one.
    const Rect manager = RectOf("managerOfferBadgeBlackFriday");
    for (const auto& sale : G::lobbyUI->scheduledOfferBadges) {
      if (!sale->Owner()->ActiveInHierarchy()) continue;
      const auto rect = OnScreen::RectOf(sale->Owner());
      ASSERT_TRUE(rect);
      EXPECT_TRUE(rect->max.x <= manager.min.x || rect->min.x >= manager.max.x || rect->max.y <= manager.min.y ||
                  rect->min.y >= manager.max.y)
          << EnumName(sale->type);
    }
  });
  Play("tap managerOfferBadge\nuntil SpecialOffer_ManagerPack_BlackFriday/buyButton\nwait 1");
  InEachSize("black_friday_pack", [] {
    EXPECT_TRUE(Inside(RectOf("packSide/buyButton"), RectOf("packSide")));
    EXPECT_TRUE(SeesWhole("SpecialOffer_ManagerPack_BlackFriday/timerCaption"));
  });
}

// The first starter offer, which waits for the first interstitial; its fractional discount reads as a whole one.
TEST_P(OfferWindowsLayoutTest, TheWellnessGiftKeepsItsTextsApartAndItsDiscountWhole) {
  StartIn(25);
  G::userData->AdData.InterstitialUnlocked = true;
  G::userData->AdData.InterstitialAdsTotal = 1;
  G::lobbyUI->SetupBadges();
  Play("until offerBadge_wellness\nwait 1");
  InEachSize("wellness_lobby", [] { EXPECT_TRUE(SeesWhole("offerBadge_wellness")); });
  SpecialOfferData wellness;
  ASSERT_TRUE(G::specialOfferService->GetActiveOfferById(kWellnessOffer, wellness));
  EXPECT_EQ(wellness.Tiers.at(0).Discount, 67) << "written 66.6";
  Play("tap offerBadge_wellness\nuntil SpecialOfferWindow/button\nwait 1.5");
  // Its "Best deal" tag once ran onto the white rim of its disc ("Meilleure"), and a one-word tag broke inside the
  // word.
  InEachSize("wellness_offer", [] {
    ExpectTopWindowsTextsApart();
    const Ref<Text> tag = OnScreen::Find("SpecialOfferWindow/discountText")->GetComponent<Text>();
    ASSERT_TRUE(tag);
    const auto characters = CharactersOf(*tag);
    ASSERT_TRUE(characters);
    // Inside the coral round, off the white rim round it, which the letters' white outline would melt into.
    const Rect disc = RectOf("SpecialOfferWindow/Discount");
    const float rim = disc.Width() / 2 * 0.88f;
    for (const Vec2& corner : {characters->min, characters->max, Vec2(characters->min.x, characters->max.y),
                               Vec2(characters->max.x, characters->min.y)}) {
      EXPECT_LT(glm::distance(corner, disc.Center()), rim) << tag->GetText();
    }
    if (tag->GetText().find(' ') == std::string::npos && tag->GetText().find("<br>") == std::string::npos) {
      EXPECT_LT(tag->TextBounds().Height(), 1.5f * tag->DrawnFontSize()) << tag->GetText() << " takes one line";
    }
  });
  CloseEveryWindow();
}

// The new starter offer and the ladder of tiers, as their badges open them.
TEST_P(OfferWindowsLayoutTest, TheNewStarterAndLadderWindowsKeepTheirTextsApart) {
  StartIn(60);
  InEachSize("starter_lobby", [] {});
  CheckWindow("new_starter_offer", "tap offerBadge_newstarter\nuntil NewStarterOfferPopup");
  Play("tap offerBadge_tiered_spaday\nuntil TieredOfferWindow\nwait 1.5");
  InEachSize("tiered_offer", [] {
    ExpectTopWindowsTextsApart();
    ExpectNoLockOverAReward();
  });
  // Its first step bought in the store, the step's card says so on one line: the Japanese once left "み！" alone.
  Play("tap \"$0.99\"\nuntil StoreSheet/buyButton\ntap StoreSheet/buyButton\nuntil-gone StoreSheet\nwait 8");
  InEachSize("tiered_offer_bought", [] {
    ExpectTopWindowsTextsApart();
    ExpectOnOneLine(G::uiRoot->TieredOfferWindow.IfLoaded()->Owner(),
                    Zoq::Copy()->GetCopy("Popup_TieredOffer_Claimed"));
  });
  CloseEveryWindow();
}

// The thanks for a purchase of five rewards once ran its first and last reward past the window's sides.
TEST_P(OfferWindowsLayoutTest, TheThanksForTheStarterOfferHoldsItsFiveRewards) {
  StartIn(60);
  Play(R"(tap offerBadge_newstarter
          until NewStarterOfferPopup/btnBuy
          wait 1
          tap NewStarterOfferPopup/btnBuy
          until StoreSheet/buyButton
          tap StoreSheet/buyButton
          until PurchaseSuccess/closeButton
          wait 1.5)");
  InEachSize("purchase_thanks", [] {
    ExpectTopWindowsTextsApart();
    EXPECT_TRUE(Inside(RectOf("PurchaseSuccess/rewardContainer"), RectOf("PurchaseSuccess/Frame")));
  });
  CloseEveryWindow();
}

// The piggy bank's window from its badge once twelve wins have filled it, and its info.
TEST_P(OfferWindowsLayoutTest, ThePiggyBanksWindowsKeepTheirTextsApart) {
  StartIn(31);
  for (int win = 0; win < 12; ++win) G::piggyService->AddVictory();
  G::lobbyUI->SetupBadges();
  Play("wait 2\ntap piggyBadgeButton\nuntil PiggyWindow\nwait 1.5");
  // Its two tips are the same English words in every language.
  const PiggyWindow::ViewData pot = G::piggyUiHelper->MainPiggyWindowData(false).value();
  const auto tip = [](const char* name) {
    const Ref<SceneObject> field = OnScreen::Find(std::string("PiggyWindow/") + name);
    return field ? field->GetComponent<Text>()->GetText() : std::string();
  };
  EXPECT_EQ(tip("minGemTip"), fmt::format("Collect at least {} Gems to buy the Piggy Bank!", pot.MinGems));
  EXPECT_EQ(tip("maxGemsProgressTipTextField"), fmt::format("Max: {} Gems", pot.MaxGems));
  // The least amount's tag under the bar once touched the line below it ("Max : 400 gemmes").
  InEachSize("piggy_bank_bar", [] {
    const Ref<SceneObject> divider = OnScreen::Find("PiggyWindow/minGemDividerContainer");
    const Ref<SceneObject> below = OnScreen::Find("PiggyWindow/maxGemsProgressTipTextField");
    ASSERT_TRUE(divider && below);
    const Ref<Text> amount = divider->GetComponentInChildren<Text>();
    ASSERT_TRUE(amount);
    const auto tag = OnScreen::RectOf(amount->Owner()->Parent());
    const auto line = CharactersOf(*below->GetComponent<Text>());
    ASSERT_TRUE(tag && line);
    const float gap = std::max(line->min.y - tag->max.y, tag->min.y - line->max.y);
    EXPECT_GE(gap, 0.15f * line->Height()) << "the least amount's tag touches the line below the bar";
  });
  CloseEveryWindow();
  CheckWindow("piggy_bank", "tap piggyBadgeButton\nuntil PiggyWindow");
  G::uiRoot->ShowPiggyBankInfoPopup();
  CheckWindow("piggy_bank_info", "wait 1");
}

// Every premium-manager window and the shop, in the plain look and in the look of a running "BlackFriday".
TEST_P(OfferWindowsLayoutTest, TheManagersWindowsAndTheShopKeepTheirTextsApart) {
  StartIn(60);
  CheckManagersAndShop("");
}

TEST_P(OfferWindowsLayoutTest, TheManagersWindowsAndTheShopKeepTheirTextsApartInTheBlackFridayLook) {
  StartIn(80);
  SkipToBlackFriday();
  CheckManagersAndShop("_BlackFriday");
}

// What a purchase opens: the claim of a bought sale step, and the welcome of a manager hired for gems. The claim's
// coin and gem counters once stood in its header, against a title as long as "Buy One or All!".
TEST_P(OfferWindowsLayoutTest, TheClaimOfASaleAndTheWelcomeOfAManagerKeepTheirTextsApart) {
  StartIn(80);
  Await(G::liveEventManager->DebugStartOffer(ScheduledOfferType::ProgressiveSale, kSecondsPerDay, "theme1", 0));
  G::uiRoot->ShowScheduledOfferProgressiveSalePopup();
  Play("until ScheduledOfferProgressiveSalePopup/BuyButton0\nwait 2");
  Play("tap BuyButton0\nuntil StoreSheet\ntap buyButton\nuntil ScheduledOfferPurchase/btnClaim\nwait 1");
  InEachSize("sale_claim", [] { ExpectTopWindowsTextsApart(); });
  Play("tap btnClaim\nuntil-gone ScheduledOfferPurchase");
  CloseEveryWindow();

  Await(G::liveEventManager->DebugStartOffer(ScheduledOfferType::BuyAll, kSecondsPerDay, "theme1", 0));
  G::uiRoot->ShowScheduledOfferBuyAllPopup();
  Play("until ScheduledOfferBuyAllPopup/BuyButton2\nwait 2");
  Play("tap BuyButton2\nuntil StoreSheet\ntap buyButton\nuntil ScheduledOfferPurchase/btnClaim\nwait 1");
  InEachSize("sale_claim_buy_all", [] {
    ExpectTopWindowsTextsApart();
    EXPECT_FALSE(Overlap("ScheduledOfferPurchase/Counters", "ScheduledOfferPurchase/Header"));
  });
  Play("tap btnClaim\nuntil-gone ScheduledOfferPurchase");
  CloseEveryWindow();

  G::userData->Currencies.Gems = 300;
  G::uiRoot->ShowPremiumManagerOfferAllPackPopup(1, false, -1, false);
  Play("until SpecialOffer_ManagerAllPack/singleGemsButton\nwait 1\ntap singleGemsButton");
  CheckWindow("manager_obtained", "until ManagerObtainedPopup/singleName");
}

// Out of customers, the offer of extra ones stands beside the near-miss window rather than on its frame.
TEST_P(OfferWindowsLayoutTest, TheExtraCustomersBadgeStandsBesideTheNearMissWindow) {
  StartIn(40);
  Play(R"(tap playButton
          until Classic/playButton
          tap Classic/playButton
          until LevelIntro
          tap LevelIntro
          until-gone LevelIntro
          wait 100
          until NearMiss
          tap buyTokens
          until-gone NearMiss
          wait 100
          until NearMiss
          wait 1)");
  InEachSize("more_customers_badge", [] {
    EXPECT_FALSE(Overlap("moreCustomersBadge", "NearMiss/Frame"));
    EXPECT_FALSE(Overlap("NearMiss/timeLeftText", "NearMiss/Frame"));
  });
  const std::string outOfCustomers = OnScreen::TextsOf(OnScreen::Find("NearMiss")).at(0);
  // The badge's discount is shown again in the offer, against the price that it takes off; and the offer's title
  // is no echo of the near-miss window's, as French once made it, where "Plus de clients !" says both.
  Play("tap moreCustomersBadge\nuntil MoreCustomersSpecialOffer/buyButton\nwait 1.5");
  InEachSize("more_customers_offer", [&outOfCustomers] {
    ExpectTopWindowsTextsApart();
    EXPECT_TRUE(SeesWhole("MoreCustomersSpecialOffer/oldPriceText"));
    EXPECT_EQ(OnScreen::TextsOf(OnScreen::Find("MoreCustomersSpecialOffer/oldPriceText")),
              std::vector<std::string>{"$3.99"});
    EXPECT_EQ(OnScreen::TextsOf(OnScreen::Find("MoreCustomersSpecialOffer/discountText")),
              std::vector<std::string>{"-50%"});
    EXPECT_NE(OnScreen::TextsOf(OnScreen::Find("MoreCustomersSpecialOffer")).at(0), outOfCustomers);
  });
  CloseEveryWindow();
}

// Each of the week's sales, as its badge opens it on its days: its texts apart and its buttons whole.
TEST_P(OfferWindowsLayoutTest, EachWeeklySaleWindowKeepsItsTextsApart) {
  StartIn(80);
  std::set<ScheduledOfferType> seen;
  for (int day = 0; day < 8 && seen.size() < 7; ++day) {
    if (day > 0) Play("skip 86400\nwait 5");
    G::popupHandler->ClearPopups();
    Play("wait 2");
    for (const auto& badge : G::lobbyUI->scheduledOfferBadges) {
      const ScheduledOfferType type = badge->type;
      if (seen.contains(type) || !G::liveEventManager->IsOfferAvailable(type)) continue;
      seen.insert(type);
      badge->OnClick();
      Play("until btnClose\nwait 2");
      const std::string name = "sale_" + ToLower(EnumName(type));
      InEachSize(name, [type] {
        EXPECT_TRUE(SeesWhole("btnClose"));
        // The free gift's frame holds its buy button: a frame of a fixed height once left the button over its edge.
        if (type == ScheduledOfferType::BuyOneGetTwo) {
          EXPECT_TRUE(Inside(RectOf("ScheduledOfferBuyOneGetTwoPopup/BuyButton0"),
                             RectOf("ScheduledOfferBuyOneGetTwoPopup/Container")));
        }
        const auto& open = G::popupHandler->OpenPopups();
        ASSERT_FALSE(open.empty());
        EXPECT_THAT(OverlappingTexts(open.back()->Owner()), testing::IsEmpty());
        ExpectTagsOnTheirDiscs(open.back()->Owner());
        ExpectEveryRewardShown(open.back()->Owner(), type);
      });
      Play("tap btnClose\nwait 2");
      G::popupHandler->ClearPopups();
      Play("wait 1");
    }
  }
  EXPECT_EQ(seen.size(), 7u);
}

// Short of gems for an upgrade, before any starter offer or piggy bank is on sale, the player is offered one gem pack
// before the shop, and the store's sheet sells it.
TEST_P(OfferWindowsLayoutTest, TheGemPackOfferedWhenShortOfGemsKeepsItsTextsApart) {
  StartIn(15);
  G::userData->Currencies.Gems = 0;
  F::OpenExchange(150, {}, TrackingShopOpenSource::others, OpenShopReason::Upgrade, OpenedFrom::Building, false, 1);
  Play("until CurrencyExchange/_confirmButton\nwait 1\ntap _confirmButton\nuntil GemsPackSinglePopup/btnBuy\nwait 1.5");
  InEachSize("out_of_gems_pack", [] {
    ExpectTopWindowsTextsApart();
    for (const char* part : {"GemsPackSinglePopup/Window", "btnBuy", "btnClose", "txtGemsAmount"})
      EXPECT_TRUE(SeesWhole(part)) << part;
  });
  Play("tap btnBuy\nuntil StoreSheet/buyButton\nwait 1");
  InEachSize("out_of_gems_store_sheet", [] { EXPECT_TRUE(SeesWhole("StoreSheet/buyButton")); });
  Play("tap StoreSheet/cancelButton\nuntil-gone StoreSheet\nwait 2");
  CloseEveryWindow();
}

// While the event spa runs: its offer's window from the lobby's badge, and in the event's own spa the shop, which
// sells the event's managers, with the store's sheet of the event's manager pack.
TEST_P(OfferWindowsLayoutTest, TheEventSpasOffersKeepTheirTextsApart) {
  StartIn(85);
  G::timeLimitedSpaManager->DEBUGStartTLS("General1", 7 * kSecondsPerDay);
  Play("wait 3");
  TimeLimitedSpaData& event = TimeLimitedSpaManager::Data();
  event.currentLevel = G::gameConfig->timeLimitedSpaConfig.offerUnlockLevel;
  G::timeLimitedSpaManager->CheckTlsOffer();
  ASSERT_TRUE(G::timeLimitedSpaManager->IsTlsOfferActive());
  CloseEveryWindow();
  CheckWindow("tls_offer", "tap tlsOfferBadge\nuntil SpecialOffer_TLS_1/closeButton");

  event.hasShownTeaserHUDAnimation = event.hasShownFTUEIntro = event.hasShownFTUEDailyIncome = true;
  G::lobbyUI->timeLimitedSpaBadge->Setup();
  Play("wait 1\ntap timeLimitedSpaBadgeButton\nuntil tlsSagaMapWindow/Level1\nwait 4");
  CloseEveryWindow();
  CheckShop("tls_event_shop");
  F::OpenShop(ShopTab::Coins, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 2\ntap seeMore\nwait 2");
  const auto pack = G::uiRoot->ShopUi.IfLoaded()->Owner()->GetComponentInChildren<OfferManagerPackItem>();
  ASSERT_TRUE(pack && pack->Owner()->ActiveInHierarchy()) << "the event's manager is on sale";
  const auto scroll = G::uiRoot->ShopUi.IfLoaded()->Owner()->GetComponentInChildren<ScrollView>();
  scroll->StopMovement();
  scroll->ScrollTo(pack->Owner());
  Play("wait 1");
  InEachSize("tls_event_shop_managers", [] { ExpectTopWindowsTextsApart(); });
  Play(fmt::format("tap {}/buyButton\nuntil StoreSheet/buyButton\nwait 1", pack->Owner()->name));
  InEachSize("tls_manager_store_sheet", [] { EXPECT_TRUE(SeesWhole("StoreSheet/buyButton")); });
  Play("tap StoreSheet/cancelButton\nuntil-gone StoreSheet\nwait 2");
  CloseEveryWindow();
}

// Once the wellness gift is bought, the luxury offer takes its badge and its window.
TEST_P(OfferWindowsLayoutTest, TheLuxuryOfferAfterTheWellnessGiftKeepsItsTextsApart) {
  StartIn(25);
  G::userData->AdData.InterstitialUnlocked = true;
  G::userData->AdData.InterstitialAdsTotal = 1;
  G::lobbyUI->SetupBadges();
  Play(R"(until offerBadge_wellness
          wait 1
          tap offerBadge_wellness
          until SpecialOfferWindow/button
          wait 1
          tap SpecialOfferWindow/button
          until StoreSheet/buyButton
          tap StoreSheet/buyButton
          until PurchaseSuccess/closeButton
          wait 1
          tap PurchaseSuccess/closeButton
          wait 2)");
  G::lobbyUI->SetupBadges();
  Play("until offerBadge_luxury\nwait 1");
  InEachSize("luxury_lobby", [] { EXPECT_TRUE(SeesWhole("offerBadge_luxury")); });
  CheckWindow("luxury_offer", "tap offerBadge_luxury\nuntil SpecialOfferWindow/button");
}

// The pack of one manager in the plain look, which the lobby's manager badge opens outside the "BlackFriday" days.
TEST_P(OfferWindowsLayoutTest, ThePlainManagerPackKeepsItsTextsApart) {
  StartIn(60);
  const std::optional<OfferViewData> pack = ManagerPackOnSale();
  ASSERT_TRUE(pack);
  G::uiRoot->ShowPremiumManagerOfferPackPopup(*pack, false);
  Play("until SpecialOffer_ManagerPack/buyButton\nwait 1");
  InEachSize("manager_pack", [] {
    ExpectTopWindowsTextsApart();
    EXPECT_TRUE(Inside(RectOf("packSide/buyButton"), RectOf("packSide")));
  });
  CloseEveryWindow();
}

// The bundle of managers in the "BlackFriday" look from its badge, and the welcome that names the three it hired.
TEST_P(OfferWindowsLayoutTest, TheBlackFridayBundleAndItsWelcomeKeepTheirTextsApart) {
  StartIn(66);
  SkipToBlackFriday();
  Play("until managerBundleBadgeBlackFriday\nwait 1");
  InEachSize("black_friday_bundle_lobby", [] { EXPECT_TRUE(SeesWhole("managerBundleBadgeBlackFriday")); });
  Play("tap managerBundleBadgeBlackFriday\nuntil SpecialOffer_ManagerComboPack_BlackFriday/bundleSide\nwait 1.5");
  InEachSize("black_friday_manager_bundle", [] {
    ExpectTopWindowsTextsApart();
    EXPECT_TRUE(Inside(RectOf("bundleSide/buyButton"), RectOf("bundleSide")));
  });
  Play(R"(tap bundleSide/buyButton
          until StoreSheet/buyButton
          tap StoreSheet/buyButton
          until PurchaseSuccess/closeButton
          wait 1)");
  // The row of rewards shrinks into the window: the levels under each manager once shrank past reading.
  InEachSize("manager_bundle_thanks", [] {
    ExpectTopWindowsTextsApart();
    for (const auto& text : OnScreen::Find("PurchaseSuccess/rewardContainer")->GetComponentsInChildren<Text>()) {
      const auto characters = CharactersOf(*text);
      if (characters && !text->GetText().empty())
        EXPECT_GE(characters->Height(), 12) << text->GetText() << " is too small to read";
    }
  });
  Play("tap PurchaseSuccess/closeButton\nuntil ManagerObtainedPopup/comboNames\nwait 1.5");
  InEachSize("manager_obtained_bundle", [] { ExpectTopWindowsTextsApart(); });
  CloseEveryWindow();
  // The bundle's badge is gone from the lobby.
  Play("wait 2");
  InEachSize("black_friday_lobby_after_bundle", [] { EXPECT_FALSE(Sees("managerBundleBadgeBlackFriday")); });
}

// Two windows that no part of the game opens, as the bench opens them: the single manager's offer for money or gems,
// and the piggy bank's unlock notice.
TEST_P(OfferWindowsLayoutTest, TheWindowsNoFlowOpensKeepTheirTextsApart) {
  StartIn(60);
  SpecialOfferData offer;
  ASSERT_TRUE(G::specialOfferService->GetNextManagerToOffer(false, offer));
  ASSERT_TRUE(G::uiRoot->ShowPremiumManagerOfferPopup(offer, false));
  CheckWindow("manager_single", "until SpecialOffer_ManagerNonPack");
  Detach(G::uiRoot->PiggyUnlockedPopup.GetWindow()->Show());
  CheckWindow("piggy_unlocked", "until PiggyUnlockedPopup");
}

// The chain's alert on a locked step, the claim of its paid step and its end once every step is taken.
TEST_P(OfferWindowsLayoutTest, TheChainsAlertClaimAndEndKeepTheirTextsApart) {
  StartIn(60);
  Play("tap chainedOfferBadge\nuntil ChainedOfferPopup/Slot0\nwait 1\ntap Slot2/btnBuy\nwait 0.5");
  InEachSize("chained_offer_alert", [] { EXPECT_TRUE(SeesWhole("ChainedOfferPopup/rtAlert")); });
  Play("wait 3");
  for (int step = 0; step < 80 && !Sees("ChainedOfferPopup/rootEnding"); ++step) {
    Play("tap Slot0/btnBuy\nwait 1");
    if (!Sees("StoreSheet/buyButton")) {
      Play("wait 2");
      continue;
    }
    Play("tap StoreSheet/buyButton\nuntil ChainedOfferPurchase/btnClaim\nwait 1");
    if (step < 3) InEachSize("chained_offer_claim", [] { ExpectTopWindowsTextsApart(); });
    Play("tap btnClaim\nuntil-gone ChainedOfferPurchase\nwait 2");
  }
  ASSERT_TRUE(Sees("ChainedOfferPopup/rootEnding"));
  InEachSize("chained_offer_all_claimed", [] { ExpectTopWindowsTextsApart(); });
  CloseEveryWindow();
}

INSTANTIATE_TEST_SUITE_P(Languages, OfferWindowsLayoutTest,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
