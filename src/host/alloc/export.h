// Everything is built with hidden visibility. What other shared objects may use says so.

#pragma once

#define KY_EXPORT __attribute__((visibility("default")))
