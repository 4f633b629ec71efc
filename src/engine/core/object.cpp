#include "engine/core/not_built.h"
