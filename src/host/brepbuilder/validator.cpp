/*
 * Examines a builder's records in three independent passes: over the edges' curves, over the
 * joints between coedges in each loop, and over how the faces use each edge. The passes append to
 * one shared list, which then becomes the builder's findings. They index the records directly,
 * relying on the builder having checked each identifier when the piece was added.
 */
#include "host/brepbuilder/validator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

using Fault = BrepFinding::Fault;

namespace {

struct Ends {
    KyGePoint3d start;
    KyGePoint3d end;
};

// Swaps the ends for a reversed coedge, so that `start` is where the loop enters the edge. Answers
// nothing if the curve lacks either end.
std::optional<Ends> endsOf(const BldEdge& edge, bool reversed = false) {
    Ends ends;
    if (!edge.getCurve()->hasStartPoint(ends.start) || !edge.getCurve()->hasEndPoint(ends.end))
        return std::nullopt;
    return reversed ? Ends{ends.end, ends.start} : ends;
}

// Equal ends would not do as the test: a circle has those too.
bool isPointLike(const KyGeCurve3d& curve, const KyGeTol& tolerance) {
    constexpr std::array<KyGeVector3d, 3> kAxes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    // A curve counts as a point only if its extent along all three axes is within tolerance. A
    // circle of radius 1 in the xy plane spans 2 along x, so it passes as a real curve.
    return std::ranges::none_of(kAxes, [&](const KyGeVector3d& axis) {
        return curve.extentAlong({}, axis).length() > tolerance.equalPoint();
    });
}

} // namespace

BrepBuilderValidator::~BrepBuilderValidator() = default;

void BrepBuilderValidator::validate() {
    // Collected apart from the builder, so that a throw midway leaves the earlier findings in
    // place. With checking switched off, the empty list clears them.
    KyArray<BrepFinding> findings;
    if (m_builder->m_validates) {
        checkCurves(findings);
        checkLoops(findings);
        checkEdgeUse(findings);
    }
    m_builder->m_findings = findings;
}

void BrepBuilderValidator::checkCurves(KyArray<BrepFinding>& findings) const {
    const KyBrepBuilderBase& builder = *m_builder;
    const auto isAt = [&](BrepId vertex, const KyGePoint3d& point) {
        return builder.m_vertices[vertex].isEqualTo(point, m_tolerance);
    };
    for (BrepId id = 0; id < builder.m_edges.size(); ++id) {
        const BldEdge& edge = builder.m_edges[id];
        const auto& vertices = edge.getVertices();
        const std::optional<Ends> ends = endsOf(edge);
        // Missing ends are a finding even when short edges are allowed. This test comes first
        // because the vertex comparison below reads `ends`.
        if (!ends || (!builder.m_allowsShortEdges && isPointLike(*edge.getCurve(), m_tolerance)))
            findings.push_back({Fault::DegenerateCurve, id});
        else if (vertices &&
                 !(isAt(vertices->start, ends->start) && isAt(vertices->end, ends->end)))
            findings.push_back({Fault::CurveMissesVertex, id});
    }
}

void BrepBuilderValidator::checkLoops(KyArray<BrepFinding>& findings) const {
    for (BrepId id = 0; m_builder->isValidLoopId(id); ++id) {
        if (!isClosed(*m_builder->getLoop(id)))
            findings.push_back({Fault::OpenLoop, id});
    }
}

bool BrepBuilderValidator::isClosed(const BldLoop& loop) const {
    const KyArray<BrepId>& edges = loop.getArrCoedges();
    const auto endsAt = [&](unsigned position) {
        return endsOf(m_builder->arrBldEdges()[edges[position]], loop.isReversedCoedge(position));
    };
    for (unsigned position = 0; position < edges.size(); ++position) {
        const std::optional<Ends> coedge = endsAt(position);
        // The remainder joins the last coedge to the first: of three, position 2 is compared with
        // 0. A lone coedge is compared with itself, so a full circle closes. An empty loop never
        // gets here, which avoids a division by zero.
        const std::optional<Ends> next = endsAt((position + 1) % edges.size());
        if (!coedge || !next || !coedge->end.isEqualTo(next->start, m_tolerance))
            return false;
    }
    return !edges.empty();
}

void BrepBuilderValidator::checkEdgeUse(KyArray<BrepFinding>& findings) const {
    struct Uses {
        unsigned along = 0;
        unsigned against = 0;
    };
    KyVector<Uses> uses(m_builder->arrBldEdges().size());

    // Seen from outside the body, the loops of a reversed face run the other way.
    for (const BldFace& face : m_builder->arrBldFaces()) {
        for (const BrepId loopId : face.getLoopsIds()) {
            const BldLoop& loop = *m_builder->getLoop(loopId);
            for (unsigned position = 0; position < loop.getArrCoedges().size(); ++position) {
                Uses& edge = uses[loop.getArrCoedges()[position]];
                // Equal flags count as along the edge: a forward coedge on an unreversed face, or
                // a reversed one on a reversed face. Two unreversed faces that use an edge in
                // opposite directions give one of each, as a solid needs.
                ++(loop.isReversedCoedge(position) == face.getFaceIsReversed() ? edge.along
                                                                               : edge.against);
            }
        }
    }

    for (BrepId id = 0; id < uses.size(); ++id) {
        const auto [along, against] = uses[id];
        // Applies to sheets too, and catches any third use, since one side then has two. Past this
        // test each count is at most 1, so a sum below 2 means an empty side; an edge that no loop
        // uses is included.
        if (along > 1 || against > 1)
            findings.push_back({Fault::EdgeUsedTwiceOneWay, id});
        else if (m_builder->getType() == BrepType::Solid && along + against < 2)
            findings.push_back({Fault::EdgeNotShared, id});
    }
}
