// Owns the platform handlers, and runs the platform's half of the start-up: server, time, SDKs and configuration.
#pragma once

#include "engine/core/task.h"

class Main;
namespace gameServer {
class ResponseGetTime;
}

class GameSupport {
 public:
  GameSupport();

  void Init(Ref<Main> inMain, std::function<void(const std::string&)> inOnInternetAvailabilityChanged);
  void Update(float dtSec);
  // A purchase, alert, advert, share or sign-in is under way, for which the game may briefly be in the background.
  bool HasAnyProcess() const;

  std::shared_ptr<class NativeWrapper> nativeWrapper;
  std::shared_ptr<class FirebaseHandler> firebaseHandler;
  std::shared_ptr<class NotificationHandler> notificationHandler;
  std::shared_ptr<class TrackingHandler> trackingHandler;
  std::shared_ptr<class IAPHandler> iapHandler;
  std::shared_ptr<class AdsHandler> adsHandler;
  std::shared_ptr<class FBHandler> fbHandler;
  std::shared_ptr<class ShareHandler> shareHandler;
  std::shared_ptr<class SocialHandler> socialHandler;

  std::shared_ptr<const gameServer::ResponseGetTime> responseGetTime;  // Null when the first request failed.
  bool processingInitialGetTime = false;

 private:
  Task<> InitializeConnectServer();
  void StartDebugTools();
  void Retry();
  Task<bool> Connect();
  Task<> GetTime();
  void InitHandlers();
  Task<> WaitForAdvertSdk() const;
  void StartHandlers();

  Ref<Main> main;
};
