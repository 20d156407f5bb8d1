/*
 * Answers from a private copy of the base surface, so later changes to the caller's surface have
 * no effect here.
 */
#include "host/ge/external_bounded_surface.h"

#include "host/ge/nurb_surface.h"
#include "host/ge/require.h"

KyGeExternalBoundedSurface::KyGeExternalBoundedSurface(const KyGeSurface& base)
    : m_base(copyOf(base)) {
    KyGe::require(m_base != nullptr);
}

KyGeExternalBoundedSurface* KyGeExternalBoundedSurface::copy() const {
    return new KyGeExternalBoundedSurface(*m_base);
}

bool KyGeExternalBoundedSurface::isClosedInU(const KyGeTol& tolerance) const {
    return m_base->isClosedInU(tolerance);
}

bool KyGeExternalBoundedSurface::isClosedInV(const KyGeTol& tolerance) const {
    return m_base->isClosedInV(tolerance);
}

// KyGeNurbSurface::convertFrom looks through this wrapper and has already refused a cylinder whose
// parameters must stay, so passing false here loses nothing.
std::unique_ptr<KyGeNurbSurface> KyGeExternalBoundedSurface::toNurb() const {
    return std::unique_ptr<KyGeNurbSurface>(
        KyGeNurbSurface::convertFrom(*m_base, KyGeContext::gTol, false));
}
