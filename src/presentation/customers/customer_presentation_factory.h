// Keeps the widgets above the customers.
#pragma once

#include "engine/scene/component.h"

class CustomerPresentationFactory : public Component {};
