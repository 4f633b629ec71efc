// Takes a purchase from the request to its rewards.
#pragma once

#include "engine/core/task.h"

class CommerceService {};
