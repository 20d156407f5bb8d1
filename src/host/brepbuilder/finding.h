// One thing that is wrong with a collected body. A plain value.

#pragma once

#include <cstdint>

using BrepId = std::uint32_t;

struct BrepFinding {
    enum class Fault {
        DegenerateCurve,     // The edge's curve has no ends or no length.
        CurveMissesVertex,   // The edge's curve does not end at a vertex named for it.
        OpenLoop,            // The loop is empty, or a coedge does not start where the last ended.
        EdgeUsedTwiceOneWay, // Two coedges run the same way along the edge, seen from outside.
        EdgeNotShared,       // The edge of a solid has no face on one of its sides.
    };

    Fault fault;
    BrepId piece; // The edge or loop.

    bool operator==(const BrepFinding&) const = default;
};
