// Chapters and their rewards.
#pragma once

#include "engine/core/task.h"

class ChapterService {};
