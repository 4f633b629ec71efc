// The root component: hands the scene's references to G, starts the game, and passes on frames and platform messages.
#pragma once

#include "engine/scene/component.h"

// A scoped enum has a fixed underlying type, so this declaration is enough to pass it by value
// without including its header.
enum class NativeMessage;

// The references in the first block are saved with the scene, while the rest is state of the
// running game. G is given the references in OnCreated, so they have to be filled in by then.
class Main : public Component {
 public:
  // Writing "class" inside the type declares it on the spot, which spares this header the
  // includes. The later canvas field leaves the word out and can rely on the declaration made
  // here.
  Ref<class Canvas> mainCanvas;
  Ref<SceneObject> contentContainer;
  Ref<class UIManager> ui;
  Ref<class UIRoot> uiRoot;
  Ref<class AudioPlayer> audioPlayer;
  Ref<class SceneLoader> sceneLoader;
  Ref<class DBService> dbService;
  Ref<Canvas> canvas;
  Ref<class LobbyUI> lobbyUI;
  Ref<class WinConditionManager> winConditionManager;
  Ref<class GameSettings> gameSettings;
  Ref<class CustomerPresentationFactory> customerPresentationFactory;
  Ref<class DialogUIFactory> dialogUiFactory;
  Ref<class TutorialUIFactory> tutorialUIFactory;
  Ref<class HudPresentationFactory> hudPresentationFactory;
  Ref<class LevelFinishedWindowFactory> levelFinishedWindowFactory;
  Ref<class StationPresentationFactory> stationPresentationFactory;
  Ref<class SagaMapWindow> sagaMapWindow;
  Ref<class TLSSagaMapWindow> tlsSagaMapWindow;
  Ref<class Camera> sagaMapCamera;
  Ref<class LocationSequenceData> locationSequenceData;
  // Unlike its neighbours this may be left unset, so check it before use.
  OptionalRef<class LevelData> endlessLevelData;
  Ref<class CustomerGlobalSettings> customerGlobalSettings;
  std::vector<Ref<class Sprite>> inBuildSprites;
  // A new reference has to be listed here as well as declared. The debug handler, the counters and
  // the timings are left out because they start afresh with each Main.
  FIELDS(mainCanvas, contentContainer, ui, uiRoot, audioPlayer, sceneLoader, dbService, canvas, lobbyUI,
         winConditionManager, gameSettings, customerPresentationFactory, dialogUiFactory, tutorialUIFactory,
         hudPresentationFactory, levelFinishedWindowFactory, stationPresentationFactory, sagaMapWindow,
         tlsSagaMapWindow, sagaMapCamera, locationSequenceData, endlessLevelData, customerGlobalSettings,
         inBuildSprites)

  const std::shared_ptr<class DebugHandler> debugHandler;
  double startTimestamp = 0;  // Of the start, or of the last return from the background.
  // Pointer presses since startTimestamp, counted once the game is ready.
  double interactionCount = 0;
  float fps = 0;

  Main();
  void ResetInteractionCount() { interactionCount = 0; }
  void OnInternetAvailabilityChanged(const std::string& val);
  void OnReceivedLocalNotification(const std::string& val);

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void OnApplicationPause(bool isPause) override;
  void OnApplicationQuit() override;
  void OnPlatformMessage(NativeMessage message, const std::string& val);
  void RestartStopwatch();

  // The smoothed frame length in seconds from which fps is derived, not the length of the last
  // frame.
  float deltaTime = 0;
};
