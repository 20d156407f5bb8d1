#pragma once

#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrLoop final
    : public MappedBrObject<KyIfcFaceBound, KyIBrLoop, TopologyType::Loop> {
public:
    using MappedBrObject::MappedBrObject;

    KyIBrFace* face() const override;

    // Coedges come in the direction of the bound; vertices always in that of its edge loop.
    void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const override;
    void next(const KyIBrVertex* start, KyIBrVertex*& current) const override;

    bool agreesWith(const KyIBrCoedge* coedge) const override;

    void findPath(const KyIBrCoedge*, KyGeNurbCurve3d&) const override { throwNotOffered(); }
    void findParameterPath(const KyIBrCoedge*, KyGeNurbCurve3d&) const override {
        throwNotOffered();
    }
    void findParameterBox(KyGeParameterBox&) const override { throwNotOffered(); }
    bool isHole() const override { throwNotOffered(); }
    bool touches(const KyIBrVertex*) const override { throwNotOffered(); }

    // The EdgeList of the bound's edge loop.
    KyArray<KyDAIObjectId> coedgeIds() const;

private:
    mutable IdRing m_coedges;
    mutable IdRing m_vertices;
    mutable KyArray<KyDAIObjectId> m_vertexSource; // The EdgeList that m_vertices came from.
};

} // namespace KyIfc
