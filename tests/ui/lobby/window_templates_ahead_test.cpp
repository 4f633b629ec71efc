// While the lobby rests it copies its slowest windows from their templates, hidden, and their first opening then
// fills in that copy rather than making one in the frame that shows it.
#include "commerce/shop/shop_window.h"
#include "drive/start_at.h"
#include "meta/collection_book/collection_book_popup.h"
#include "meta/saga/saga_map_chest_claim.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"

namespace {

class WindowTemplatesAheadTest : public GameTest {};

TEST_F(WindowTemplatesAheadTest, TheRestingLobbyCopiesItsSlowestWindowsAndTheirOpeningsShowThoseCopies) {
  StartAt(game, 140);
  Play("until playButton\nwait 10");
  UIRoot& root = *G::uiRoot;
  const Ref<ShopWindow> shop = root.ShopUi.IfLoaded();
  const Ref<CollectionBookPopup> book = root.collectionBookPopup.IfLoaded();
  ASSERT_TRUE(shop) << "the shop was not copied ahead";
  ASSERT_TRUE(book) << "the book was not copied ahead";
  EXPECT_TRUE(root.MapChestClaim.IfLoaded()) << "the chest claim was not copied ahead";
  EXPECT_FALSE(root.ShopUi.IsOpen() || root.collectionBookPopup.IsOpen() || root.MapChestClaim.IsOpen());
  EXPECT_FALSE(Sees("ShopWindow") || Sees("CollectionBookPopup") || Sees("MapChestClaim"));

  Play("tap shopButton\nuntil ShopWindow\nwait 1\ntap ShopWindow/closeButton\nuntil-gone ShopWindow");
  EXPECT_EQ(root.ShopUi.IfLoaded(), shop) << "the shop's opening made a copy of its own";
  Play("tap bookButton\nuntil CollectionBookPopup\nwait 1");
  EXPECT_EQ(root.collectionBookPopup.IfLoaded(), book) << "the book's opening made a copy of its own";
}

}  // namespace
