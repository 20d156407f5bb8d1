// The B-rep as a whole, and its one complex. Both stand for the IfcAdvancedBrep.

#pragma once

#include <memory>

#include "shellwright/adaptor/br_object.h"

namespace KyIfc {

class KY_EXPORT KyIfcBrComplex final : public BrObject<KyIfcAdvancedBrep, KyIBrComplex> {
public:
    using BrObject::BrObject;

    void next(const KyIBrShell* start, KyIBrShell*& current) const override;
};

class KY_EXPORT KyIfcBrBrep final : public BrObject<KyIfcAdvancedBrep, KyIBrBrep> {
public:
    KyIfcBrBrep(KyIfcAdvancedBrep* parent, KyIBrFile* owningFile);

    KyIfcBrComplex* complex() const { return m_complex.get(); }

private:
    std::unique_ptr<KyIfcBrComplex> m_complex;
};

} // namespace KyIfc
