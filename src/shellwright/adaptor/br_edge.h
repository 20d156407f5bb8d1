/*
 * Presents an edge curve as an edge that shares ownership of its own curve copy and can walk the
 * coedges around it.
 */
#pragma once

#include "host/root/shared_ptr.h"
#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrEdge final
    : public MappedBrObject<KyIfcEdgeCurve, KyIBrEdge, TopologyType::Edge> {
public:
    KyIfcBrEdge(KyIfcEdgeCurve* parent, KyIBrFile* owningFile);

    KyIBrVertex* startVertex() const override;
    KyIBrVertex* endVertex() const override;
    KyGe::EntityId curveType() const override;
    KyResult copyCurve(KyGeCurve3d*& result) const override;
    // The caller owns the new curve; curve() below lends the edge's own.
    [[nodiscard]] KyGeCurve3d* copyCurve() const override;
    bool curveAsNurb(KyGeNurbCurve3d& result) const override;
    bool agreesWithCurve() const override;
    void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const override;

    // Null if it has none.
    const KyGeCurve3d* curve() const { return m_curve.get(); }

private:
    KySharedPtr<KyGeCurve3d> m_curve;
    // Mutable because the const walk brings the ring up to date.
    mutable IdRing m_coedges;
};

} // namespace KyIfc
