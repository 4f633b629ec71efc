// Local and push notifications (Zoq::Notif).
#pragma once

class NotificationManager {};
