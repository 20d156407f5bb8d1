/*
 * Turns the attributes of one instance into points, directions, frames and knot vectors. Each
 * conversion first checks the entity or the sizes and throws through `KyGe::require`, so callers
 * get a complete value or none. References are followed by making a new reader on the target,
 * which the same checks then guard.
 */
#include "host/faskel/instance_reader.h"

#include <algorithm>
#include <cstdint>

namespace KyIfc {

using Attribute = KyIfcAttribute;
using Type = KyIfcEntityType;

// An id that leads to no KyIfcEntity stops here, so the other methods use `m_entity` unchecked.
// The reader holds a bare pointer and does not keep the instance alive.
InstanceReader::InstanceReader(KyDAIObjectId id)
    : m_entity(KyIfcEntity::cast(id.instance()).get()) {
    KyGe::require(m_entity != nullptr);
}

KyGePoint3d InstanceReader::asPoint() const {
    KyGe::require(is(Type::IfcCartesianPoint));
    return KyGePoint3d::at(components(Attribute::Coordinates));
}

KyGeVector3d InstanceReader::asDirection() const {
    KyGe::require(is(Type::IfcDirection));
    return components(Attribute::DirectionRatios).normal();
}

KyGeFrame InstanceReader::asFrame() const {
    const bool isSpatial = is(Type::IfcAxis2Placement3D);
    KyGe::require(isSpatial || is(Type::IfcAxis2Placement2D));

    constexpr KyGeVector3d kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
    const KyGeVector3d axis = isSpatial ? directionOr(Attribute::Axis, kZ) : kZ;
    // The length of the cross product is the sine of the angle between the two, so it is near zero
    // if the axis runs along x either way. The default reference direction is then y, since x
    // would not fix a direction across the axis.
    const bool axisIsX = axis.cross(kX).length() <= KyGeContext::gTol.equalVector();
    return {follow(Attribute::Location).asPoint(), axis,
            directionOr(Attribute::RefDirection, axisIsX ? kY : kX)};
}

KyGeKnotVector InstanceReader::knots(int degree, unsigned count, Attribute multiplicities,
                                     Attribute distinctKnots) const {
    const auto repeats = get<KyArray<int>>(multiplicities);
    const auto values = get<KyArray<double>>(distinctKnots);
    KyGe::require(repeats.size() == values.size());

    // Counted before anything is made of them: a multiplicity is just a number in a file.
    std::int64_t total = 0;
    for (const int repeat : repeats) {
        KyGe::require(repeat > 0);
        total += repeat;
    }
    // A cubic with 4 control points needs 4 + 3 + 1 = 8 knots, so multiplicities 4 and 4 pass
    // while 4 and 3 throw. The sum is kept in 64 bits so that large multiplicities cannot wrap
    // round to the right total.
    KyGe::require(degree < std::int64_t{count} && total == std::int64_t{count} + degree + 1);

    KyArray<double> all;
    all.reserve(static_cast<unsigned>(total));
    // Values 0 and 1 with multiplicities 4 and 4 become 0, 0, 0, 0, 1, 1, 1, 1.
    for (unsigned i = 0; i < values.size(); ++i)
        all.resize(all.size() + repeats[i], values[i]);
    return KyGeKnotVector(all);
}

KyGeVector3d InstanceReader::components(Attribute attribute) const {
    const auto values = get<KyArray<double>>(attribute);
    KyGe::require(values.size() == 2 || values.size() == 3);
    KyGe::require(std::ranges::all_of(values, [](double x) { return std::isfinite(x); }));
    return {values[0], values[1], values.size() == 3 ? values[2] : 0};
}

KyGeVector3d InstanceReader::directionOr(Attribute attribute, const KyGeVector3d& ifUnset) const {
    const auto id = get<KyDAIObjectId>(attribute);
    // Only a null reference gives the default. One to something other than an IfcDirection throws.
    return id.isValid() ? InstanceReader(id).asDirection() : ifUnset;
}

void appendPoints(const KyArray<KyDAIObjectId>& ids, KyArray<KyGePoint3d>& points) {
    for (const KyDAIObjectId id : ids)
        points.push_back(InstanceReader(id).asPoint());
}

} // namespace KyIfc
