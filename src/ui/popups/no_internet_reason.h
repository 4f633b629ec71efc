// What could not be reached, or kept: a download that came, on a device with no room left for it, is no fault of the
// connection.
#pragma once

#include "engine/core/fields.h"

ENUM(NoInternetReason, NoInternet, FailedGetTime, FailedDownloadHeader, FailedDownloadBundle, NoRoomForDownload);
