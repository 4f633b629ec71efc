// The player's consent to the use of their data, and the window that asks for it. Reached as Zoq::GDPR().
#pragma once

#include "engine/scene/component.h"

class GDPRPrefab;

ENUM(GDPRPopupShowSource, Initialize = 1, ButtonWarning, ButtonSetting);

struct GDPRData {
  bool affectedArea = false;  // Consent must be asked for where the player is.
  bool analyticsEnabled = true;
  bool supportEnabled = true;
  bool advertisingEnabled = true;
  bool facebookEnabled = true;
  FIELDS(affectedArea, analyticsEnabled, supportEnabled, advertisingEnabled, facebookEnabled)

  bool AllGiven() const { return analyticsEnabled && supportEnabled && advertisingEnabled && facebookEnabled; }
};

class GDPRManager {
 public:
  // Reads the stored choices and lets the game's start go on. The window will open under the transform.
  void Init(std::function<void()> inOnInitGame, Ref<SceneObject> transform);
  // There is no location service to ask, so the area stays as it is.
  Task<> GetGeolocation(std::string forceCountryCode = {});
  void Show(GDPRPopupShowSource source, std::function<void()> onCloseCallback);
  void SaveGDPR(bool analytics, bool support, bool advertising, bool facebook);
  bool IsGDPRPrefabDestroyed() const { return !gdprPrefab; }
  bool IsPrivacyDataAuthorized() const { return data.analyticsEnabled; }

  GDPRData data;

 private:
  Ref<GDPRPrefab> gdprPrefab;
  Ref<SceneObject> parentTransform;
  std::function<void()> onInitGame;
};
