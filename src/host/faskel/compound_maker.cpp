// Tells Umbrane, as this library is loaded, which instances have which compound.

#include "host/faskel/geometry.h"
#include "host/faskel/topology.h"
#include "host/root/rx_object_impl.h"

namespace KyIfc {
namespace {

// Each use with another class is a separate plain function, so its address fits the `make` field
// of a `Kind`.
template <class Compound>
KyIfcCompoundPtr make() {
    return KyRxObjectImpl<Compound>::createObject();
}

struct Kind {
    KyIfcEntityType entity;
    KyIfcCompoundPtr (*make)();
};

// `isKindOf` also accepts subtypes, so the one row for IfcCurve serves IfcLine and IfcTrimmedCurve
// alike. The first row that matches decides.
constexpr Kind kKinds[] = {
    {KyIfcEntityType::IfcOrientedEdge, make<KyIfcOrientedEdge>},
    {KyIfcEntityType::IfcEdgeCurve, make<KyIfcEdgeCurve>},
    {KyIfcEntityType::IfcCurve, make<KyIfcCurve>},
    {KyIfcEntityType::IfcVertexPoint, make<KyIfcVertexPoint>},
    {KyIfcEntityType::IfcFaceBound, make<KyIfcFaceBound>},
    {KyIfcEntityType::IfcAdvancedFace, make<KyIfcAdvancedFace>},
    {KyIfcEntityType::IfcSurface, make<KyIfcSurface>},
    {KyIfcEntityType::IfcClosedShell, make<KyIfcClosedShell>},
    {KyIfcEntityType::IfcAdvancedBrep, make<KyIfcAdvancedBrep>},
};

KyIfcCompoundPtr makeCompoundFor(const KyIfcEntity& entity) {
    for (const Kind& kind : kKinds) {
        if (entity.isKindOf(kind.entity))
            return kind.make();
    }
    // An instance of an entity outside the table gets no compound.
    return nullptr;
}

// Runs while the library is being loaded. `kKinds` is constexpr, so it is ready by then, whatever
// the order of other initialisers.
[[gnu::constructor]] void installMaker() {
    KyIfcCompound::setMaker(makeCompoundFor);
}

} // namespace
} // namespace KyIfc
