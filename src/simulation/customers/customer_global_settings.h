// Settings that all customers share.
#pragma once

#include "engine/content/asset.h"

class CustomerGlobalSettings : public Asset {};
