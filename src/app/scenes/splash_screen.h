// The picture that covers the start-up and the switches of stage.
#pragma once

#include "engine/scene/component.h"

class CanvasGroup;
class Image;
class Sprite;

class SplashScreen : public Component {
 public:
  bool isShowing = false;

  void Setup();
  void SetImages(bool isTLS);
  void ShowLoading(bool showLogo, bool fadeIn);
  Task<> FadeOutLoading();

 private:
  using Artwork = std::array<Ref<Sprite>, 5>;

  void OnCreated() override;
  std::array<Ref<Image>, 5> Images() const { return {imgBgLeft, imgBgRight, imgPlant, imgCharLeft, imgCharRight}; }
  void LoadTLSSprites();

  float fadeTime = 1;
  float fadeDelay = 0.5f;
  Ref<CanvasGroup> loadingUICanvasGroup;
  Ref<SceneObject> rootLogo;
  Ref<Image> imgBgLeft, imgBgRight, imgPlant, imgCharLeft, imgCharRight;
  FIELDS(fadeTime, fadeDelay, loadingUICanvasGroup, rootLogo, imgBgLeft, imgBgRight, imgPlant, imgCharLeft,
         imgCharRight)

  Artwork defaultArtwork;
  Artwork tlsArtwork;
  bool tlsSpritesLoaded = false;
};
