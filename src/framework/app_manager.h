// The framework's root: owns the managers that Zoq hands out, starts them in two stages and steps them each frame.
#pragma once

#include "engine/scene/component.h"

class CoroutineCache;
class Main;

class AppManager : public Component {
 public:
  // The first call builds the managers and starts to download the content headers.
  static AppManager* Instance();

  AppManager();
  ~AppManager() override;

  // Before the server connection.
  void Init(Ref<Main> main);
  // After it: audio, copy texts, input and the inbox.
  void BootUp();
  void Shutdown();

  bool initialized = false;

 private:
  friend class Zoq;
  struct Managers;

  void OnUpdate() override;
  void OnApplicationQuit() override;

  std::unique_ptr<Managers> managers;
  Ref<CoroutineCache> coroutineCache;
  float dtBuff = 0;
};
