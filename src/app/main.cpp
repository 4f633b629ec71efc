/*
 * Drives the game from the scene's root object. OnCreated prepares the loading progress, the
 * stopwatch and the platform messages, then lets G begin the start-up; after that each frame,
 * pause and quit is passed on to G, while platform messages go to G or to the handler concerned.
 * The stopwatch and the interaction count describe the current stay in the foreground and restart
 * together.
 */
#include "app/main.h"

#include "app/g.h"
#include "app/game_support.h"
#include "app/scenes/scene_loader.h"
#include "data/db/db_service.h"
#include "debug/debug_handler.h"
#include "engine/core/class_registry.h"
#include "engine/core/frame.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "events/time_limited_spa/tls_saga_map_window.h"
#include "framework/app_manager.h"
#include "framework/audio/audio_player.h"
#include "framework/audio/game_settings.h"
#include "framework/native/native_wrapper.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_window.h"
#include "platform/native/native_message.h"
#include "presentation/customers/customer_presentation_factory.h"
#include "presentation/hud/hud_presentation_factory.h"
#include "presentation/stations/station_presentation_factory.h"
#include "services/notifications/notification_handler.h"
#include "services/share/share_handler.h"
#include "services/tracking/tracking_handler.h"
#include "simulation/customers/customer_global_settings.h"
#include "simulation/level/level_data.h"
#include "simulation/level/location_sequence_data.h"
#include "simulation/level/win_condition_manager.h"
#include "simulation/level_events/dialog_ui_factory.h"
#include "simulation/tutorials/tutorial_ui_factory.h"
#include "ui/hub/ui_manager.h"
#include "ui/hub/ui_root.h"
#include "ui/lobby/lobby_ui.h"
#include "ui/results/level_finished_window_factory.h"

REGISTER_CLASS(Main, Component);

namespace {

// Three of these are counted in GameSupport::InitializeConnectServer, so a step added or removed
// there affects this total.
constexpr int kStartUpSteps = 9;
constexpr int kFramesPerSecond = 60;
constexpr float kFrameRateSmoothing = 0.1f;

}  // namespace

Main::Main() : debugHandler(std::make_shared<DebugHandler>()) {}

void Main::OnCreated() {
  // Uses Main's own field, as G has not been given the scene's references yet. The progress must
  // be open before G::Init, since the start-up adds steps to it.
  sceneLoader->StartLoadingProgress("Game Start", kStartUpSteps, "Loading");
  RestartStopwatch();
  AppManager::Instance();
  Zoq::BeginTiming("Main Awake");
  NativeMessages::Received().Add(this, &Main::OnPlatformMessage);
  Host::SetTargetFrameRate(kFramesPerSecond);
  Host::KeepScreenAwake(true);
  G::Init(this);
}

void Main::OnUpdate() {
  G::DoUpdate(Frame::DeltaTime());
  // Moves a tenth of the way towards the latest frame's length, so one slow frame barely shows. It
  // starts from 0 and reads too fast at first: with steady frames of 0.02 seconds it goes 0.002,
  // 0.0038 and so on, and fps shows 500, then about 263, before settling near 50.
  deltaTime += (Frame::RealDeltaTime() - deltaTime) * kFrameRateSmoothing;
  fps = 1 / deltaTime;
  // Presses during loading are not counted, because gameReady is still false.
  if (G::gameReady && Input::PointerPressed()) {
    ++interactionCount;
    G::gameSupport->trackingHandler->TrackFirstInteractionTime();
  }
  debugHandler->DoUpdate();
  if (G::initialized) debugHandler->OnGUI();
}

void Main::OnApplicationPause(bool isPause) {
  // Restarts only on the way back, and before G hears of it. On the way out the old figures are
  // left in place, so they still describe the stay that is ending while G handles the pause.
  if (!isPause) RestartStopwatch();
  G::ApplicationPause(isPause);
}

void Main::OnApplicationQuit() { G::ApplicationQuit(); }

void Main::RestartStopwatch() {
  startTimestamp = Frame::RealTime();
  ResetInteractionCount();
}

void Main::OnPlatformMessage(NativeMessage message, const std::string& val) {
  // There is no default case, so that a compiler can warn when a new message is not listed.
  // Messages that need no action are named at the end for the same reason.
  switch (message) {
    case NativeMessage::InternetAvailabilityChanged: return OnInternetAvailabilityChanged(val);
    case NativeMessage::NativeAlertClicked: G::gameSupport->nativeWrapper->nativeAlertShowing = false; return;
    case NativeMessage::BackButtonPressed: return G::OnBackButtonPressed();
    case NativeMessage::ShareSuccess: return G::gameSupport->shareHandler->OnShareSuccess(val);
    case NativeMessage::ShareFailed: return G::gameSupport->shareHandler->OnShareFailed(val);
    case NativeMessage::ReceivedLocalNotification: return OnReceivedLocalNotification(val);
    case NativeMessage::ReceiveURLScheme: return G::OnReceiveURLScheme(val);
    case NativeMessage::PlatformServiceSignedIn: return G::OnPlatformServiceSignedIn(val);
    case NativeMessage::PermissionRequested:
    case NativeMessage::ReceivedSilentPush:
    case NativeMessage::GoogleCloudSaveFinished: return;
  }
}

void Main::OnInternetAvailabilityChanged(const std::string& val) { G::OnInternetAvailabilityChanged(val); }

void Main::OnReceivedLocalNotification(const std::string& val) {
  G::gameSupport->notificationHandler->OnReceivedLocalNotification(val);
  // Cleared after the handler has run, so that the launch type is still there while the
  // notification is being handled.
  G::gameSupport->nativeWrapper->ClearLaunchedFromLocalNotificationType();
}
