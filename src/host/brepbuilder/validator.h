// Checks the records of a builder, and leaves its findings with that builder for
// `getValidationErrors`.
//
// It does not own the builder, which must outlive it, and shares its thread.

#pragma once

#include "host/alloc/alloc.h"
#include "host/brepbuilder/builder_base.h"

class KY_EXPORT BrepBuilderValidator : public KyAllocated {
public:
    BrepBuilderValidator(const KyGeTol& tolerance, KyBrepBuilderBase* builder)
        : m_tolerance(tolerance), m_builder(builder) {}
    BrepBuilderValidator(const BrepBuilderValidator&) = delete;
    BrepBuilderValidator& operator=(const BrepBuilderValidator&) = delete;
    virtual ~BrepBuilderValidator();

    // Replaces the builder's findings: first those of curves, then of loops, then of the use of
    // edges. Throws only when memory runs out.
    virtual void validate();

    // How far apart two ends may lie that it counts as joined.
    const KyGeTol& tolerance() const { return m_tolerance; }

private:
    void checkCurves(KyArray<BrepFinding>& findings) const;
    void checkLoops(KyArray<BrepFinding>& findings) const;
    void checkEdgeUse(KyArray<BrepFinding>& findings) const;

    bool isClosed(const BldLoop& loop) const;

    KyGeTol m_tolerance;
    KyBrepBuilderBase* m_builder;
};
