#include "data/save/progress.h"

#include "engine/core/not_built.h"

void Progress::VerifyAllStationsPresent() { NOT_BUILT(); }

void Progress::MergeWithOtherData(const Progress& other) { NOT_BUILT(); }
