/*
 * Defines the virtual destructor of the geometry base outside its header.
 */
#include "host/ge/entity.h"

KyGeEntity3d::~KyGeEntity3d() = default;
