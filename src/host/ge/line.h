// Straight curves. The point at parameter t lies t times `direction()` from the point at 0. See
// entity.h for ownership and threads.

#pragma once

#include "host/ge/curve.h"

class KY_EXPORT KyGeLinearEnt3d : public KyGeCurve3d {
public:
    ~KyGeLinearEnt3d() override;

    // Not a unit vector: the way that one unit of the parameter covers.
    virtual KyGeVector3d direction() const = 0;
};

// A line without ends.
class KY_EXPORT KyGeInfiniteLine3d : public KyGeLinearEnt3d {
public:
    // Throws KyError (InvalidInput) for a direction of no length.
    KyGeInfiniteLine3d(const KyGePoint3d& origin, const KyGeVector3d& direction);

    KyGe::EntityId type() const override { return KyGe::EntityId::InfiniteLine; }
    [[nodiscard]] KyGeInfiniteLine3d* copy() const override;
    KyGeInterval interval() const override { return KyGeInterval(); }
    KyGePoint3d pointAt(double parameter) const override;
    KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const override;
    KyGeVector3d direction() const override { return m_direction; }

    // The parameter of the point of the line that is nearest to `point`.
    double parameterOf(const KyGePoint3d& point) const;

private:
    KyGePoint3d m_origin;
    KyGeVector3d m_direction;
};

// The straight way from a start, at parameter 0, to an end, at 1. The two may be equal.
class KY_EXPORT KyGeLineSeg3d : public KyGeLinearEnt3d {
public:
    KyGeLineSeg3d(const KyGePoint3d& start, const KyGePoint3d& end) : m_start(start), m_end(end) {}

    KyGe::EntityId type() const override { return KyGe::EntityId::LineSegment; }
    [[nodiscard]] KyGeLineSeg3d* copy() const override;
    KyGeInterval interval() const override { return {0, 1}; }
    KyGePoint3d pointAt(double parameter) const override;
    KyGeInterval extentAlong(const KyGePoint3d& origin, const KyGeVector3d& axis) const override;
    KyGeVector3d direction() const override { return m_end - m_start; }

    const KyGePoint3d& startPoint() const { return m_start; }

private:
    std::unique_ptr<KyGeNurbCurve3d> toNurb() const override;

    KyGePoint3d m_start;
    KyGePoint3d m_end;
};
