// Clones the templates of stations and of the things on them, from whichever bundle holds them.
#pragma once

#include "engine/scene/scene_object.h"
#include "simulation/stations/station_type.h"

namespace StationTemplates {

Ref<SceneObject> CloneFor(StationType type, const std::string& name, Ref<SceneObject> parent);

}  // namespace StationTemplates
