// Shows floating alerts.
#pragma once

#include "engine/core/task.h"

class AlertService {};
