// What the generated operations on whole instances call.

#pragma once

#include "brisane/instances/comparison.h"
#include "brisane/instances/inverses.h"
