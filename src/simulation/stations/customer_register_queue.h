// The queue at the cash register.
#pragma once

#include "engine/core/task.h"

class CustomerRegisterQueue {};
