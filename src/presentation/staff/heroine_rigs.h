// The heroine's figure on result screens, cheering or sad: her level figure, rendered in the window and playing its
// own cheer or slump. The event spa dresses her in its own drawn costume, which has no figure.
#pragma once

#include "engine/scene/component.h"

class FigurePortrait;
class Image;
class UIAssetsGatherer;

class HeroineRig : public Component {
 protected:
  // The pose is the ending of the sprites' names, and move the figure's trigger for it.
  void Dress(const std::string& pose, const std::string& move, bool themed);
  static void DressPart(const Ref<Image>& image, const std::string& name);
  static void DressHat(const Ref<Image>& image, const std::string& name);

 private:
  Ref<SceneObject> rootTLSHatBack, rootTLSHatFront;
  Ref<Image> imgTLSHatBack, imgTLSHatFront, imgBody, imgHairTail;
  OptionalRef<UIAssetsGatherer> uiAssetGatherer;
  // The drawn costume's layers, and the figure shown in their place outside the event spa.
  Ref<SceneObject> drawn;
  Ref<FigurePortrait> figure;
  FIELDS(rootTLSHatBack, rootTLSHatFront, imgTLSHatBack, imgTLSHatFront, imgBody, imgHairTail, uiAssetGatherer, drawn,
         figure)
};

class TalveniaHappy : public HeroineRig {
 public:
  void Refresh(bool forceTLS = false);

 private:
  void OnCreated() override { Refresh(); }

  Ref<Image> imgHandLeft, imgHandRight;
  FIELDS(imgHandLeft, imgHandRight)
};

class TalveniaSad : public HeroineRig {
 public:
  void Refresh();

 private:
  void OnCreated() override { Refresh(); }

  Ref<Image> imgHand;
  FIELDS(imgHand)
};
