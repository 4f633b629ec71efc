#include "app/scenes/scene_loader.h"

void SceneLoader::UnloadHomeDecor() { NOT_BUILT(); }

void SceneLoader::UnloadMiniGame() { NOT_BUILT(); }
