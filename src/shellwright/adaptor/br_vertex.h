/*
 * Stands for a vertex that can tell its position but not its neighbours: walks from it to edges,
 * loops or faces throw std::logic_error.
 */
#pragma once

#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrVertex final
    : public MappedBrObject<KyIfcVertexPoint, KyIBrVertex, TopologyType::Vertex> {
public:
    using MappedBrObject::MappedBrObject;

    KyGePoint3d point() const override;

    void next(const KyIBrEdge*, KyIBrEdge*&) const override { throwNotOffered(); }
    void next(const KyIBrLoop*, KyIBrLoop*&) const override { throwNotOffered(); }
    void next(const KyIBrFace*, KyIBrFace*&) const override { throwNotOffered(); }
};

} // namespace KyIfc
