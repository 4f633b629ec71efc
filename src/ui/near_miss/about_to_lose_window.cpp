/*
 * Stands between the player's wish to quit or restart and the action that does it. Setting it up
 * dresses the window, keeps the action and opens the first page; each tap on the action button
 * opens the next, and once none is left the window closes and the action runs. The close button
 * takes the other way out: it hides the window and resumes the game without running the action.
 * Once the player has confirmed, both buttons are ignored.
 */
#include "ui/near_miss/about_to_lose_window.h"

#include "app/g.h"
#include "app/signals/f.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "events/time_limited_spa/time_limited_spa_level_progress_view.h"
#include "events/time_limited_spa/time_limited_spa_manager.h"
#include "framework/copy/copy_manager.h"
#include "framework/util/ui_extensions.h"
#include "framework/zoq.h"
#include "simulation/level/game_time_manager.h"
#include "simulation/level/level_data_storage.h"
#include "simulation/level/time_state.h"
#include "ui/widgets/custom_button.h"

REGISTER_CLASS(AboutToLoseWindow, LastChancePopup);

void AboutToLoseWindow::OnCreated() {
  closeButton->onClick.Add(this, &AboutToLoseWindow::OnClose);
  actionButton->onClick.Add(this, &AboutToLoseWindow::DoAction);
  // Read before the first dressing, which overwrites these images; read later, they could be the
  // event's sprites.
  defaultPopupOuterBGSprite = popupOuterBG->sprite;
  defaultPopupInnerBGSprite = popupInnerBG->sprite;
  defaultPopupTitleBGSprite = popupTitleBG->sprite;
}

Task<> AboutToLoseWindow::SetUp(LoseAction loseAction, std::function<void()> action) {
  const bool tls = G::levelDataStorage->isTLSSaga;
  Dress(tls);
  Action = std::move(action);
  confirmed = false;
  // A restart is named by its action's own word, the same in every language; a quit speaks the player's language.
  loseAction == LoseAction::Restart ? actionText->SetText("Restart") : SetQuitTexts(tls);

  // The first page opens here, not on a tap. With two pages, the first tap opens the second and
  // the next tap closes the window and acts.
  SetPages(LastTryWindows());
  TryOpenNextLastTryWindow();
  return {};
}

void AboutToLoseWindow::Dress(bool tls) {
  rootTls->SetActive(tls);
  const auto dress = [tls](const Ref<Image>& image, const char* eventSprite, const Ref<Sprite>& usual = nullptr) {
    TrySetSprite(image, tls ? G::asset->GetWorldSprite(eventSprite) : usual);
  };
  dress(popupOuterBG, popupOuterBGSpriteName, defaultPopupOuterBGSprite);
  dress(popupInnerBG, popupInnerBGSpriteName, defaultPopupInnerBGSprite);
  dress(popupTitleBG, popupTitleBGSpriteName, defaultPopupTitleBGSprite);
  // Past this point the level is the event's, so the two images dressed without a usual sprite are
  // never handed the null default.
  if (!tls) return;

  dress(tlsHeroine, talveniaSad);
  dress(tlsProgressBackground, spriteTLSBlockProgressName);
  levelProgressView->Setup(G::timeLimitedSpaManager->cacheLastLevelProgress, false);
  Detach(levelProgressView->ShowAboutToLoseProgressAnimation());
}

void AboutToLoseWindow::SetQuitTexts(bool tls) {
  const auto copy = [](std::string_view key) { return Zoq::Copy()->GetCopy(key); };
  headerText->SetText(copy(tls ? "Popup_TLS_Quit_Title" : "Popup_Quit_Lose_Heart_Header"));
  descriptionText->SetText(copy(tls ? "Popup_TLS_Quit_Desc" : "Popup_Quit_Lose_Heart_Desc"));
  actionText->SetText(copy(tls ? "Popup_TLS_Quit_Button" : "Popup_Quit_Lose_Heart_Button"));
  TrySetText(energyLabel, copy("Popup_Quit_Lose_Heart_One_Desc"));
}

LastChancePopup::Pages AboutToLoseWindow::LastTryWindows() {
  const bool tls = G::levelDataStorage->isTLSSaga;
  Pages pages = StreakPages(/*withEvents=*/!tls);
  // The page of costs comes last, and is left out where the streak pages already fill all their
  // kinds.
  if (pages.size() < kStreakPageKinds) pages.push_back(tls ? ProgressPage() : CurrenciesOrProgressPage());
  return pages;
}

void AboutToLoseWindow::DoAction() {
  // `confirmed` is asked first, so that a tap during the closing neither opens a page nor starts a
  // second closing.
  if (!confirmed && !TryOpenNextLastTryWindow()) Detach(AnimateHide());
}

Task<> AboutToLoseWindow::AnimateHide() {
  // Set before the first wait, since the buttons can still be tapped during both waits below. The
  // action comes after them, once the window is hidden.
  confirmed = true;
  co_await PlayClosing(popupAnim);
  co_await Hide();
  if (Action) Action();
}

void AboutToLoseWindow::OnClose() {
  if (confirmed) return;
  Detach(Hide());
  // The pause is lifted at once, without waiting for the detached hiding to end.
  G::gameTimeManager->PauseGameAction(false, PauseType::Regular);
  F::PauseMenuOpened(false);
}
