// The compounds of the instances that make up an advanced B-rep. Each stands for the entity of its
// name and for the subtypes of that. See host/umbrane/compound.h for ownership and threads.

#pragma once

#include "host/umbrane/compound.h"

namespace KyIfc {

class KY_EXPORT KyIfcAdvancedBrep : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcAdvancedBrep);
};

class KY_EXPORT KyIfcClosedShell : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcClosedShell);
};

class KY_EXPORT KyIfcAdvancedFace : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcAdvancedFace);
};

class KY_EXPORT KyIfcFaceBound : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcFaceBound);
};

class KY_EXPORT KyIfcEdgeCurve : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcEdgeCurve);
};

class KY_EXPORT KyIfcVertexPoint : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcVertexPoint);
};

class KY_EXPORT KyIfcOrientedEdge : public KyIfcCompound {
public:
    KY_RX_CLASS(KyIfcOrientedEdge);

    // The start of its edge or, if it runs against that, the end. Null if there is no such
    // IfcVertexPoint.
    KySmartPtr<KyIfcVertexPoint> edgeStart() const;
};

} // namespace KyIfc
