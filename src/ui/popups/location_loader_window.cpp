#include "ui/popups/location_loader_window.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(LocationLoaderWindow, Component);
