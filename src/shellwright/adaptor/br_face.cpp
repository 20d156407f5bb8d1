/*
 * Answers for an advanced face from a surface copied at construction and from attributes read on
 * demand. Its shell is found through the recorded owners, and its loops through the identifiers of
 * its bounds.
 */
#include "shellwright/adaptor/br_face.h"

#include "host/faskel/geometry.h"
#include "shellwright/adaptor/as_nurb.h"
#include "shellwright/adaptor/br_loop.h"
#include "shellwright/adaptor/br_shell.h"

namespace KyIfc {

KyIfcBrFace::KyIfcBrFace(KyIfcAdvancedFace* parent, KyIBrFile* owningFile)
    : MappedBrObject(parent, owningFile),
      m_surface(geometryAt<KyIfcSurface>(KyIfcAttribute::FaceSurface)->surface().copy()) {}

bool KyIfcBrFace::surfaceAsNurb(KyGeNurbSurface& result) const {
    return assignAsNurb(result, m_surface.get());
}

KyGeSurface* KyIfcBrFace::copySurface() const {
    return m_surface ? m_surface->copy() : nullptr;
}

// Leaves the result untouched when it returns false.
bool KyIfcBrFace::findSurfaceType(KyGe::EntityId& result) const {
    if (!m_surface)
        return false;
    result = m_surface->type();
    return true;
}

bool KyIfcBrFace::agreesWithSurface() const {
    return read<bool>(KyIfcAttribute::SameSense);
}

KyIBrShell* KyIfcBrFace::shell() const {
    return findFirstOwner<KyIfcBrShell>();
}

// The bounds are read from the model again at each step, and the ring is matched to them before
// the walk moves on.
void KyIfcBrFace::next(const KyIBrLoop* start, KyIBrLoop*& current) const {
    advance<KyIfcBrLoop>(m_loops.over(boundIds()), start, current);
}

KyArray<KyDAIObjectId> KyIfcBrFace::boundIds() const {
    return read<KyArray<KyDAIObjectId>>(KyIfcAttribute::Bounds);
}

} // namespace KyIfc
