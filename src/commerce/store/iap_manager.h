// The framework's side of store purchases (Zoq::IAP).
#pragma once

class IAPManager {};
