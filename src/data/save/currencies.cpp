#include "data/save/currencies.h"

#include "engine/core/not_built.h"

void Currencies::MergeWithOtherData(const Currencies& other) { NOT_BUILT(); }
