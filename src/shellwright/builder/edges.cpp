// How the builder writes points, vertices and edge curves.

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

#include "host/ge/ellipse_arc.h"
#include "host/ge/line.h"
#include "host/ge/polyline.h"
#include "host/root/specified_value_type.h"
#include "shellwright/builder/new_entity.h"
#include "shellwright/builder/point_index.h"
#include "shellwright/builder/shellwright.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;

// How a curve lies between its ends, by the vertex tolerance. A curve that ends where it starts is
// closed if it goes farther from there, and is a mere point if not; any other is open. Only a
// closed curve starts and ends at one vertex, which is how a file says that it closes.
enum class Closure { Open, Closed, PointLike };

// How far the curve goes from `start`. Exact for a segment or a polyline, whose farthest point is
// an end or a corner; for an arc, the farthest of its points at each sixteenth of its sweep, which
// falls short of the truth by under one part in a hundred.
double reachOf(const KyGeCurve3d& curve, const KyGePoint3d& start) {
    double reach = 0;
    const auto include = [&](const KyGePoint3d& point) {
        reach = std::max(reach, (point - start).length());
    };
    if (curve.type() == KyGe::EntityId::Polyline) {
        const auto& polyline = static_cast<const KyGePolyline3d&>(curve);
        for (unsigned i = 1; i < polyline.numFitPoints(); ++i)
            include(polyline.fitPointAt(i));
        return reach;
    }
    constexpr int kSteps = 16;
    const KyGeInterval interval = curve.interval();
    for (int step = 1; step <= kSteps; ++step)
        include(curve.pointAt(interval.lowerBound() + interval.length() * step / kSteps));
    return reach;
}

Closure closureOf(const KyGeCurve3d& curve, const KyGeTol& tolerance) {
    KyGePoint3d start, end;
    if (!curve.hasStartPoint(start) || !curve.hasEndPoint(end) || !end.isEqualTo(start, tolerance))
        return Closure::Open;
    return reachOf(curve, start) > tolerance.equalPoint() ? Closure::Closed : Closure::PointLike;
}

// Where the vertices of a curve lie: at its ends, or both at its start if it is closed. A curve
// without ends has them at the origin, and is refused when its edge is written.
std::pair<KyGePoint3d, KyGePoint3d> vertexPointsOf(const KyGeCurve3d& curve,
                                                   const KyGeTol& tolerance) {
    KyGePoint3d start, end;
    curve.hasStartPoint(start);
    if (closureOf(curve, tolerance) == Closure::Closed)
        return {start, start};
    curve.hasEndPoint(end);
    return {start, end};
}

// Sets of edge ends, joined a pair at a time.
class EndSets {
public:
    explicit EndSets(std::size_t count) : m_parent(count) {
        std::iota(m_parent.begin(), m_parent.end(), 0u);
    }

    unsigned root(unsigned end) {
        while (m_parent[end] != end)
            end = m_parent[end] = m_parent[m_parent[end]];
        return end;
    }

    void join(unsigned a, unsigned b) { m_parent[root(a)] = root(b); }

private:
    KyVector<unsigned> m_parent;
};

// The place of an end of an edge in the list of all ends: each edge's start, then its end.
unsigned endOf(BrepId edge, bool isEnd) {
    return 2 * edge + (isEnd ? 1 : 0);
}

} // namespace

// A coordinate that is not finite would be saved as unset, and the point would have no place.
KyDAIObjectId KyShellwright::createPoint(const KyGePoint3d& point) {
    if (!point.isFinite())
        throw KyError(KyResult::InvalidInput);
    const KyArray<double> coordinates{point.x, point.y, point.z};
    return NewEntity(*model, "ifccartesianpoint").put("coordinates", coordinates).append();
}

// Ratios that are not finite, or all zero, give no direction: those of a segment whose length
// overflows, or that is too short to have a way.
KyDAIObjectId KyShellwright::createVector(const KyGePoint3d& ratios) {
    if (!ratios.isFinite() || ratios == KyGePoint3d{})
        throw KyError(KyResult::InvalidInput);
    const KyArray<double> components{ratios.x, ratios.y, ratios.z};
    return NewEntity(*model, "ifcdirection").put("directionratios", components).append();
}

void KyShellwright::generateVerticesPoints(KyArray<KyGePoint3d>& points) {
    const std::size_t most = points.size() + std::size_t{2} * arrBldEdges().size();
    PointIndex index(vertexTolerance, most);
    for (const KyGePoint3d& point : std::as_const(points))
        index.add(point);

    m_endVertices.clear();
    m_endVertices.reserve(std::size_t{2} * arrBldEdges().size());
    for (const BldEdge& edge : arrBldEdges()) {
        const auto [start, end] = vertexPointsOf(*edge.getCurve(), vertexTolerance);
        for (const KyGePoint3d& point : {start, end}) {
            std::optional<unsigned> vertex = index.findFirst(point);
            if (!vertex) {
                vertex = static_cast<unsigned>(points.size());
                index.add(point);
                points.push_back(point);
            }
            m_endVertices.push_back(*vertex);
        }
    }
}

// A loop joins the end of each coedge to the start of the next. Ends that are one vertex, or that
// the validator counts as joined, stay one: the first of their vertices within the tolerance of
// every end that it is to stand for. So do the two ends of a closed curve. Most often all are one
// already, and nothing changes.
void KyShellwright::joinEnds() {
    const KyArray<BldEdge>& edges = arrBldEdges();
    const auto pointOf = [&](unsigned end, KyGePoint3d& point) {
        const KyGeCurve3d& curve = *edges[end / 2].getCurve();
        return end % 2 == 0 ? curve.hasStartPoint(point) : curve.hasEndPoint(point);
    };
    const auto forEachJoint = [&](const auto& visit) {
        for (BrepId id = 0; isValidLoopId(id); ++id) {
            const BldLoop& loop = *getLoop(id);
            const KyArray<BrepId>& coedges = loop.getArrCoedges();
            for (unsigned position = 0; position < coedges.size(); ++position) {
                const unsigned next = (position + 1) % coedges.size();
                if (coedges[position] >= edges.size() || coedges[next] >= edges.size())
                    continue; // Refused when the loop is written.
                const unsigned end = endOf(coedges[position], !loop.isReversedCoedge(position));
                const unsigned start = endOf(coedges[next], loop.isReversedCoedge(next));
                KyGePoint3d endPoint, startPoint;
                if (pointOf(end, endPoint) && pointOf(start, startPoint))
                    visit(end, start, endPoint.isEqualTo(startPoint, validator.tolerance()));
            }
        }
    };

    bool isAnyApart = false;
    forEachJoint([&](unsigned end, unsigned start, bool isJoined) {
        isAnyApart |= isJoined && m_endVertices[end] != m_endVertices[start];
    });
    if (!isAnyApart)
        return;
    EndSets sets(m_endVertices.size());
    forEachJoint([&](unsigned end, unsigned start, bool isJoined) {
        if (isJoined || m_endVertices[end] == m_endVertices[start])
            sets.join(end, start);
    });
    for (BrepId edge = 0; edge < edges.size(); ++edge) {
        if (closureOf(*edges[edge].getCurve(), vertexTolerance) == Closure::Closed)
            sets.join(endOf(edge, false), endOf(edge, true));
    }

    KyVector<std::pair<unsigned, unsigned>> members; // The set of each end, and the end.
    members.reserve(m_endVertices.size());
    for (unsigned end = 0; end < m_endVertices.size(); ++end)
        members.emplace_back(sets.root(end), end);
    std::ranges::sort(members);

    KyVector<unsigned> candidates;
    for (auto first = members.begin(); first != members.end();) {
        const auto last = std::find_if(
            first, members.end(), [&](const auto& member) { return member.first != first->first; });
        const std::span set(first, last);
        first = last;

        candidates.clear();
        for (const auto& member : set)
            candidates.push_back(m_endVertices[member.second]);
        std::ranges::sort(candidates);
        if (candidates.front() == candidates.back())
            continue;
        const auto standsForAll = [&](unsigned vertex) {
            return std::ranges::all_of(set, [&](const auto& member) {
                KyGePoint3d point;
                return pointOf(member.second, point) &&
                       vertexPoints[vertex].isEqualTo(point, vertexTolerance);
            });
        };
        const auto chosen = std::ranges::find_if(candidates, standsForAll);
        if (chosen == candidates.end())
            throw KyError(KyResult::NoVertexAtPoint);
        for (const auto& member : set)
            m_endVertices[member.second] = *chosen;
    }
}

KyDAIObjectId KyShellwright::findIfcVertex(unsigned end) const {
    return KyDAIObjectId(vertexEntities.at(m_endVertices.at(end))->stub());
}

KyDAIObjectId KyShellwright::createEdge(const BldEdge* edge) {
    const KyGeCurve3d& curve = *edge->getCurve();
    KyDAIObjectId geometry;
    switch (curve.type()) {
    case KyGe::EntityId::EllipseArc: geometry = createEllipse(curve); break;
    case KyGe::EntityId::LineSegment: geometry = createLine(curve); break;
    case KyGe::EntityId::Polyline: geometry = createPolyline(curve); break;
    default: throw KyError(KyResult::WrongKind);
    }

    NewEntity edgeCurve(*model, "ifcedgecurve");
    KyGePoint3d start, end;
    if (!curve.hasStartPoint(start) || !curve.hasEndPoint(end))
        throw KyError(KyResult::InvalidInput);
    const unsigned first = endOf(static_cast<BrepId>(edge - arrBldEdges().begin()), false);
    const Closure closure = closureOf(curve, vertexTolerance);
    const bool isOnOneVertex = m_endVertices.at(first) == m_endVertices.at(first + 1);
    if (closure == Closure::PointLike || (closure == Closure::Open && isOnOneVertex))
        throw KyError(KyResult::InvalidInput);
    return edgeCurve.put(Attribute::EdgeStart, findIfcVertex(first))
        .put(Attribute::EdgeEnd, findIfcVertex(first + 1))
        .put(Attribute::EdgeGeometry, geometry)
        .put(Attribute::SameSense, true)
        .append();
}

KyDAIObjectId KyShellwright::createLine(const KyGeCurve3d& curve) {
    const auto& segment = static_cast<const KyGeLineSeg3d&>(curve);
    KyGeInterval interval(1e-12);
    segment.getInterval(interval);
    if (!std::isfinite(interval.lowerBound()) || !std::isfinite(interval.upperBound()))
        throw KyError(KyResult::InvalidInput); // No trim could be written, nor the model saved.

    const KyGeVector3d direction = segment.direction();
    const KyGeVector3d unit = direction.normal(KyGeContext::gTol);
    const KyDAIObjectId vector =
        NewEntity(*model, "ifcvector")
            .put(Attribute::Magnitude, direction.length())
            .put(Attribute::Orientation, createVector(KyGePoint3d::at(unit)))
            .append();
    const KyDAIObjectId line = NewEntity(*model, "ifcline")
                                   .put(Attribute::Dir, vector)
                                   .put(Attribute::Pnt, createPoint(segment.startPoint()))
                                   .append();

    // The name of the type tells the select which of its members the number is.
    const KyRxSpecifiedValueType parameterValue(KyRxValueType::Desc<double>::value(),
                                                "IfcParameterValue");
    const auto trimAt = [&](double parameter) {
        KyArray<KyRxValue> trim;
        trim.push_back(parameterValue.specify(parameter));
        return trim;
    };
    return NewEntity(*model, "ifctrimmedcurve")
        .put(Attribute::BasisCurve, line)
        .put(Attribute::SenseAgreement, true)
        .put(Attribute::Trim1, trimAt(interval.lowerBound()))
        .put(Attribute::Trim2, trimAt(interval.upperBound()))
        .put(Attribute::MasterRepresentation, KyAnsiString("PARAMETER"))
        .append();
}

// The whole ellipse: the edge's vertices say which part of it is meant.
KyDAIObjectId KyShellwright::createEllipse(const KyGeCurve3d& curve) {
    const auto& arc = static_cast<const KyGeEllipArc3d&>(curve);
    NewEntity ellipse(*model, "ifcellipse");
    ellipse.put(Attribute::SemiAxis1, arc.majorRadius());
    ellipse.put(Attribute::SemiAxis2, arc.minorRadius());

    NewEntity placement(*model, "ifcaxis2placement3d");
    placement.put(Attribute::Location, createPoint(arc.center()));
    placement.put(Attribute::Axis, createVector(KyGePoint3d::at(arc.normal())));
    placement.put(Attribute::RefDirection, createVector(KyGePoint3d::at(arc.majorAxis())));
    return ellipse.put(Attribute::Position, placement.append()).append();
}

// A closed polyline comes back exactly to its first point, as its one vertex says.
KyDAIObjectId KyShellwright::createPolyline(const KyGeCurve3d& curve) {
    const auto& polyline = static_cast<const KyGePolyline3d&>(curve);
    const unsigned last = polyline.numFitPoints() - 1;
    const bool closes = closureOf(polyline, vertexTolerance) == Closure::Closed;
    KyArray<KyDAIObjectId> points;
    points.reserve(polyline.numFitPoints());
    for (unsigned i = 0; i <= last; ++i)
        points.push_back(createPoint(polyline.fitPointAt(i == last && closes ? 0 : i)));
    return NewEntity(*model, "ifcpolyline").put(Attribute::Points, points).append();
}

} // namespace KyIfc
