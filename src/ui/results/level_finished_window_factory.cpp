#include "ui/results/level_finished_window_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LevelFinishedWindowFactory, Component);
