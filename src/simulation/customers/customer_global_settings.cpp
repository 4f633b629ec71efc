/*
 * Registers the customer settings with the class registry as an Asset.
 */
#include "simulation/customers/customer_global_settings.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CustomerGlobalSettings, Asset);
