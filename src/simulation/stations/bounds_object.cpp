/*
 * Centres the box on its owner at creation; later moves don't shift it.
 */
#include "simulation/stations/bounds_object.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(BoundsObject, Component);

void BoundsObject::OnCreated() { bounds = {Owner()->Position() - extent * 0.5f, Owner()->Position() + extent * 0.5f}; }
