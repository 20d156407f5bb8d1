// Finds the part of an unbounded plane or cylinder that a face takes up, from the face's edges.
//
// A helper keeps nothing of what it is given, and belongs to one thread at a time.

#pragma once

#include <optional>

#include "host/ge/curve.h"
#include "host/ge/surface.h"

namespace KyGeEnvelopUtils {

class KY_EXPORT SurfaceEnvelopeHelper {
public:
    // `surface` may be null.
    explicit SurfaceEnvelopeHelper(const KyGeSurface* surface);

    // True for a surface that is still unbounded. For any other the helper does nothing.
    bool collectsCurves() const { return m_frame.has_value(); }

    // True once something was added that has no finite place on the surface.
    bool hasFailed() const;

    // A curve without ends says nothing of where its edge is and adds nothing: add the edge's
    // vertices instead.
    void addCurve(const KyGeCurve3d& curve);
    void addPoint(const KyGePoint3d& point);

    // Bounds `surface`, in each direction in which it is unbounded, by what was added and `margin`
    // more on either side. A cylinder so keeps its angles. Does nothing if nothing was added.
    void resetEnvelope(KyGeSurface& surface, double margin) const;

private:
    std::optional<KyGeFrame> m_frame;

    // What was added, along the axes of the frame.
    KyGeInterval m_x = KyGeInterval::empty();
    KyGeInterval m_y = KyGeInterval::empty();
    KyGeInterval m_z = KyGeInterval::empty();
};

} // namespace KyGeEnvelopUtils
