// The picture that covers the start-up and the switches of stage.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class FigurePortrait;
class Image;
class Sprite;

class SplashScreen : public Component {
 public:
  bool isShowing = false;

  void Setup();
  void SetImages(bool isTLS);
  void ShowLoading(bool showLogo, bool fadeIn);
  Task<> FadeOutLoading();
  // Whether it hides the whole screen in this frame: its fading out sets how much shows as the frame begins.
  bool HidesAll() const;

 private:
  using Artwork = std::array<Ref<Sprite>, 5>;

  void OnCreated() override;
  // The heroine and a guest are their own figures, as everywhere else. The figures live in the templates' bundle,
  // which the first start loads while the splash already shows, so they come in, fading, once it has.
  void OnUpdate() override;
  void ShowFigures();
  std::array<Ref<Image>, 5> Images() const { return {imgBgLeft, imgBgRight, imgPlant, imgCharLeft, imgCharRight}; }
  void LoadTLSSprites();

  float fadeTime = 1;
  float fadeDelay = 0.5f;
  Ref<CanvasGroup> loadingUICanvasGroup;
  Ref<SceneObject> rootLogo;
  Ref<Image> imgBgLeft, imgBgRight, imgPlant, imgCharLeft, imgCharRight;
  OptionalRef<FigurePortrait> heroineFigure, guestFigure;
  FIELDS(fadeTime, fadeDelay, loadingUICanvasGroup, rootLogo, imgBgLeft, imgBgRight, imgPlant, imgCharLeft,
         imgCharRight, heroineFigure, guestFigure)

  Artwork defaultArtwork;
  Artwork tlsArtwork;
  bool tlsSpritesLoaded = false;
};
