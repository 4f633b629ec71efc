// Knows which popups are open.
#pragma once

#include "engine/core/task.h"

class PopupHandler {};
