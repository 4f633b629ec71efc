#include "app/scenes/scene_loader.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(SceneLoader, Component);
