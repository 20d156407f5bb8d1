// How the builder writes faces and their surfaces.

#include <numeric>

#include "host/ge/external_bounded_surface.h"
#include "host/ge/nurb_surface.h"
#include "shellwright/builder/new_entity.h"
#include "shellwright/builder/shellwright.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;

// The numbers that the data-access layer takes for a LOGICAL.
constexpr unsigned kUnknown = 4;
constexpr unsigned logical(bool value) {
    return value ? 1 : 0;
}

// Cuts `values` into rows of `rowLength`, each value as `convert` makes it.
template <class T, class Convert>
auto rowsOf(const KyArray<T>& values, unsigned rowLength, Convert convert) {
    KyArray<KyArray<std::invoke_result_t<Convert, const T&>>> rows;
    rows.resize(values.size() / rowLength);
    const T* value = values.begin();
    for (auto& row : rows) {
        row.reserve(rowLength);
        while (row.size() < rowLength)
            row.push_back(convert(*value++));
    }
    return rows;
}

// A knot vector as IFC writes it: each distinct knot once, with how often it stands.
struct DistinctKnots {
    KyArray<double> knots;
    KyArray<int> multiplicities;
};

// What IFC asks of the knots of a B-spline of `degree` over `count` control points, in the form
// they are written: two distinct knots at least, rising; no inner knot more often than the degree,
// no end knot more often than once more; and, in all, as many as the degree and the points need.
// Knots that the geometry merges within its tolerance can break these even where it takes them.
DistinctKnots writableKnots(const KyGeKnotVector& knotVector, int degree, int count) {
    DistinctKnots distinct;
    knotVector.getDistinctKnots(distinct.knots, &distinct.multiplicities);
    const KyArray<double>& knots = distinct.knots;
    const KyArray<int>& multiplicities = distinct.multiplicities;
    const auto last = static_cast<unsigned>(knots.size()) - 1;

    bool holds =
        degree >= 1 && knots.size() >= 2 && count > degree &&
        std::accumulate(multiplicities.begin(), multiplicities.end(), 0) == degree + count + 1;
    for (unsigned i = 0; holds && i <= last; ++i) {
        const int most = i == 0 || i == last ? degree + 1 : degree;
        holds = multiplicities[i] >= 1 && multiplicities[i] <= most &&
                (i == 0 || knots[i] > knots[i - 1]);
    }
    if (!holds)
        throw KyError(KyResult::CannotBeWritten);
    return distinct;
}

void putKnots(NewEntity& surface, Attribute multiplicitiesAttribute, Attribute knotsAttribute,
              const DistinctKnots& distinct) {
    surface.put(multiplicitiesAttribute, distinct.multiplicities)
        .put(knotsAttribute, distinct.knots);
}

} // namespace

bool KyShellwright::isPermittedSurfaceType(const KyGeSurface* surface) const {
    return surface && surface->type() == KyGe::EntityId::NurbSurface;
}

// The caller owns `result`, which is null for a surface that cannot be copied.
KyResult KyShellwright::getGeSurface(const KyGeSurface& surface, KyGeSurface*& result) const {
    if (surface.type() == KyGe::EntityId::ExternalBoundedSurface)
        static_cast<const KyGeExternalBoundedSurface&>(surface).getBaseSurface(result);
    else
        result = surface.copy();
    std::unique_ptr<KyGeSurface> prepared(std::exchange(result, nullptr));

    bool usable = prepared != nullptr;
    if (usable && !isPermittedSurfaceType(&surface)) {
        KyGeSurface* converted = KyGeNurbSurface::convertFrom(*prepared, KyGeContext::gTol, false);
        usable = converted != nullptr;
        if (usable)
            prepared.reset(converted);
    }
    result = prepared.release();
    return usable ? KyResult::Ok : KyResult::NotCreated;
}

KyIfcEntityPtr KyShellwright::createFace(const BldFace* face) {
    KyGeSurface* prepared = nullptr;
    const KyResult result = getGeSurface(*face->getSurface(), prepared);
    const std::unique_ptr<KyGeSurface> surface(prepared);
    if (result != KyResult::Ok || surface->type() != KyGe::EntityId::NurbSurface)
        throw KyError(KyResult::CannotBeWritten);

    const KyDAIObjectId faceSurface = createNurbSurface(surface.get());
    return NewEntity(*model, "ifcadvancedface")
        .put(Attribute::FaceSurface, faceSurface)
        .put(Attribute::SameSense, !face->getFaceIsReversed())
        .entity();
}

KyDAIObjectId KyShellwright::createNurbSurface(const KyGeSurface* surface) {
    const auto& nurb = static_cast<const KyGeNurbSurface&>(*surface);
    int degreeU = 0, degreeV = 0, spansU = 0, spansV = 0, countU = 0, countV = 0;
    KyArray<KyGePoint3d> controlPoints;
    KyArray<double> weights;
    KyGeKnotVector knotsU(KyGeKnotVector::globalKnotTolerance);
    KyGeKnotVector knotsV(KyGeKnotVector::globalKnotTolerance);
    nurb.getDefinition(degreeU, degreeV, spansU, spansV, countU, countV, controlPoints, weights,
                       knotsU, knotsV);
    if (controlPoints.empty())
        throw KyError(KyResult::CannotBeWritten);
    const DistinctKnots distinctU = writableKnots(knotsU, degreeU, countU);
    const DistinctKnots distinctV = writableKnots(knotsV, degreeV, countV);

    const bool isRational = !weights.empty();
    const auto newPoint = [this](const KyGePoint3d& point) { return createPoint(point); };
    NewEntity spline(*model, isRational ? "ifcrationalbsplinesurfacewithknots"
                                        : "ifcbsplinesurfacewithknots");
    spline.put(Attribute::UDegree, degreeU)
        .put(Attribute::VDegree, degreeV)
        .put(Attribute::ControlPointsList, rowsOf(controlPoints, countV, newPoint))
        .put(Attribute::SurfaceForm, KyAnsiString("UNSPECIFIED"))
        .put(Attribute::UClosed, logical(nurb.isClosedInU(KyGeContext::gTol)))
        .put(Attribute::VClosed, logical(nurb.isClosedInV(KyGeContext::gTol)))
        .put(Attribute::SelfIntersect, kUnknown);
    putKnots(spline, Attribute::UMultiplicities, Attribute::UKnots, distinctU);
    putKnots(spline, Attribute::VMultiplicities, Attribute::VKnots, distinctV);
    spline.put(Attribute::KnotSpec, KyAnsiString("UNSPECIFIED"));
    if (isRational)
        spline.put(Attribute::WeightsData, rowsOf(weights, countV, [](double w) { return w; }));
    return spline.append();
}

} // namespace KyIfc
