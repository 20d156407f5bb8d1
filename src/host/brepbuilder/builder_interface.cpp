/*
 * Anchors the builder interface by defining its virtual destructor out of line.
 */
#include "host/brepbuilder/builder_interface.h"

KyIBrepBuilder::~KyIBrepBuilder() = default;
