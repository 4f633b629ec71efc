// Makes the dialog boxes of a level.
#pragma once

#include "engine/scene/component.h"

class DialogUIFactory : public Component {};
