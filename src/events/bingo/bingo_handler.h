// Opens the team bingo board.
#pragma once

#include "engine/core/task.h"

class BingoHandler {};
