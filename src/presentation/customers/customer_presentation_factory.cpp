#include "presentation/customers/customer_presentation_factory.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(CustomerPresentationFactory, Component);
