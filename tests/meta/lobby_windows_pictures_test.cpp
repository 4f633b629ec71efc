// Windows of the lobby and what it opens, as a player meets them, in each language at the widest, the smallest wide
// and the squarest screen: the book's invitation of a new VIP at level 140, the shop's gems with their free daily
// gems, a locked spa's house on the map and its window, the new spa's window, the pre-level window's spa rating medal
// and the book's detail pages of a hired manager, a manager still to hire and a customer.
#include "app/signals/f.h"
#include "commerce/currency/player_currency_service.h"
#include "commerce/shop/shop_handler.h"
#include "commerce/shop/shop_opening.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/collection_book/collection_book_hud.h"
#include "meta/collection_book/collection_book_manager.h"
#include "meta/collection_book/collection_book_regular_view.h"
#include "meta/saga/saga_map_level_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_service.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class LobbyWindowsPictures : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
  static CollectionBookManager& Book() { return *G::collectionBookManager; }
  std::string Where(int width, int height) const {
    return fmt::format("{} at {}x{}", EnumName(GetParam()), width, height);
  }
  void Shot(const std::string& name, int width, int height) {
    if (const char* folder = std::getenv("SPA_TEST_PICTURES"); folder && *folder)
      Play(fmt::format("shot {}/{}_{}_{}x{}.png", folder, name, EnumName(GetParam()), width, height));
  }
  void ReadableAt(std::string_view name, int width, int height) {
    const auto window = OnScreen::Find(name);
    ASSERT_TRUE(window) << name << ", " << Where(width, height);
    const auto small = TextsTooSmall(window);
    EXPECT_TRUE(small.empty()) << name << ", " << Where(width, height) << ": "
                               << fmt::format("{}", fmt::join(small, ", "));
  }
  // Every text of that window reads at each size.
  void ReadableAtEachSize(std::string_view name) {
    for (const auto& [width, height] : PictureSizes()) {
      Screen::Resize(width, height);
      Play("wait 0.5");
      ReadableAt(name, width, height);
    }
  }
  static bool Meet(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

// The tenth win since the book opened brings the Senator's invitation: the lobby's note of it stands beside the book's
// button, clear of every pin of the map, the level to play among them, and of Play.
TEST_P(LobbyWindowsPictures, TheNewVipNoteAtLevelOneHundredFortyLeavesThePinsClear) {
  StartAt(140);
  const std::string newVip = Quoted(Zoq::Copy()->GetCopy("HUD_New_VIP"));
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 1");
    CollectionBookVIPData& senator = Book().GetVIPGeneralInfo("Politician").data();
    senator.unlockProgress = 10;
    senator.recentAddedProgress = 1;
    senator.hasShownInviteNotif = false;
    Detach(G::lobbyUI->collectionBookHud->CheckProgress());
    Play("until " + newVip + "\nwait 0.5");
    const std::string where = Where(width, height);
    Shot("new_vip", width, height);
    ReadableAt("collectionBookHud/Announcement", width, height);
    ASSERT_TRUE(Sees("collectionBookHud/Announcement")) << where;
    EXPECT_TRUE(SeesWhole("collectionBookHud/Announcement")) << where;
    for (const char* other : {"playButton", "bookButton", "nextSpaUnlock", "sagaMapButton"})
      EXPECT_FALSE(Overlap("collectionBookHud/Announcement", other)) << other << " " << where;
    const auto note = ScreenSpace::VisibleRectOf(OnScreen::Find("collectionBookHud/Announcement"));
    ASSERT_TRUE(note) << where;
    for (const auto& pin : Scene::FindAll<SagaMapLevelView>()) {
      const auto rect = ScreenSpace::VisibleRectOf(pin->Owner());
      EXPECT_FALSE(rect && Meet(*rect, *note)) << pin->Owner()->Path() << " " << where;
    }
    Play("until-gone collectionBookHud/Announcement");
  }
}

// The gems' part of the shop, its free daily gems first, under its section's banner.
TEST_P(LobbyWindowsPictures, TheShopsGemsAndItsFreeDailyGems) {
  StartAt(30);
  F::OpenShop(ShopTab::Gems, ShopSource::Cart, TrackingShopOpenSource::shop_icon, OpenShopReason::None);
  Play("until ShopWindow\nwait 1\ntap seeMore\nwait 1\ntap TabGems\nwait 1");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("tap TabGems\nwait 1");
    const std::string where = Where(width, height);
    Shot("shop_gems", width, height);
    ReadableAt("gemsObject", width, height);
    // Further along, the packs whose first purchase doubles their gems.
    Play("drag _freeDailyGemsView TabCash\nwait 1");
    ReadableAt("gemsObject", width, height);
    Shot("shop_gems_first_purchase", width, height);
    EXPECT_TRUE(Sees("_freeDailyGemsView")) << where;
    // The banner's words stand in its middle.
    const auto section = OnScreen::Find("gemsObject");
    ASSERT_TRUE(section) << where;
    Ref<SceneObject> words;
    for (const auto& text : section->GetComponentsInChildren<Text>()) {
      if (text->PlainText() == Zoq::Copy()->GetCopy("Popup_Store_Title_Gem")) words = text->Owner();
    }
    ASSERT_TRUE(words) << where;
    const auto banner = OnScreen::RectOf(words->Parent());
    const auto inside = OnScreen::RectOf(words);
    ASSERT_TRUE(banner && inside) << where;
    EXPECT_NEAR(banner->Center().x, inside->Center().x, 2) << where;
  }
}

// A spa not yet open stands on the map as a grey house with its lock and the keys it asks for; a tap on it tells how
// many keys are still to earn.
TEST_P(LobbyWindowsPictures, ALockedSpasHouseAndItsWindow) {
  StartAt(10);
  const Ref<SagaMapSpaView> spa = G::sagaMapService->GetSpaButton(2);
  ASSERT_TRUE(spa);
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    G::sagaMapWindow->mapScroller->FocusOnElement(spa->Owner(), 0, false);
    Play("wait 1");
    const std::string where = Where(width, height);
    EXPECT_TRUE(SeesWhole("Spa2/lockedPanel")) << where;
    Shot("locked_spa", width, height);
    Play("tap Spa2/button\nuntil MapSpaLocationLocked\nwait 1");
    ReadableAt("MapSpaLocationLocked", width, height);
    Shot("locked_spa_window", width, height);
    Play("tap MapSpaLocationLocked/closeBtn\nuntil-gone MapSpaLocationLocked");
  }
}

// The last chest of the first spa opens the second, whose window parts its curtains on the spa and its gifts.
TEST_P(LobbyWindowsPictures, TheNewSpasWindow) {
  StartAt(15);
  Play("wait 3");
  G::sagaMapService->CompleteLevel(G::sagaMapService->GetMaxCompletedLevel());
  F::SagaMapUpdated(0, 0);
  Play("tap Chest2/button\nwait 8\nuntil MapSpaLocationClaim\nwait 2");
  ReadableAtEachSize("MapSpaLocationClaim");
  Pictured("new_spa", {"MapSpaLocationClaim/spaLocationIcon", "MapSpaLocationClaim/rewardArea", "claimBtn"});
}

// Once the spa rating is open, the pre-level window wears its medal, with its rank in its ring.
TEST_P(LobbyWindowsPictures, ThePreLevelWindowsSpaRatingMedal) {
  StartAt(140);
  OpenTheSpaRating();
  Play("tap playButton\nuntil Classic/playButton\nwait 1");
  ASSERT_TRUE(Sees("spaRankMedal/rootMedals"));
  ReadableAtEachSize("PreLevelWindowAdapter");
  Pictured("prelevel_medal", {"spaRankMedal", "Classic/closeButton"});
}

// The book's detail of a manager who works for the player, of one still to hire, and of a customer: each whole in its
// frame.
TEST_P(LobbyWindowsPictures, TheBooksDetailPages) {
  StartAt(140);
  G::playerCurrencyService->TryDeposit({CurrencyType::PremiumManager, 1, 1}, {"test"});
  ASSERT_TRUE(Book().IsManagerHired(1, false));
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonTabManager\nwait 1");
  ReadableAtEachSize("CollectionBookPopup");
  Pictured("book_managers");
  const CustomerGeneralInfo customer = Book().GetGroupedCustomers().at(0).front();
  const struct {
    const char* name;
    CollectionBookRegularViewMode mode;
    std::string key;
  } pages[] = {{"book_manager_hired", CollectionBookRegularViewMode::Manager, "1"},
               {"book_manager_to_hire", CollectionBookRegularViewMode::Manager, "6"},
               {"book_customer", CollectionBookRegularViewMode::Customer, customer.db->prefabKey}};
  for (const auto& page : pages) {
    SCOPED_TRACE(page.name);
    G::uiRoot->ShowCollectionBookRegularDetailPopup(page.mode, page.key, false);
    Play("until CustomerDetailPopup\nwait 1");
    ReadableAtEachSize("CustomerDetailPopup");
    Pictured(page.name, {"CustomerDetailPopup/Frame", "CustomerDetailPopup/closeButton"});
    Play("tap CustomerDetailPopup/closeButton\nuntil-gone CustomerDetailPopup");
  }
}

// The VIP how-to's three steps stand as one strip: each card as tall as the one with the most lines, whichever
// step that is in a language.
TEST_P(LobbyWindowsPictures, TheVipHowTosStepsAreAsTallAsOneAnother) {
  StartAt(140);
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1\ntap buttonInfoVIP\nuntil VipInfoPopup\nwait 1");
  for (const auto& [width, height] : PictureSizes()) {
    Screen::Resize(width, height);
    Play("wait 0.5");
    std::vector<Rect> cards;
    for (const char* step : {"VipInfoPopup/textStep1", "VipInfoPopup/textStep2", "VipInfoPopup/textStep3"}) {
      const auto card = OnScreen::RectOf(OnScreen::Find(step)->Parent());
      ASSERT_TRUE(card) << step << ", " << Where(width, height);
      cards.push_back(*card);
    }
    for (size_t i = 1; i < cards.size(); ++i) {
      EXPECT_NEAR(cards[i].min.y, cards[0].min.y, 0.5f) << "step " << i + 1 << ", " << Where(width, height);
      EXPECT_NEAR(cards[i].Height(), cards[0].Height(), 0.5f) << "step " << i + 1 << ", " << Where(width, height);
    }
    ReadableAt("VipInfoPopup", width, height);
  }
  Pictured("vip_how_to");
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(LobbyWindowsPictures);

}  // namespace
