// The roster of the heroine and her assistants.
#pragma once

#include "engine/core/task.h"

class AssistantFactory {};
