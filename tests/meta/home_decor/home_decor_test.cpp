/*
 * Brings the game to the state a home test needs by playing short scripts of taps and waits, and
 * by writing to the save where a tap would be slow. StartAt comes first, since the other steps act
 * on a running game; a room must be entered before a slot can be decorated, and a test sets its
 * own balance after entering.
 */
#include "meta/home_decor/home_decor_test.h"

#include "app/g.h"
#include "app/scenes/scene_loader.h"
#include "commerce/currency/player_currency_service.h"
#include "data/save/user_data.h"
#include "meta/home_decor/home_decor_manager.h"
#include "simulation/tutorials/tutorial_type.h"
#include "ui/hub/ui_root.h"

void HomeDecorTest::StartAt(int level) {
  if (game.IsRunning()) {
    // A test may start over at another screen size; deleting the folder after the quit keeps the
    // earlier save out of the new game.
    game.Quit();
    std::filesystem::remove_all(game.Options().dataFolder);
  }
  Play(fmt::format("start-at {}\nuntil playButton\nwait 3", level));
}

void HomeDecorTest::SetStars(int64_t stars) { G::userData->Currencies.Stars = stars; }

int64_t HomeDecorTest::Stars() { return G::playerCurrencyService->GetCount(CurrencyType::Stars); }

void HomeDecorTest::EnterLatestRoom() {
  // The unlock costs 40 stars, so a balance of 5 is raised to 40 while 60 stays as it is.
  SetStars(std::max<int64_t>(Stars(), 40));
  G::userData->Tutorial.StartTutorial(TutorialType::HomeDecorTeaser);
  G::userData->Tutorial.FinishTutorial(TutorialType::HomeDecorTeaser);
  Play("wait 1");
  G::uiRoot->ShowHomeDecorUnlockPopup();
  Play("until HomeDecorUnlockPopup\nwait 1\ntap unlockButton\nuntil HomeDecorRoomView\nwait 4");
}

void HomeDecorTest::DecorateSlot(int slot, bool confirm, int item) {
  // A filled slot shows no mark: the player taps what stands in it.
  const std::string mark = fmt::format("SlotMark{}", slot);
  const std::string target = Sees(mark) ? mark : fmt::format("Slot{}", slot);
  Play(fmt::format("tap {}\nuntil homeDecorShopSmallPanel\nwait 1.5", target));
  Play(fmt::format("tap Item{}\nwait 1.5", item));
  // Without the confirm, the strip stays open with the piece only previewed.
  if (confirm) Play("tap confirmButton\nwait 3");
}

void HomeDecorTest::Picture(const std::string& name) {
  if (const char* folder = std::getenv("SPA_TEST_PICTURES")) Play(fmt::format("shot {}/{}.png", folder, name));
}
