// Opens the daily calendar.
#pragma once

#include "engine/core/task.h"

class DailyCalendarHandler {};
