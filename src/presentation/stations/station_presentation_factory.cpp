#include "presentation/stations/station_presentation_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(StationPresentationFactory, Component);
