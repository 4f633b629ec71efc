// Draws nothing, and catches the pointer.
#pragma once

#include "engine/ui/graphic.h"

class GraphicStub : public Graphic {};
