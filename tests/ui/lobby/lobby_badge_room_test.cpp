// The lobby's badges each keep to their own room: on every screen and in every language, no badge's caption, timer
// or picture lies over another badge, whichever sales of the week run beside the events.
#include <functional>

#include "app/g.h"
#include "data/liveevents/live_event_manager.h"
#include "data/save/user_data.h"
#include "drive/on_screen.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_space.h"
#include "engine/ui/text.h"
#include "events/endless_level/endless_level_hud.h"
#include "events/endless_level/endless_level_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/time_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_chest_view.h"
#include "meta/saga/saga_map_location_view.h"
#include "meta/saga/saga_map_scroller.h"
#include "meta/saga/saga_map_spa_view.h"
#include "meta/saga/saga_map_window.h"
#include "offers/chained_offer/chained_offer_badge.h"
#include "offers/premium_managers/manager_offer_badges.h"
#include "offers/scheduled_offers/scheduled_offer_badge.h"
#include "offers/thematic_offer_manager.h"
#include "support/endless_level_event.h"
#include "support/game_test.h"
#include "ui/hub/hud_view.h"
#include "ui/hub/popup_handler.h"
#include "ui/hub/ui_popup.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/widgets/custom_button.h"

namespace {

constexpr int64_t kDay = 24 * 3600;
// A timer that stands a hair from the badge beside it reads as one with it: on the right, where the sales' timers stand
// in runs side by side, texts keep at least this far from the badges to their sides. The left column's runs stand
// closer, as the second map's first level lies just beside its third run.
constexpr float kSideClearancePixels = 6;

struct Part {
  std::string path;
  Rect rect;
  bool text;
};

class LobbyBadgeRoomTest : public GameTest, public testing::WithParamInterface<LangSupport> {
 protected:
  static bool Meet(const Rect& a, const Rect& b) {
    return std::min(a.max.x, b.max.x) > std::max(a.min.x, b.min.x) &&
           std::min(a.max.y, b.max.y) > std::max(a.min.y, b.min.y);
  }
  static Rect Widened(const Rect& rect, float margin) {
    return {rect.min - Vec2(margin, 0), rect.max + Vec2(margin, 0)};
  }
  // The first chest of the map still to be had, shown on the screen.
  static Ref<SagaMapChestView> NextChest() {
    Ref<SagaMapChestView> next;
    for (const auto& page : G::sagaMapWindow->mapScroller->views) {
      for (const auto& chest : page->ChestViews) {
        if (chest && chest->amountPanel && chest->amountPanel->ActiveInHierarchy() &&
            ScreenSpace::IsVisible(chest->Owner()) && (!next || chest->chestId < next->chestId))
          next = chest;
      }
    }
    return next;
  }
  // What each badge on the screen draws: its texts and its pictures, badge by badge.
  static std::vector<std::vector<Part>> BadgesShown(bool rightSideOnly = false) {
    std::vector<Ref<SceneObject>> badges;
    const auto& lobby = G::lobbyUI;
    for (const auto* side : {&lobby->ActiveLeftBadges(), &lobby->ActiveRightBadges()}) {
      if (rightSideOnly && side == &lobby->ActiveLeftBadges()) continue;
      for (const auto& badge : *side) badges.push_back(badge->Owner());
    }
    // The offers' own badges join the columns without being among the sorted ones.
    for (const char* panel :
         {"leftSideHorizontalPanel", "leftSideVerticalPanel", "rightSideHorizontalPanel", "rightSideVerticalPanel"}) {
      if (rightSideOnly && std::string_view(panel).starts_with("left")) continue;
      for (const auto& badge : lobby->Owner()->FindDescendant(panel)->Children())
        if (std::ranges::find(badges, badge) == badges.end()) badges.push_back(badge);
    }
    if (lobby->endlessLevelHUD) badges.push_back(lobby->endlessLevelHUD->Owner());
    std::vector<std::vector<Part>> shown;
    for (const auto& badge : badges) {
      if (!ScreenSpace::IsVisible(badge)) continue;
      std::vector<Part> parts;
      for (const auto& graphic : badge->GetComponentsInChildren<Graphic>()) {
        const auto object = graphic->Owner();
        const auto rect = ScreenSpace::VisibleRectOf(object);
        // A halo lies behind its badge by design, and a turning picture's box is wider than the round picture.
        const std::string path = object->Path();
        if (!rect || path.find("Glow") != std::string::npos || path.find("Raylight") != std::string::npos ||
            object->LocalRotation() != Quat{})
          continue;
        const auto text = object->GetComponent<Text>();
        if (text && text->PlainText().empty()) continue;
        parts.push_back({object->Path(), *rect, static_cast<bool>(text)});
      }
      if (!parts.empty()) shown.push_back(std::move(parts));
    }
    return shown;
  }
  // No badge's caption or timer lies over or against another badge's picture or text.
  static void ExpectEachBadgeInItsRoom(const std::string& where, bool rightSideOnly = false) {
    const auto shown = BadgesShown(rightSideOnly);
    for (size_t mine = 0; mine < shown.size(); ++mine) {
      for (size_t theirs = 0; theirs < shown.size(); ++theirs) {
        if (mine == theirs) continue;
        for (const auto& text : shown[mine]) {
          for (const auto& part : shown[theirs]) {
            const bool besideOnTheRight = text.text && text.path.find("rightSide") != std::string::npos;
            EXPECT_FALSE(Meet(Widened(text.rect, besideOnTheRight ? kSideClearancePixels : 0), part.rect))
                << where << ": " << text.path << " over or against " << part.path;
          }
        }
      }
    }
  }
  // The check in each size, with a picture of the lobby named after the case. The offers' badges stand on the right.
  void InEachSize(const std::string& name, bool rightSideOnly,
                  const std::function<void(const std::string&)>& alsoExpect = {}) {
    for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
      Screen::Resize(width, height);
      Play("wait 2");
      Play(fmt::format("shot {}",
                       PicturePath(fmt::format("{}_{}_{}x{}.png", name, EnumName(GetParam()), width, height))));
      const std::string where = fmt::format("at {}x{}", width, height);
      ExpectEachBadgeInItsRoom(where, rightSideOnly);
      if (alsoExpect) alsoExpect(where);
    }
    Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
    Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  }
};

// A late player's lobby with the endless level and a weekly sale beside the usual badges: no badge's caption or timer
// lies over or against another badge's picture or text ("19h 59m" under the row's sale touched the disc below it,
// "Étapes" met a timer, and two columns' Japanese timers stood side by side with no gap), and the map's chest beside
// the current level stands clear of the endless level's badge, whole.
TEST_P(LobbyBadgeRoomTest, NoBadgeLiesOverAnotherNorOverTheNextChest) {
  Play("start-at 140\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  RunEndlessLevelEvent();
  Await(G::liveEventManager->DebugStartOffer(ScheduledOfferType::ProgressiveSale, 2 * kDay, "theme1", 0));
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  ASSERT_TRUE(Sees("endlessLevelButton"));
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 2");
    Play(fmt::format("shot {}",
                     PicturePath(fmt::format("lobby_badges_{}_{}x{}.png", EnumName(GetParam()), width, height))));
    const std::string where = fmt::format("at {}x{}", width, height);
    ExpectEachBadgeInItsRoom(where);
    // The chest the player plays towards, beside the current level: it and its count show whole.
    const auto badge = OnScreen::RectOf(G::lobbyUI->endlessLevelHUD->Owner());
    ASSERT_TRUE(badge) << where;
    const auto chest = NextChest();
    ASSERT_TRUE(chest) << where;
    for (const auto& part : {chest->Owner(), Ref<SceneObject>(chest->amountPanel)}) {
      const auto rect = OnScreen::RectOf(part);
      ASSERT_TRUE(rect) << where << ": " << part->Path();
      EXPECT_FALSE(Meet(*rect, *badge)) << where << ": " << part->Path() << " under the endless level's badge";
      EXPECT_FLOAT_EQ(GroupEffect::At(part).alpha, 1) << where << ": " << part->Path() << " fades";
    }
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// At a spa's first level the map rests with that level in the middle of the screen and the spa's house just left of
// it: on the widest screens the left badges flow into a third column, which once stood over the house's Upgrade button.
TEST_P(LobbyBadgeRoomTest, AtASpasFirstLevelItsHouseKeepsClearOfTheLeftBadges) {
  Play("start-at 141\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  for (const auto& [width, height] : {std::pair{2436, 1125}, std::pair{1218, 562}, std::pair{1024, 768}}) {
    Screen::Resize(width, height);
    Play("wait 2");
    const std::string where = fmt::format("at {}x{}", width, height);
    const auto badges = BadgesShown();
    EXPECT_TRUE(std::ranges::any_of(badges,
                                    [](const auto& parts) {
                                      return std::ranges::any_of(parts, [](const Part& part) {
                                        return part.path.find("freeGems") != std::string::npos;
                                      });
                                    }))
        << where << ": the free gems' badge";
    Ref<SceneObject> upgrade;
    for (const auto& page : G::sagaMapWindow->mapScroller->views) {
      for (const auto& spa : page ? page->sagaMapSpaViews : decltype(page->sagaMapSpaViews){}) {
        if (spa && ScreenSpace::IsVisible(spa->button->Owner())) upgrade = spa->button->Owner();
      }
    }
    ASSERT_TRUE(upgrade) << where << ": the house's Upgrade button";
    const auto button = ScreenSpace::VisibleRectOf(upgrade);
    ASSERT_TRUE(button);
    for (const auto& badge : badges) {
      for (const auto& part : badge) {
        EXPECT_FALSE(Meet(part.rect, *button)) << where << ": " << part.path << " over the Upgrade button";
      }
    }
    EXPECT_FLOAT_EQ(GroupEffect::At(upgrade).alpha, 1) << where << ": the Upgrade button fades";
  }
  Zoq::Copy()->ChangeLanguage(LangSupport::EN, false);
  Screen::Resize(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

// The offers a player meets by level 60, the week's sales among them, side by side in two columns: a Japanese timer
// ("1日 23時間") once ran its pill into the next badge's, and the bundle's discount covered a manager's face.
TEST_P(LobbyBadgeRoomTest, TheOffersBadgesAtSixtyKeepToTheirRoom) {
  Play("start-at 60\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  ASSERT_TRUE(Sees("managerBundleBadge"));
  const auto bundle = G::lobbyUI->managerBundleBadge->Owner();
  std::optional<Rect> disc;
  for (const auto& text : bundle->GetComponentsInChildren<Text>()) {
    if (text->Owner()->name == "discountText") disc = ScreenSpace::VisibleRectOf(text->Owner()->Parent());
  }
  ASSERT_TRUE(disc);
  int faces = 0;
  for (const auto& image : bundle->GetComponentsInChildren<Image>()) {
    const auto face = image->Owner();
    if (face->name.find("imgManagers") == std::string::npos || !ScreenSpace::IsVisible(face)) continue;
    ++faces;
    const auto rect = ScreenSpace::VisibleRectOf(face);
    ASSERT_TRUE(rect);
    EXPECT_FALSE(Meet(*rect, *disc)) << face->Path() << " under the discount";
  }
  EXPECT_EQ(faces, 3);
  InEachSize("lobby_offer_badges", false);
}

// With the first managers hired, the chain leads the right row, and the spring sale's badge, which takes no slot,
// heads the column below it: the chain's countdown once lay under the sale's disc.
TEST_P(LobbyBadgeRoomTest, TheChainLeadingTheRowKeepsItsTimerClearOfTheSpringSale) {
  Play("start-at 46\nuntil playButton\nwait 2");
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  auto& owned = G::userData->Currencies.PremiumManager;
  if (owned.size() < 4) owned.resize(4);
  for (int manager = 1; manager <= 3; ++manager) owned[manager] = 1;
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  ASSERT_TRUE(Sees("chainedOfferBadge"));
  ASSERT_TRUE(Sees("offerBadge_springsale"));
  ASSERT_FALSE(Sees("managerBundleBadge"));
  ASSERT_EQ(G::lobbyUI->chainedOfferBadge->Owner()->Parent()->name, "rightSideHorizontalPanel");
  InEachSize("lobby_chain_over_spring_sale", true);
}

// At the weekend the managers' badge wears the "BlackFriday" look, whose caption is about as wide as its disc: it once
// touched the timer of the sale beside it, then, on two lines, its upper line lay over the faces, and the Japanese
// "ブラックフライデー" shrank to eight pixels on the squarest screen, where "BFセール" now reads.
TEST_P(LobbyBadgeRoomTest, TheBlackFridayBadgeKeepsToItsRoom) {
  Play("start-at 80\nuntil playButton\nwait 2");
  for (int day = 0; day < 7 && !G::ThematicOfferManager->IsOfferActive("BlackFriday"); ++day) {
    Play("skip 86400\nwait 5");
    // The day's sales and offers open by themselves over the lobby, one slot after another, until none is left.
    for (int round = 0; round < 10 && (round == 0 || G::popupHandler->HasAnyOpenPopups()); ++round) {
      const std::vector<Ref<UIPopup>> open = G::popupHandler->OpenPopups();
      for (const auto& popup : open) Detach(popup->Hide());
      G::popupHandler->ClearPopups();
      Play("wait 2");
    }
  }
  Zoq::Copy()->ChangeLanguage(GetParam(), false);
  G::lobbyUI->SetupBadges();
  Play("wait 2");
  ASSERT_TRUE(Sees("managerOfferBadgeBlackFriday"));
  // The caption stands under its disc and within its badge's width.
  const auto captionUnderItsDisc = [](const std::string& where) {
    for (const auto& [badge, disc] : {std::pair{"managerOfferBadgeBlackFriday", "managerOfferBadge"},
                                      std::pair{"managerBundleBadgeBlackFriday", "managerBundleBadge"}}) {
      const auto caption = OnScreen::Find(fmt::format("{}/discountDescText", badge));
      if (!caption || !ScreenSpace::IsVisible(caption)) continue;
      const auto captionRect = ScreenSpace::VisibleRectOf(caption);
      const auto discRect = ScreenSpace::VisibleRectOf(OnScreen::Find(fmt::format("{}/{}", badge, disc)));
      const auto badgeRect = ScreenSpace::VisibleRectOf(OnScreen::Find(badge));
      ASSERT_TRUE(captionRect && discRect && badgeRect) << where << ": " << badge;
      EXPECT_FALSE(Meet(*captionRect, *discRect)) << where << ": the caption of " << badge << " over its faces";
      EXPECT_GE(captionRect->min.x, badgeRect->min.x - 1) << where << ": " << badge;
      EXPECT_LE(captionRect->max.x, badgeRect->max.x + 1) << where << ": " << badge;
    }
  };
  InEachSize("lobby_black_friday_badges", true, captionUnderItsDisc);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyBadgeRoomTest,
                         testing::Values(LangSupport::EN, LangSupport::FR, LangSupport::JA),
                         [](const auto& language) { return std::string(EnumName(language.param)); });

}  // namespace
