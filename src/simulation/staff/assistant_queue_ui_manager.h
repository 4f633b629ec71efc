// Numbers the stations that wait for an assistant.
#pragma once

#include "engine/core/task.h"

class AssistantQueueUIManager {};
