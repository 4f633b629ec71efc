#include "engine/ui/raw_image.h"

#include "engine/core/not_built.h"

void RawImage::Paint(DrawList& list) { NOT_BUILT(); }
