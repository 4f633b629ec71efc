// The special offer window's arrows: they show only while there is another offer to move to, and they move the
// middle card through the offers in turn.
#include "app/signals/f.h"
#include "data/save/user_data.h"
#include "drive/start_at.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "offers/offer_handler.h"
#include "offers/offer_view_data.h"
#include "offers/special_offer_service.h"
#include "offers/special_offers/special_offer_ui.h"
#include "support/game_test.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"

namespace {

constexpr int64_t kWellnessOffer = 180;

class SpecialOfferWindowTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    StartAt(game, 25);
    Play("until playButton\nwait 3");
    G::userData->AdData.InterstitialUnlocked = true;
    G::userData->AdData.InterstitialAdsTotal = 1;
    G::lobbyUI->SetupBadges();
    Play("until offerBadge_wellness\nwait 1");
    SpecialOfferData offer;
    ASSERT_TRUE(G::specialOfferService->GetActiveOfferById(kWellnessOffer, offer));
    ASSERT_TRUE(G::offerHandler->GetSpecialOfferViewData(offer, wellness));
    spring = wellness;
    spring.OfferId = 2003;
    spring.Theme = "springsale";
    spring.productNameCopy = "Popup_IAP_SpringSale_Title";
  }

  void Open(std::vector<OfferViewData> views) {
    Detach(F::OpenSpecialOffers(views));
    Play("until SpecialOfferWindow/button\nwait 1");
  }
  void Close() { Play("tap SpecialOfferWindow/CloseButton\nuntil-gone SpecialOfferWindow\nwait 1"); }

  static bool ArrowsShown() {
    const bool left = Sees("SpecialOfferWindow/scrollLeft"), right = Sees("SpecialOfferWindow/scrollRight");
    EXPECT_EQ(left, right) << "the arrows come as a pair";
    return left && right;
  }
  // The title of the card in the middle of the row, the one that the player buys from.
  static std::string MiddleTitle() {
    const Ref<SceneObject> row = G::uiRoot->SpecialOfferUi.IfLoaded()->Owner()->FindDescendant("container");
    std::vector<Ref<SceneObject>> cards;
    for (const auto& card : row->Children())
      if (card->ActiveSelf()) cards.push_back(card);
    if (cards.empty()) return "no card";
    return cards[cards.size() / 2]->FindDescendant("title")->GetComponent<Text>()->GetText();
  }

  // How many of the cards' buttons of that name take a tap.
  static int LiveButtons(std::string_view name) {
    const Ref<SceneObject> window = G::uiRoot->SpecialOfferUi.IfLoaded()->Owner();
    int live = 0;
    for (const auto& control : window->GetComponentsInChildren<Control>())
      if (control->Owner()->name == name && control->IsInteractable()) ++live;
    return live;
  }

  OfferViewData wellness, spring;
};

TEST_F(SpecialOfferWindowTest, OneOfferShowsNoArrowsEvenWhereAnotherCardIsGivingWay) {
  Open({wellness});
  EXPECT_FALSE(ArrowsShown());
  Close();
  // The window opened again replaces its last card with the new offer's.
  Open({spring});
  Play("shot " + PicturePath("special_offer_one.png"));
  EXPECT_FALSE(ArrowsShown()) << "arrows that lead nowhere";
  EXPECT_EQ(MiddleTitle(), "Spring Sale");
  // Nor does a scroll move it, should one reach the window.
  G::uiRoot->SpecialOfferUi.IfLoaded()->ScrollOffer(SpecialOfferUi::ScrollDirection::Right);
  Play("wait 1");
  EXPECT_EQ(MiddleTitle(), "Spring Sale");
  EXPECT_FALSE(ArrowsShown());
}

TEST_F(SpecialOfferWindowTest, TwoOffersShowTheArrowsFromTheStartAndTakeTurnsInTheMiddle) {
  // Both a fresh window and one that still holds a single card.
  for (const bool reopened : {false, true}) {
    SCOPED_TRACE(reopened ? "opened again" : "first opened");
    if (reopened) {
      Open({spring});
      Close();
    }
    Open({wellness, spring});
    if (!reopened) Play("shot " + PicturePath("special_offers_two.png"));
    EXPECT_TRUE(ArrowsShown());
    // Only the middle card's buttons take a tap; the one beside it cannot be bought from or closed.
    EXPECT_EQ(LiveButtons("CloseButton"), 1);
    EXPECT_EQ(LiveButtons("button"), 1);
    const std::string first = MiddleTitle();
    EXPECT_NE(first, "Spring Sale");
    Play("tap SpecialOfferWindow/scrollRight\nwait 1");
    EXPECT_EQ(MiddleTitle(), "Spring Sale");
    EXPECT_TRUE(ArrowsShown());
    Play("tap SpecialOfferWindow/scrollLeft\nwait 1");
    EXPECT_EQ(MiddleTitle(), first);
    Close();
  }
}

}  // namespace
