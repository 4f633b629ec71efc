// Loads and shows adverts (Zoq::Ads).
#pragma once

class AdsManager {
 public:
  void OnApplicationQuit() {}
  bool showingAds = false;
};
