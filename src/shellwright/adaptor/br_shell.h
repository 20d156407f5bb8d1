/*
 * Stands for a closed shell, and keeps the ring of its faces between calls so that an unchanged
 * list is not sorted again.
 */
#pragma once

#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrShell final
    : public MappedBrObject<KyIfcClosedShell, KyIBrShell, TopologyType::Shell> {
public:
    using MappedBrObject::MappedBrObject;

    KyIBrComplex* complex() const override;
    void next(const KyIBrFace* start, KyIBrFace*& current) const override;

    KyArray<KyDAIObjectId> faceIds() const;

private:
    mutable IdRing m_faces;
};

} // namespace KyIfc
