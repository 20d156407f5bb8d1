/*
 * Presents an oriented edge as a coedge that keeps no pointers to its edge or loop but finds them
 * when asked.
 */
#pragma once

#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrCoedge final
    : public MappedBrObject<KyIfcOrientedEdge, KyIBrCoedge, TopologyType::Coedge> {
public:
    using MappedBrObject::MappedBrObject;

    KyIBrEdge* edge() const override;
    KyIBrLoop* loop() const override;
    void next(const KyIBrCoedge* start, KyIBrCoedge*& current) const override;
};

} // namespace KyIfc
