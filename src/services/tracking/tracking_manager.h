// Sends analytics events (Zoq::Tracking).
#pragma once

class TrackingManager {};
