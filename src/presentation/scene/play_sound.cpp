#include "presentation/scene/play_sound.h"

#include "engine/core/not_built.h"

void SoundCue::Play() const { NOT_BUILT(); }
