/*
 * Defines the host classes for the parts of an advanced B-rep and finds the vertex at which an
 * oriented edge starts. That search reads the attributes anew at each call, going from the
 * oriented edge to its edge and on to one of the edge's two vertices.
 */
#include "host/faskel/topology.h"

#include "host/root/rx_class.h"
#include "host/umbrane/ifc_file.h"

namespace KyIfc {

// `u"" #Class` joins the class's name to an empty UTF-16 literal, which makes the whole name
// UTF-16.
#define DEFINE_COMPOUND(Class)                                                                     \
    KY_DEFINE_HOST_CLASS(Class, KyIfcCompound, u"" #Class, kyrxConstruct<Class>)

DEFINE_COMPOUND(KyIfcAdvancedBrep)
DEFINE_COMPOUND(KyIfcClosedShell)
DEFINE_COMPOUND(KyIfcAdvancedFace)
DEFINE_COMPOUND(KyIfcFaceBound)
DEFINE_COMPOUND(KyIfcEdgeCurve)
DEFINE_COMPOUND(KyIfcVertexPoint)
DEFINE_COMPOUND(KyIfcOrientedEdge)

KySmartPtr<KyIfcVertexPoint> KyIfcOrientedEdge::edgeStart() const {
    const KyIfcFile* file = owningIfcFile();
    bool runsAlong = false;
    if (!file || !(entity()->getAttr(KyIfcAttribute::Orientation) >> runsAlong))
        return nullptr;

    // Answers null for a null source or an attribute that gives no id, so the steps below can be
    // chained without checks between them.
    const auto follow = [file](const KyIfcEntityPtr& from, KyIfcAttribute attribute) {
        KyDAIObjectId target;
        return from && from->getAttr(attribute) >> target ? file->get(target) : nullptr;
    };
    const KyIfcEntityPtr edge = follow(entity(), KyIfcAttribute::EdgeElement);
    const KyIfcEntityPtr vertex =
        follow(edge, runsAlong ? KyIfcAttribute::EdgeStart : KyIfcAttribute::EdgeEnd);
    return compoundOf<KyIfcVertexPoint>(vertex.get());
}

} // namespace KyIfc
