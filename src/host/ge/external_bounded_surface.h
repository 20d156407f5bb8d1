// A surface whose boundary is kept elsewhere, usually in the loops of a face. In shape and
// parameters it is its base surface, of which it holds a copy. See entity.h for ownership and
// threads.

#pragma once

#include "host/ge/surface.h"

class KY_EXPORT KyGeExternalBoundedSurface : public KyGeSurface {
public:
    // Throws KyError (InvalidInput) when `base` cannot be copied.
    explicit KyGeExternalBoundedSurface(const KyGeSurface& base);

    KyGe::EntityId type() const override { return KyGe::EntityId::ExternalBoundedSurface; }
    [[nodiscard]] KyGeExternalBoundedSurface* copy() const override;
    KyGeParameterBox envelope() const override { return m_base->envelope(); }
    KyGePoint3d pointAt(double u, double v) const override { return m_base->pointAt(u, v); }
    KyGeVector3d normalAt(double u, double v) const override { return m_base->normalAt(u, v); }
    bool isClosedInU(const KyGeTol& tolerance) const override;
    bool isClosedInV(const KyGeTol& tolerance) const override;

    const KyGeSurface& base() const { return *m_base; }

    // Sets `result` to a new copy of the base surface, which the caller owns.
    void getBaseSurface(KyGeSurface*& result) const { result = m_base->copy(); }

private:
    std::unique_ptr<KyGeNurbSurface> toNurb() const override;

    std::unique_ptr<const KyGeSurface> m_base;
};
