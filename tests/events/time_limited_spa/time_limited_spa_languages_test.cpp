// The event spa's windows in English, French and Japanese at the widest, the shortest and the squarest screen: the map,
// the pre-level window, the daily income, the how-it-works page, the offer, the announcement and the end's rewards,
// each with its buttons whole inside its frame. With SPA_TEST_PICTURES naming a folder each is pictured there.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

#include "app/g.h"
#include "app/signals/f.h"
#include "data/config/game_config.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_intro_popup.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "events/time_limited_spa/time_limited_spa_test.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/upgrades/upgrade_progress_view.h"
#include "meta/upgrades/upgrade_window.h"
#include "ui/hub/ui_root.h"
#include "ui/widgets/simple_currency_item.h"

namespace {

// The contrast of two colours as a reader sees them, from 1 (the same) to 21 (black on white).
float Contrast(const Color& one, const Color& other) {
  const auto luminance = [](const Color& colour) {
    const auto linear = [](float channel) {
      return channel <= 0.03928f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(colour.r) + 0.7152f * linear(colour.g) + 0.0722f * linear(colour.b);
  };
  // The list's form, which returns values: the pair form would hand back references to the two temporaries.
  const auto [dark, light] = std::minmax({luminance(one), luminance(other)});
  return (light + 0.05f) / (dark + 0.05f);
}

bool Inside(std::string_view inner, std::string_view outer) {
  const auto a = OnScreen::RectOf(OnScreen::Find(inner)), b = OnScreen::RectOf(OnScreen::Find(outer));
  if (!a || !b) return false;
  return a->min.x >= b->min.x && a->min.y >= b->min.y && a->max.x <= b->max.x && a->max.y <= b->max.y;
}

class TlsLanguages : public TimeLimitedSpaTest, public testing::WithParamInterface<LangSupport> {
 protected:
  void TearDown() override {
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
  // Pictures what is open in each size, and checks that each of the parts stands whole on the screen.
  void InEachSize(const std::string& name, const std::vector<std::string>& parts) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 1");
      Picture(fmt::format("{}_{}_{}x{}", name, ToLower(EnumName(GetParam())), width, height));
      for (const std::string& part : parts) EXPECT_TRUE(SeesWhole(part)) << part << " at " << width << "x" << height;
    }
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
    Play("wait 1");
  }
};

TEST_P(TlsLanguages, EachWindowOfTheEventStandsWholeInItsFrame) {
  StartAt(kUnlockedLevel);
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  Saved().currentLevel = Saved().maxReachedLevel = 11;
  Saved().chestClaimedId = 2;
  EnterEvent();
  InEachSize("tls_map", {"tlsDailyIncome/button"});

  Play("tap tlsSagaMapWindow/Level11\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  // The title is the same English words in every language, with the level counted from 1.
  EXPECT_EQ(OnScreen::TextsOf(OnScreen::Find("TimeLimitedSpaPreLevelPopup/txtTitle")),
            std::vector<std::string>{"Level 11"});
  // Each of its words is drawn tall enough to read on the least windows, and the upgrade button's word as tall as its
  // neighbour's: narrower, the button shrank the Japanese "アップグレード" to some 10 pixels to fit.
  const auto pixelsOf = [](std::string_view name) {
    const Ref<Text> label = OnScreen::Find(name)->GetComponentInChildren<Text>();
    return label->DrawnFontSize() * ScreenSpace::RectOf(label->Owner()).Height() / label->Owner()->Size().y;
  };
  for (const auto& [width, height] : {std::pair{Screen::kDefaultWidth, Screen::kDefaultHeight}, std::pair{1024, 562}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    EXPECT_THAT(TextsTooSmall(OnScreen::Find("TimeLimitedSpaPreLevelPopup")), testing::IsEmpty())
        << width << "x" << height;
    EXPECT_GE(pixelsOf("TimeLimitedSpaPreLevelPopup/btnUpgrade/Label") + 0.05f,
              pixelsOf("TimeLimitedSpaPreLevelPopup/txtRVFreeExtraAmount"))
        << width << "x" << height;
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 1");
  InEachSize("tls_pre_level", {"TimeLimitedSpaPreLevelPopup/btnPlay", "TimeLimitedSpaPreLevelPopup/btnRVFreeExtra",
                               "TimeLimitedSpaPreLevelPopup/btnManagerPurchase"});
  EXPECT_TRUE(Inside("TimeLimitedSpaPreLevelPopup/txtManagerDesc", "TimeLimitedSpaPreLevelPopup/rootManager"));
  // The title's tab keeps a margin from the screen's edge on the shortest screen, where it stood at the top edge.
  Screen::Resize(2436, 1125);
  Play("wait 1");
  const auto tab = OnScreen::RectOf(OnScreen::Find("TimeLimitedSpaPreLevelPopup/TitleTab"));
  ASSERT_TRUE(tab);
  EXPECT_GE(std::min(tab->min.y, Screen::Height() - tab->max.y), 24);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 1");
  // The upgrade cards write their values light on the event's dark pill, where the saga's dark ones could not be read.
  Play("tap TimeLimitedSpaPreLevelPopup/btnUpgrade\nuntil UpgradeWindow/BackButton\nwait 2");
  InEachSize("tls_upgrade", {"UpgradeWindow/BackButton"});
  int values = 0;
  for (const auto& view : G::uiRoot->UpgradeUi.IfOpen()->Owner()->GetComponentsInChildren<UpgradeProgressView>()) {
    const auto pill = view->Owner()->FindDescendant("durationBar")->GetComponent<Image>();
    for (const char* value : {"durationBeforeText", "durationAfterText", "durationMaxText"}) {
      const auto text = view->Owner()->FindDescendant(value)->GetComponent<Text>();
      EXPECT_GE(Contrast(text->color, pill->color), 4.5f) << value << " \"" << text->PlainText() << "\"";
      ++values;
    }
  }
  EXPECT_GT(values, 0) << "no card shows a duration";
  // The coins in the top bar are those its prices are in, the event's own, where the saga's gold coin once stood.
  const Ref<SceneObject> window = G::uiRoot->UpgradeUi.IfOpen()->Owner();
  const auto coinOf = [](const Ref<SceneObject>& part) {
    std::set<std::string> sprites;
    for (const auto& image : part->GetComponentsInChildren<Image>())
      if (image->sprite && image->Owner()->ActiveInHierarchy()) sprites.insert(image->sprite->name);
    return sprites;
  };
  std::set<std::string> priceCoins;
  for (const auto& item : window->GetComponentsInChildren<SimpleCurrencyItem>())
    if (item->Owner()->ActiveInHierarchy() && item->Owner()->name == "costItems")
      priceCoins.merge(coinOf(item->Owner()));
  ASSERT_EQ(priceCoins.size(), 1u) << fmt::format("{}", fmt::join(priceCoins, ", "));
  EXPECT_THAT(coinOf(window->FindDescendant("coinImage")), testing::Contains(*priceCoins.begin()));
  Play("tap UpgradeWindow/BackButton\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1");
  Play("tap TimeLimitedSpaPreLevelPopup/btnInfo\nuntil TimeLimitedSpaInfoPopup\nwait 1");
  InEachSize("tls_info", {"TimeLimitedSpaInfoPopup/textStep1", "TimeLimitedSpaInfoPopup/textStep3"});
  Play("tap TimeLimitedSpaInfoPopup/textTapToContinue\nuntil-gone TimeLimitedSpaInfoPopup\nwait 1");
  Play("tap TimeLimitedSpaPreLevelPopup/btnClose\nuntil-gone TimeLimitedSpaPreLevelPopup\nwait 1");

  Play("tap tlsDailyIncome/button\nuntil TimeLimitedSpaDailyIncomePopup/btnClaim\nwait 1");
  InEachSize("tls_daily_income", {"TimeLimitedSpaDailyIncomePopup/btnClaim", "TimeLimitedSpaDailyIncomePopup/btnRV",
                                  "TimeLimitedSpaDailyIncomePopup/btnHireManager"});
  EXPECT_TRUE(Inside("TimeLimitedSpaDailyIncomePopup/txtManagerDesc", "TimeLimitedSpaDailyIncomePopup/rootManager"));
  // Its hire button offers the event's premium manager.
  Play("tap TimeLimitedSpaDailyIncomePopup/btnHireManager\nuntil SpecialOffer_ManagerAllPack/closeButton\nwait 2");
  InEachSize("tls_manager_pack", {"SpecialOffer_ManagerAllPack/closeButton"});
  Play("tap SpecialOffer_ManagerAllPack/closeButton\nuntil-gone SpecialOffer_ManagerAllPack\nwait 1");
  Play("tap TimeLimitedSpaDailyIncomePopup/btnClose\nuntil-gone TimeLimitedSpaDailyIncomePopup\nwait 1");

  G::timeLimitedSpaManager->CheckTlsOffer();
  ASSERT_TRUE(G::uiRoot->ShowSpecialOfferTimeLimitedSpa());
  Play("until SpecialOffer_TLS_1/closeButton\nwait 2");
  InEachSize("tls_offer", {"SpecialOffer_TLS_1/leftPurchaseButton", "SpecialOffer_TLS_1/rightPurchaseButton"});
  Play("tap SpecialOffer_TLS_1/closeButton\nuntil-gone SpecialOffer_TLS_1\nwait 1");

  G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Unlocked);
  Play("until TimeLimitedSpaIntroPopup/btnConfirm\nwait 2");
  InEachSize("tls_intro", {"TimeLimitedSpaIntroPopup/btnConfirm", "TimeLimitedSpaIntroPopup/txtDesc"});
  Play("tap TimeLimitedSpaIntroPopup/btnClose\nuntil-gone TimeLimitedSpaIntroPopup\nwait 1");

  G::userData->Currencies.CoinsTLS = 10001;
  G::uiRoot->OpenTLSIntroPopup(TimeLimitedSpaIntroState::Ended);
  Play("until TimeLimitedSpaIntroPopup/btnConfirm\nwait 2");
  InEachSize("tls_end", {"TimeLimitedSpaIntroPopup/btnConfirm", "TimeLimitedSpaIntroPopup/txtDesc"});
  // The end's card is filled from its timer's pill to its button, over at least seven tenths of its height, where it
  // once left its lower part bare; the manager's picture keeps clear of the words and of the button.
  for (const auto& [width, height] : {std::pair{Screen::kDefaultWidth, Screen::kDefaultHeight}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 1");
    const auto card = OnScreen::RectOf(OnScreen::Find("TimeLimitedSpaIntroPopup/Card"));
    const auto pill = OnScreen::RectOf(OnScreen::Find("TimeLimitedSpaIntroPopup/imgTimerBg"));
    const auto button = OnScreen::RectOf(OnScreen::Find("TimeLimitedSpaIntroPopup/btnConfirm"));
    ASSERT_TRUE(card && pill && button);
    const float filled = std::max(pill->max.y, button->max.y) - std::min(pill->min.y, button->min.y);
    EXPECT_GE(filled, 0.7f * card->Height()) << width << "x" << height;
    ASSERT_TRUE(Sees("TimeLimitedSpaIntroPopup/imgManager"));
    EXPECT_FALSE(Overlap("TimeLimitedSpaIntroPopup/imgManager", "TimeLimitedSpaIntroPopup/txtDesc"));
    EXPECT_FALSE(Overlap("TimeLimitedSpaIntroPopup/imgManager", "TimeLimitedSpaIntroPopup/btnConfirm"));
  }
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Play("wait 1");
  Play("tap TimeLimitedSpaIntroPopup/btnConfirm\nuntil TimeLimitedSpaConversionClaimPopup/claimButton\nwait 3");
  InEachSize("tls_conversion",
             {"TimeLimitedSpaConversionClaimPopup/claimButton", "TimeLimitedSpaConversionClaimPopup/txtDesc"});
}

// A level in play, the continue offer that its end brings, and the result that a refusal leads to.
TEST_P(TlsLanguages, ALevelItsContinueOfferAndItsDefeatStandWholeInItsFrame) {
  StartAt(kUnlockedLevel);
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  EnterEvent();
  Play(
      "tap tlsSagaMapWindow/Level1\nuntil TimeLimitedSpaPreLevelPopup/btnPlay\nwait 1\ntap "
      "TimeLimitedSpaPreLevelPopup/btnPlay\n"
      "until LevelIntro\ntap LevelIntro\nuntil PauseButton\nplay-for 40");
  InEachSize("tls_level", {"PauseButton"});
  F::DebugEndGame(/*victory=*/false, /*withMoney=*/false);
  Play("until TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
  InEachSize("tls_out_of_time", {"TimeLimitedSpaOutOfTimePopup/btnClose", "TimeLimitedSpaOutOfTimePopup/txtDesc"});
  for (int refusal = 0; refusal < 4 && Sees("TimeLimitedSpaOutOfTimePopup/btnClose"); ++refusal)
    Play("tap TimeLimitedSpaOutOfTimePopup/btnClose\nwait 2");
  Play("until Defeat/retryButton\nwait 3");
  InEachSize("tls_defeat", {"Defeat/retryButton", "Defeat/quitButton"});
}

// The game's windows speak to the player as "vous" in French, and its speaker as "tu", as she does in the saga's
// lessons: the event spa's windows once said "tu" ("Atteins le niveau 80"), and then its lessons "vous" ("Gagnez les
// cinq"), so that she spoke in two voices.
TEST_F(TimeLimitedSpaTest, ItsFrenchWindowsSayVousAndItsSpeakerTu) {
  StartAt(kUnlockedLevel);
  Zoq::Copy()->ChangeLanguage(LangSupport::FR, false);
  const std::regex tu(R"((^|[^\w'])(tu|te|toi|ton|ta|tes|t')([^\w]|$))", std::regex::icase);
  const std::regex tuBids(R"((^|[.!:] )(Atteins|Gagne|Ouvre|Touche|Améliore|Cherche|Engage|Réessaie|Récupère)\b)");
  const std::regex vous(R"((^|[^\w])(vous|votre|vos)([^\w]|$))", std::regex::icase);
  const std::regex vousBids(
      R"((^|[.!:] )(Atteignez|Gagnez|Ouvrez|Touchez|Améliorez|Cherchez|Engagez|Réessayez|Récupérez|Regardez|Revenez)\b)");
  // The event's windows' texts that tell the player what to do or what is theirs, and the speaker's lines.
  const std::vector<const char*> windows = {"Popup_TLS_General1_Locked_Desc",
                                            "Popup_TLS_General1_End_Complete_NotEnd_Desc",
                                            "Popup_TLS_General1_End_Complete_Desc",
                                            "Popup_TLS_General1_End_Complete_None_Desc",
                                            "Popup_TLS_General1_DailyBonus_Manager_Description",
                                            "HUD_TLS_General1_DailyBonus_Claim_Locked_FloatingText",
                                            "Popup_TLS_HowItWorks_Desc_Upgrades",
                                            "Popup_TLS_HowItWorks_Desc_Phases",
                                            "Popup_TLS_HowItWorks_Desc_Rewards",
                                            "Popup_TLS_General1_ExtraBonus_Title",
                                            "Popup_TLS_Reward_Button_Claim",
                                            "Popup_IAP_TLS_Offer_Desc",
                                            "Popup_TLS_Lose_Desc",
                                            "Popup_TLS_Last_Chance_Desc",
                                            "Start_Screen_Extra_Button_RV_FloatingText_Active"};
  const std::vector<const char*> speaker = {"Tutorial_TLS_General1_Intro", "Tutorial_TLS_General1_Phase",
                                            "Tutorial_TLS_general1_DailyIncome",
                                            "Tutorial_TLS_general1_DailyIncome_Time"};
  for (const auto& [keys, wrongWord, wrongBid] :
       {std::tuple{&windows, &tu, &tuBids}, std::tuple{&speaker, &vous, &vousBids}}) {
    for (const char* key : *keys) {
      ASSERT_TRUE(Zoq::Copy()->HasCopy(key)) << key;
      const std::string text = Zoq::Copy()->GetCopy(key);
      EXPECT_FALSE(std::regex_search(text, *wrongWord)) << key << ": " << text;
      EXPECT_FALSE(std::regex_search(text, *wrongBid)) << key << ": " << text;
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

// The event spa's French name takes its article in a sentence, as any French name of a place does: "Le Pavillon des
// Moissons a fermé", "Bienvenue au Pavillon des Moissons", where they read "Pavillon des Moissons a fermé" and
// "Bienvenue ! Pavillon des Moissons n'ouvre que...". Its title alone goes without.
TEST_F(TimeLimitedSpaTest, ItsFrenchNameTakesItsArticleInASentence) {
  StartAt(kUnlockedLevel);
  Zoq::Copy()->ChangeLanguage(LangSupport::FR, false);
  const std::regex article(R"((^|\s)(le|les|du|des|au|aux) $)", std::regex::icase);
  int sentences = 0;
  for (const char* theme : {"Halloween", "Thanksgiving", "Christmas", "General1"}) {
    const std::string name = Zoq::Copy()->GetCopy(fmt::format("Popup_TLS_{}_Title", theme));
    ASSERT_FALSE(name.empty()) << theme;
    std::vector<std::string> keys = {fmt::format("Tutorial_TLS_{}_Intro", theme),
                                     fmt::format("Tutorial_TLS_{}_DailyIncome", ToLower(theme))};
    for (const char* ending : {"_Locked_Desc", "_Event_Desc", "_End_Complete_NotEnd_Desc", "_End_Complete_Desc",
                               "_End_Complete_None_Desc", "_DailyBonus_Cooldown_Description"})
      keys.push_back(fmt::format("Popup_TLS_{}{}", theme, ending));
    keys.push_back(fmt::format("Popup_IAP_TLS_{}_Title_Offer_1", theme));
    for (const std::string& key : keys) {
      ASSERT_TRUE(Zoq::Copy()->HasCopy(key)) << key;
      const std::string text = Zoq::Copy()->GetCopy(key);
      const size_t at = text.find(name);
      ASSERT_NE(at, std::string::npos) << key << ": " << text;
      EXPECT_TRUE(std::regex_search(text.substr(0, at), article)) << key << ": " << text;
      ++sentences;
    }
  }
  EXPECT_EQ(sentences, 4 * 9);
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
}

INSTANTIATE_TEST_SUITE_P(Languages, TlsLanguages, testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
