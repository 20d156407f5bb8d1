/*
 * Presents an advanced face with its own surface copy, its shell and a walk over its loops.
 */
#pragma once

#include "host/root/shared_ptr.h"
#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrFace final
    : public MappedBrObject<KyIfcAdvancedFace, KyIBrFace, TopologyType::Face> {
public:
    KyIfcBrFace(KyIfcAdvancedFace* parent, KyIBrFile* owningFile);

    bool surfaceAsNurb(KyGeNurbSurface& result) const override;
    // The caller owns the new surface, unlike the one that surface() lends.
    [[nodiscard]] KyGeSurface* copySurface() const override;
    bool findSurfaceType(KyGe::EntityId& result) const override;
    bool agreesWithSurface() const override;
    KyIBrShell* shell() const override;
    void next(const KyIBrLoop* start, KyIBrLoop*& current) const override;

    // Identifiers of face bounds, by which the loops go.
    KyArray<KyDAIObjectId> boundIds() const;

    // The face's own copy, or null.
    KyGeSurface* surface() { return m_surface.get(); }

private:
    KySharedPtr<KyGeSurface> m_surface;
    // Mutable because the const walk updates it.
    mutable IdRing m_loops;
};

} // namespace KyIfc
