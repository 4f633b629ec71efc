// The seven weekly sales' windows in each language at the widest, the smallest wide and the squarest screen, as the
// lobby's badge opens them: each shows its title, its goods, its prices and its time left whole.
#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"

namespace {

constexpr int64_t kDay = 86400;

class WeeklySalePictures : public WindowPicturesTest {
 protected:
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

TEST_P(WeeklySalePictures, EachSalesWindow) {
  struct Sale {
    ScheduledOfferType type;
    void (UIRoot::*show)();
    std::string window;
  };
  const Sale sales[] = {
      {ScheduledOfferType::BuyOneGetTwo, &UIRoot::ShowScheduledOfferBuyOneGetTwoPopup,
       "ScheduledOfferBuyOneGetTwoPopup"},
      {ScheduledOfferType::BoosterPack, &UIRoot::ShowScheduledOfferBoosterPackPopup, "ScheduledOfferBoosterPackPopup"},
      {ScheduledOfferType::FlashSale, &UIRoot::ShowScheduledOfferFlashSalePopup, "ScheduledOfferFlashSalePopup"},
      {ScheduledOfferType::ProgressiveSale, &UIRoot::ShowScheduledOfferProgressiveSalePopup,
       "ScheduledOfferProgressiveSalePopup"},
      {ScheduledOfferType::UpSell, &UIRoot::ShowScheduledOfferUpSellPopup, "ScheduledOfferUpSellPopup"},
      {ScheduledOfferType::BuyAll, &UIRoot::ShowScheduledOfferBuyAllPopup, "ScheduledOfferBuyAllPopup"},
      {ScheduledOfferType::PopcornSale, &UIRoot::ShowScheduledOfferPopcornSalePopup, "ScheduledOfferPopcornSalePopup"},
  };
  StartAt(141);
  for (const Sale& sale : sales) {
    SCOPED_TRACE(sale.window);
    Await(G::liveEventManager->DebugStartOffer(sale.type, kDay, "theme1", 0));
    (G::uiRoot.Get()->*sale.show)();
    Play("until " + sale.window + "\nwait 1");
    Pictured(sale.window, {sale.window + "/btnClose"});
    Play("tap " + sale.window + "/btnClose\nuntil-gone " + sale.window + "\nwait 1");
  }
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(WeeklySalePictures);

}  // namespace
