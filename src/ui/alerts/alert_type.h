// How a floating alert looks.
#pragma once

#include "engine/core/fields.h"

ENUM(AlertType, Normal, Error);
