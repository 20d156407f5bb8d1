/*
 * Fills the compounds of surfaces and curves by handing their instance to the rebuild functions
 * through an InstanceReader. Those functions report bad data by throwing; `succeeds` turns that
 * into the plain true or false that `rebuild` answers. Points are read the same way, without a
 * compound.
 */
#include "host/faskel/geometry.h"

#include "host/faskel/rebuild.h"
#include "host/root/rx_class.h"

namespace KyIfc {
namespace {

// Runs `read`, and answers whether the data that it met was consistent.
template <class Read>
bool succeeds(Read read) {
    try {
        read();
        return true;
    } catch (const KyError& error) {
        // Only bad data counts as an answer. Any other error goes on to the caller.
        if (error.code() != KyResult::InvalidInput)
            throw;
        return false;
    }
}

} // namespace

KY_DEFINE_HOST_CLASS(KyIfcSurface, KyIfcCompound, u"KyIfcSurface", nullptr)
KY_DEFINE_HOST_CLASS(KyIfcCurve, KyIfcCompound, u"KyIfcCurve", nullptr)

bool KyIfcSurface::rebuild() {
    // The member is assigned only after the rebuild returns, so a throw leaves the earlier surface
    // in place.
    return succeeds([this] { m_surface = rebuildSurface(InstanceReader(*entity())); });
}

bool KyIfcCurve::rebuild() {
    return succeeds(
        [this] { m_curve = rebuildCurve(InstanceReader(*entity()), *owningIfcFile()); });
}

std::optional<KyGePoint3d> cartesianPointOf(const KyIfcEntity& entity) {
    std::optional<KyGePoint3d> point;
    // The answer can be ignored: if reading throws, `point` is still empty.
    succeeds([&] { point = InstanceReader(entity).asPoint(); });
    return point;
}

} // namespace KyIfc
