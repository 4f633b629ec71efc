// Probes the connection.
#pragma once

#include "engine/core/task.h"

class NetworkService {};
