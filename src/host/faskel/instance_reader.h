// Reads geometry out of an instance that may hold anything. Whatever is unset, missing or of
// another type than asked for throws KyError (InvalidInput). Private to this library.

#pragma once

#include "host/ge/frame.h"
#include "host/ge/knot_vector.h"
#include "host/ge/require.h"
#include "host/umbrane/ifc_entity.h"

namespace KyIfc {

class InstanceReader {
public:
    explicit InstanceReader(const KyIfcEntity& entity) : m_entity(&entity) {}
    explicit InstanceReader(KyDAIObjectId id);

    bool is(KyIfcEntityType type) const { return m_entity->isKindOf(type); }

    template <class T>
    T get(KyIfcAttribute attribute) const {
        T value{};
        KyGe::require(m_entity->getAttr(attribute) >> value);
        return value;
    }

    InstanceReader follow(KyIfcAttribute attribute) const {
        return InstanceReader(get<KyDAIObjectId>(attribute));
    }

    KyGePoint3d asPoint() const;      // An IfcCartesianPoint.
    KyGeVector3d asDirection() const; // An IfcDirection, brought to unit length.
    KyGeFrame asFrame() const;        // An IfcAxis2Placement2D or IfcAxis2Placement3D.

    // The knots of a spline with `count` control points, from the two attributes that give them.
    KyGeKnotVector knots(int degree, unsigned count, KyIfcAttribute multiplicities,
                         KyIfcAttribute distinctKnots) const;

private:
    KyGeVector3d components(KyIfcAttribute attribute) const;
    KyGeVector3d directionOr(KyIfcAttribute attribute, const KyGeVector3d& ifUnset) const;

    const KyIfcEntity* m_entity;
};

// Appends the IfcCartesianPoints that `ids` names.
void appendPoints(const KyArray<KyDAIObjectId>& ids, KyArray<KyGePoint3d>& points);

} // namespace KyIfc
