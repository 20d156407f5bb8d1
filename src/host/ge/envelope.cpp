/*
 * Finds bounds for a plane or cylinder that has none, from the curves and points that lie on it.
 * The constructor takes the surface's frame, the add calls grow one range along each axis of that
 * frame, and `resetEnvelope` then turns the ranges into limits for u and v. Add everything before
 * that last call.
 */
#include "host/ge/envelope.h"

#include "host/ge/ellipse_arc.h"

namespace KyGeEnvelopUtils {
namespace {

void includeRange(KyGeInterval& extent, const KyGeInterval& range) {
    extent.include(range.lowerBound());
    extent.include(range.upperBound());
}

KyGeInterval widened(const KyGeInterval& range, double margin) {
    return {range.lowerBound() - margin, range.upperBound() + margin};
}

} // namespace

SurfaceEnvelopeHelper::SurfaceEnvelopeHelper(const KyGeSurface* surface) {
    const auto* analytic = dynamic_cast<const KyGeAnalyticSurface*>(surface);
    // Without a frame the add calls do nothing, so a surface that is bounded already, or not
    // analytic, keeps its envelope.
    if (analytic && !analytic->envelope().isBounded())
        m_frame = analytic->frame();
}

bool SurfaceEnvelopeHelper::hasFailed() const {
    // Testing `m_x` alone for emptiness is enough, because the add calls grow all three ranges
    // together.
    return !m_x.isEmpty() && !(m_x.isBounded() && m_y.isBounded() && m_z.isBounded());
}

void SurfaceEnvelopeHelper::addCurve(const KyGeCurve3d& curve) {
    if (!m_frame || !curve.interval().isBounded())
        return;
    includeRange(m_x, curve.extentAlong(m_frame->origin(), m_frame->xAxis()));
    includeRange(m_y, curve.extentAlong(m_frame->origin(), m_frame->yAxis()));
    includeRange(m_z, curve.extentAlong(m_frame->origin(), m_frame->zAxis()));
}

void SurfaceEnvelopeHelper::addPoint(const KyGePoint3d& point) {
    if (!m_frame)
        return;
    const KyGePoint3d local = m_frame->coordinatesOf(point);
    m_x.include(local.x);
    m_y.include(local.y);
    m_z.include(local.z);
}

void SurfaceEnvelopeHelper::resetEnvelope(KyGeSurface& surface, double margin) const {
    auto* analytic = dynamic_cast<KyGeAnalyticSurface*>(&surface);
    if (!analytic || m_x.isEmpty() || hasFailed())
        return;

    const bool isCylinder = surface.type() == KyGe::EntityId::CylinderSurface;
    KyGeParameterBox box = surface.envelope();
    // Only an open side is replaced. On a plane u follows x and v follows y; on a cylinder u
    // becomes a whole turn and v follows z. Heights from 0 to 10 with a margin of 1 give v from -1
    // to 11.
    if (!box.u.isBounded())
        box.u = isCylinder ? KyGeInterval(0, KyGe::kFullTurn) : widened(m_x, margin);
    if (!box.v.isBounded())
        box.v = widened(isCylinder ? m_z : m_y, margin);
    analytic->setEnvelope(box);
}

} // namespace KyGeEnvelopUtils
