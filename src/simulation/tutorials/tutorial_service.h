// Chooses and plays tutorials.
#pragma once

#include "engine/core/task.h"

class TutorialService {};
