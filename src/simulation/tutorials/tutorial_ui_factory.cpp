#include "simulation/tutorials/tutorial_ui_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(TutorialUIFactory, Component);
