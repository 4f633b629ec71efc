#include "presentation/scene/grow_on_start.h"

#include "engine/core/not_built.h"

void GrowOnStart::OnStart() { NOT_BUILT(); }

void GrowOnStart::OnUpdate() { NOT_BUILT(); }

void GrowOnStart::OnDestroyed() { NOT_BUILT(); }
