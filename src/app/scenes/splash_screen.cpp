/*
 * Draws the loading splash that covers the screen while stages change, in ordinary or event
 * artwork. SetImages picks the artwork, ShowLoading raises the cover and FadeOutLoading takes it
 * away. Between those two, isShowing lets OnUpdate bring in the character figures as they become
 * ready, and HidesAll reports when nothing beneath can be seen.
 */
#include "app/scenes/splash_screen.h"

#include "app/g.h"
#include "assets/asset_manager.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/sprite.h"
#include "engine/motion/tweens.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "ui/widgets/figure_portrait.h"

REGISTER_CLASS(SplashScreen, Component);

namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFigureFadeSeconds = 0.4f;
// Matched by position with Images(): the first name goes to the first image, so both must keep the
// same order.
constexpr std::array kEventSpriteNames = {"TLS_background-left", "TLS_background-right", "TLS_plant",
                                          "TLS_character-talvenia", "TLS_character-rezazu-grandma"};

}  // namespace

void SplashScreen::OnCreated() {
  // The ordinary sprites are remembered here, before SetImages can overwrite them, as they are the
  // only way back from the event artwork.
  std::ranges::transform(Images(), defaultArtwork.begin(), [](const auto& image) { return image->sprite; });
}

// The splash covers the start from its first frame.
void SplashScreen::Setup() {
  loadingUICanvasGroup->alpha = 1;
  isShowing = loadingUICanvasGroup->Owner()->ActiveInHierarchy();
}

void SplashScreen::LoadTLSSprites() {
  std::ranges::transform(kEventSpriteNames, tlsArtwork.begin(),
                         [](const char* name) { return G::asset->GetWorldSprite(name); });
  tlsSpritesLoaded = true;
}

void SplashScreen::SetImages(bool isTLS) {
  if (isTLS && !tlsSpritesLoaded) LoadTLSSprites();
  const auto images = Images();
  for (size_t i = 0; i < images.size(); ++i) images[i]->sprite = (isTLS ? tlsArtwork : defaultArtwork)[i];
  // The heroine is her figure on either splash. The event's has its own character beside her, drawn, in the guest's
  // place.
  imgCharLeft->Owner()->SetActive(false);
  imgCharRight->Owner()->SetActive(isTLS);
  if (guestFigure) guestFigure->Owner()->SetActive(!isTLS);
}

void SplashScreen::OnUpdate() {
  if (isShowing) ShowFigures();
}

// Runs each frame while the splash shows, because ShowOwnFigure may fail at first; a figure that
// fails is tried again in the next frame. One that succeeds is made transparent at once, so it
// doesn't flash before its fade.
void SplashScreen::ShowFigures() {
  for (const auto& figure : {heroineFigure, guestFigure}) {
    if (!figure || figure->IsShowing() || !figure->ShowOwnFigure()) continue;
    figure->SetTint({1, 1, 1, 0});
    Tweens::Value(Ref<Object>(figure), 0, 1, kFigureFadeSeconds, [figure](float alpha) {
      if (figure) figure->SetTint({1, 1, 1, alpha});
    });
  }
}

void SplashScreen::ShowLoading(bool showLogo, bool fadeIn) {
  loadingUICanvasGroup->SetActive(true);
  loadingUICanvasGroup->alpha = fadeIn ? 0 : 1;
  if (fadeIn) Tweens::Fade(loadingUICanvasGroup, 1, kFadeInSeconds);
  // Touches are caught from the start, even while a fade in is still transparent.
  loadingUICanvasGroup->interactable = loadingUICanvasGroup->blocksRaycasts = true;
  rootLogo->SetActive(showLogo);
  isShowing = true;
}

// False during either fade, since alpha is then below 1.
bool SplashScreen::HidesAll() const {
  return isShowing && loadingUICanvasGroup->Owner()->ActiveInHierarchy() && loadingUICanvasGroup->alpha >= 1;
}

Task<> SplashScreen::FadeOutLoading() {
  co_await Delay(fadeDelay);
  // With a fadeTime of 0.5, alpha is 0.6 after 0.2 seconds. A fadeTime of zero skips the loop, and
  // so the division.
  for (const double start = Frame::Time(); Frame::Time() < start + fadeTime; co_await NextFrame()) {
    loadingUICanvasGroup->alpha = 1 - Clamp01(static_cast<float>(Frame::Time() - start) / fadeTime);
  }
  loadingUICanvasGroup->alpha = 0;
  loadingUICanvasGroup->interactable = loadingUICanvasGroup->blocksRaycasts = false;
  loadingUICanvasGroup->SetActive(false);
  isShowing = false;
}
