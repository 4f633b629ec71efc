// What could not be reached.
#pragma once

#include "engine/core/fields.h"

ENUM(NoInternetReason, NoInternet, FailedGetTime, FailedDownloadHeader, FailedDownloadBundle);
