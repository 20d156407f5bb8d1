// How the builder writes points, vertices and edge curves.

#include "host/ge/ellipse_arc.h"
#include "host/ge/line.h"
#include "host/ge/polyline.h"
#include "host/root/specified_value_type.h"
#include "shellwright/builder/new_entity.h"
#include "shellwright/builder/point_index.h"
#include "shellwright/builder/shellwright.h"

namespace KyIfc {

using Attribute = KyIfcAttribute;

// A coordinate that is not finite would be saved as unset, and the point would have no place.
KyDAIObjectId KyShellwright::createPoint(const KyGePoint3d& point) {
    if (!point.isFinite())
        throw KyError(KyResult::InvalidInput);
    const KyArray<double> coordinates{point.x, point.y, point.z};
    return NewEntity(*model, "ifccartesianpoint").put("coordinates", coordinates).append();
}

KyDAIObjectId KyShellwright::createVector(const KyGePoint3d& ratios) {
    const KyArray<double> components{ratios.x, ratios.y, ratios.z};
    return NewEntity(*model, "ifcdirection").put("directionratios", components).append();
}

void KyShellwright::generateVerticesPoints(KyArray<KyGePoint3d>& points) {
    const std::size_t most = points.size() + std::size_t{2} * arrBldEdges().size();
    m_vertexIndex = std::make_unique<PointIndex>(vertexTolerance, most);
    for (const KyGePoint3d& point : std::as_const(points))
        m_vertexIndex->add(point);

    for (const BldEdge& edge : arrBldEdges()) {
        KyGePoint3d start, end;
        edge.getCurve()->hasStartPoint(start);
        edge.getCurve()->hasEndPoint(end);
        for (const KyGePoint3d& point : {start, end}) {
            if (!m_vertexIndex->findFirst(point)) {
                m_vertexIndex->add(point);
                points.push_back(point);
            }
        }
    }
}

KyDAIObjectId KyShellwright::findIfcVertex(const KyGePoint3d& point) const {
    const std::optional<unsigned> index = m_vertexIndex->findFirst(point);
    if (!index)
        throw KyError(KyResult::NoVertexAtPoint);
    return KyDAIObjectId(vertexEntities.at(*index)->stub());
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
    return edgeCurve.put(Attribute::EdgeStart, findIfcVertex(start))
        .put(Attribute::EdgeEnd, findIfcVertex(end))
        .put(Attribute::EdgeGeometry, geometry)
        .put(Attribute::SameSense, true)
        .append();
}

KyDAIObjectId KyShellwright::createLine(const KyGeCurve3d& curve) {
    const auto& segment = static_cast<const KyGeLineSeg3d&>(curve);
    KyGeInterval interval(1e-12);
    segment.getInterval(interval);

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

KyDAIObjectId KyShellwright::createPolyline(const KyGeCurve3d& curve) {
    const auto& polyline = static_cast<const KyGePolyline3d&>(curve);
    KyArray<KyDAIObjectId> points;
    points.reserve(polyline.numFitPoints());
    for (unsigned i = 0; i < polyline.numFitPoints(); ++i)
        points.push_back(createPoint(polyline.fitPointAt(i)));
    return NewEntity(*model, "ifcpolyline").put(Attribute::Points, points).append();
}

} // namespace KyIfc
