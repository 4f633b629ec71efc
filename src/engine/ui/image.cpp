#include "engine/ui/image.h"

#include "engine/core/not_built.h"

void Image::SetNativeSize() { NOT_BUILT(); }

void Image::Paint(DrawList& list) { NOT_BUILT(); }

void Image::OnCreated() { NOT_BUILT(); }
