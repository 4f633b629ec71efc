// The heroine's figure on result screens, cheering or sad. The event spa dresses her in its own sprites.
#pragma once

#include "engine/scene/component.h"

class Image;
class UIAssetsGatherer;

class HeroineRig : public Component {
 protected:
  // The pose is the ending of the sprites' names.
  void Dress(const std::string& pose, bool themed);
  static void DressPart(const Ref<Image>& image, const std::string& name, bool themed);

 private:
  Ref<SceneObject> rootTLSHatBack, rootTLSHatFront;
  Ref<Image> imgTLSHatBack, imgTLSHatFront, imgBody, imgHairTail;
  OptionalRef<UIAssetsGatherer> uiAssetGatherer;
  FIELDS(rootTLSHatBack, rootTLSHatFront, imgTLSHatBack, imgTLSHatFront, imgBody, imgHairTail, uiAssetGatherer)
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
