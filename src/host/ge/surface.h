// A surface in space: a point for each pair (u, v) of its parameter box, the envelope. Its normal
// is the cross product of the directions in which u and v grow. See entity.h for ownership and
// threads.

#pragma once

#include "host/ge/entity.h"
#include "host/ge/frame.h"
#include "host/ge/interval.h"

class KyGeNurbSurface;

class KY_EXPORT KyGeSurface : public KyGeEntity3d {
public:
    ~KyGeSurface() override;

    [[nodiscard]] KyGeSurface* copy() const override = 0;

    virtual KyGeParameterBox envelope() const = 0;
    virtual KyGePoint3d pointAt(double u, double v) const = 0;

    // Of unit length; the zero vector where the surface collapses, as at a pole.
    virtual KyGeVector3d normalAt(double u, double v) const = 0;

    // Whether the surface ends, in that direction, point for point where it starts.
    virtual bool isClosedInU(const KyGeTol& tolerance) const = 0;
    virtual bool isClosedInV(const KyGeTol& tolerance) const = 0;

private:
    friend class KyGeNurbSurface;

    // The same points with the same normals. Asked only of a surface with a bounded envelope.
    virtual std::unique_ptr<KyGeNurbSurface> toNurb() const = 0;
};

// A surface that is given by a formula in a frame and goes on for ever, until it is told which
// part of it is meant.
class KY_EXPORT KyGeAnalyticSurface : public KyGeSurface {
public:
    ~KyGeAnalyticSurface() override;

    KyGeParameterBox envelope() const override { return m_envelope; }
    void setEnvelope(const KyGeParameterBox& envelope) { m_envelope = envelope; }

    const KyGeFrame& frame() const { return m_frame; }

protected:
    KyGeAnalyticSurface(const KyGeFrame& frame, const KyGeParameterBox& envelope)
        : m_frame(frame), m_envelope(envelope) {}

private:
    KyGeFrame m_frame;
    KyGeParameterBox m_envelope;
};
