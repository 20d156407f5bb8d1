// The half that all B-rep builders share: it records what the client adds. A builder derives from
// it and turns the records into its own kind of body in `finish`.
//
// A copy of a builder goes its own way from there on, but shares geometry with its source and
// must stay on the same thread. See builder_interface.h for the operations.

#pragma once

#include "host/brepbuilder/builder_interface.h"
#include "host/brepbuilder/records.h"

class KY_EXPORT KyBrepBuilderBase : public KyIBrepBuilder {
public:
    ~KyBrepBuilderBase() override;

    BrepType getType() const override { return m_type; }

    BrepId addCoedge(BrepId loop, BrepId edge, bool reversed = false,
                     const KyGeCurve2d* parameterCurve = nullptr) override;
    BrepId addEdge(const KyGeCurve3d* curve, BrepId startVertex, BrepId endVertex) override;
    BrepId addEdge(const KyGeCurve3d* curve) override;
    BrepId addVertex(const KyGePoint3d& point) override;
    BrepId addFace(const KyGeSurface* surface, bool reversed, BrepId shell) override;
    BrepId addLoop(BrepId face) override;
    BrepId addShell(BrepId complex) override;
    BrepId addComplex() override;

    // Always true: `finish` may be called again after more was added.
    bool canAddGeometry() const override { return true; }

    void finishComplex(BrepId complex) override { m_complexes.at(complex).m_finished = true; }
    void finishShell(BrepId shell) override { m_shells.at(shell).m_finished = true; }
    void finishFace(BrepId face) override { m_faces.at(face).m_finished = true; }
    void finishLoop(BrepId loop) override { m_loops.at(loop).m_finished = true; }

    KyRxObjectPtr getResult() const override { return m_result; }
    bool isPermittedSurfaceType(const KyGeSurface* surface) const override { return surface; }
    bool isResultAvailable() const override { return m_result.get() != nullptr; }

    bool isValidEdgeId(BrepId edge) const override { return edge < m_edges.size(); }
    bool isValidComplexId(BrepId complex) const override { return complex < m_complexes.size(); }
    bool isValidShellId(BrepId shell) const override { return shell < m_shells.size(); }
    bool isValidFaceId(BrepId face) const override { return face < m_faces.size(); }
    bool isValidLoopId(BrepId loop) const override { return loop < m_loops.size(); }

    void setAllowShortEdges() override { m_allowsShortEdges = true; }
    void enableValidator(bool enable) override { m_validates = enable; }
    KyArray<BrepFinding> getValidationErrors() const override { return m_findings; }

    virtual bool isValidVertexId(BrepId vertex) const { return vertex < m_vertices.size(); }

    // How many faces the last `finish` left out.
    virtual unsigned numRemovedFaces() const { return 0; }

    // The records; each stands at the index that is its identifier.
    const KyArray<BldEdge>& arrBldEdges() const { return m_edges; }
    const KyArray<BldFace>& arrBldFaces() const { return m_faces; }
    const KyArray<BldShell>& arrBldShells() const { return m_shells; }
    const KyArray<BldComplex>& arrBldComplexes() const { return m_complexes; }

    // Good until the next addition. Throws KyError_InvalidIndex.
    const BldLoop* getLoop(BrepId loop) const { return &m_loops.at(loop); }

protected:
    explicit KyBrepBuilderBase(BrepType type) : m_type(type) {}
    KyBrepBuilderBase(const KyBrepBuilderBase&) = default;
    KyBrepBuilderBase& operator=(const KyBrepBuilderBase&) = default;

    // For `finish` to call with its answer.
    void keepResult(const KyRxObjectPtr& result) { m_result = result; }

private:
    friend class BrepBuilderValidator;

    template <class Record>
    static BrepId addMember(BldOwner& owner, KyArray<Record>& records, const Record& record);

    BrepType m_type;
    bool m_validates = true;
    bool m_allowsShortEdges = false;

    KyArray<KyGePoint3d> m_vertices;
    KyArray<BldEdge> m_edges;
    KyArray<BldLoop> m_loops;
    KyArray<BldFace> m_faces;
    KyArray<BldShell> m_shells;
    KyArray<BldComplex> m_complexes;

    KyArray<BrepFinding> m_findings;
    KyRxObjectPtr m_result;
};
