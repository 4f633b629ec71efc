// The watch-advert windows, the full-screen advert, the ad break and the no-ads offers in each language at the widest
// and the squarest screen, as a player meets them: the free gems from the lobby's badge, a video playing, the alert
// when none is ready, the free coins' window, the break before an interstitial, and the no-ads offer with its badge
// and the time left without adverts.
#include "app/g.h"
#include "app/game_support.h"
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/core/frame.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "offers/no_ads/ads_offer_view_data.h"
#include "platform/device.h"
#include "platform/sdk/advert_kit.h"
#include "services/ads/ad_for_reward_window.h"
#include "services/ads/ads_handler.h"
#include "services/ads/interstitial_ad_handler.h"
#include "support/window_pictures.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

class AdvertWindowsPictures : public WindowPicturesTest {
 protected:
  // The no-ads card in the lobby's side column, and the windows, on the smallest wide screen too.
  std::vector<std::pair<int, int>> PictureSizes() const override { return {{2436, 1125}, {1218, 562}, {1024, 768}}; }
};

TEST_P(AdvertWindowsPictures, TheFreeGemsWindowTheAdvertAndTheAlertWhenNoneIsReady) {
  StartAt(13);
  Play("tap freeGemsButton\nuntil AdForGems\nwait 1");
  Pictured("ad_for_gems");
  Play("tap btnWatchAd\nuntil advertClose\nwait 1");
  ASSERT_TRUE(AdvertKit::IsShowing());
  Pictured("advert_playing");
  // Closed early, the video pays nothing, and with the network gone the next finds no fill.
  Play("network off\ntap advertClose\nwait 3\ntap btnWatchAd\nwait 10.5");
  const std::string unavailable = "\"" + Zoq::Copy()->GetCopy("Popup_Watch_Video_unavailable") + "\"";
  ASSERT_TRUE(Sees(unavailable));
  // The alert stands clear of the window's title, however tall the window stands on the screen.
  const auto alert = OnScreen::RectOf(OnScreen::Find(unavailable)->Parent());
  const auto title = OnScreen::RectOf(OnScreen::Find("AdForGems/Header"));
  ASSERT_TRUE(alert && title);
  EXPECT_TRUE(alert->max.y <= title->min.y || alert->min.y >= title->max.y) << "the alert covers the window's title";
  Pictured("advert_unavailable");
}

TEST_P(AdvertWindowsPictures, TheFreeCoinsWindowAndTheAdBreak) {
  StartAt(14);
  Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
  Play("until AdForReward\nwait 1");
  Pictured("ad_for_reward");
  Play("tap AdForReward/close\nuntil-gone AdForReward\nwait 1");

  ASSERT_TRUE(G::gameSupport->adsHandler->IsAdsAvailable(AdsType::Interstitial));
  G::gameSupport->adsHandler->ShowInterstitial("CloseShop", [] {});
  ASSERT_TRUE(StepUntil([] { return G::uiRoot->adBreakPopup.IsOpen(); }, 1));
  // The break stands for 0.8 s before the advert, too short for both pictures: it is held while it is pictured.
  Frame::SetTimeScale(0);
  Pictured("ad_break");
  Frame::SetTimeScale(1);
  Play("until advertClose\nwait 6\ntap advertClose\nwait 1");
}

// On the second map the free coins are copper, in the picture and beside the amount.
TEST_P(AdvertWindowsPictures, TheFreeCoinsOnTheSecondMap) {
  StartAt(150);
  Detach(G::uiRoot->AdForRewardWindow.GetWindow()->Show());
  Play("until AdForReward\nwait 1");
  Pictured("ad_for_reward_second_map");
  Play("tap AdForReward/close\nuntil-gone AdForReward");
}

TEST_P(AdvertWindowsPictures, TheNoAdsOfferItsBadgeAndTheTimeWithoutAdverts) {
  StartAt(30);
  AdData& ads = G::userData->AdData;
  ads.InterstitialAdsTotal = 1;
  ads.InterstitialUnlocked = true;
  const auto offer = G::interstitialAdHandler->GetAdsOfferViewData(false);
  ASSERT_TRUE(offer) << "the local schedule sells the no-ads offer";
  G::lobbyUI->SetUpAdsOfferBadge();
  ads.TemporaryNoAdsExpiredTime = G::time->NowDateTime().AddSeconds(2 * 86400).ticks;
  G::lobbyUI->SetupTemporaryNoAdsHUD();
  G::lobbyUI->RefreshTemporaryNoAdsHUD();
  Play("wait 2");
  EXPECT_TRUE(Sees("adsOfferBadge"));
  EXPECT_TRUE(Sees("temporaryNoAdsButton"));
  Pictured("no_ads_badge_and_time_left");
  F::OpenAdsOfferPopup(*offer);
  Play("until AdsOfferWindow\nwait 1");
  Pictured("no_ads_offer");
}

// The settings' Privacy opens the advert kit's privacy form, which the player closes; no address is opened for it.
TEST_P(AdvertWindowsPictures, PrivacyInTheSettingsOpensTheKitsPrivacyForm) {
  StartAt(140);
  int links = 0;
  const Connection counted = Application::UrlRequested().Add([&links](const std::string&) { ++links; });
  Play("tap settingsButton\nuntil Settings/closeButton\nwait 1\ntap privacyButton\nuntil AdvertPrivacySheet\nwait 1");
  Pictured("privacy_form", {"AdvertPrivacySheet/closeButton"});
  Play("tap AdvertPrivacySheet/closeButton\nuntil-gone AdvertPrivacySheet\nwait 1");
  EXPECT_TRUE(Sees("Settings/closeButton")) << "the settings are still open under the form";
  EXPECT_EQ(links, 0);
  counted.Disconnect();
}

WINDOW_PICTURES_IN_EACH_LANGUAGE(AdvertWindowsPictures);

}  // namespace
