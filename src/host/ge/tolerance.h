// How far apart two points, or two vectors, may lie and still count as equal. A plain value.

#pragma once

class KyGeTol {
public:
    constexpr KyGeTol(double equalPoint, double equalVector)
        : m_equalPoint(equalPoint), m_equalVector(equalVector) {}

    constexpr double equalPoint() const { return m_equalPoint; }
    constexpr double equalVector() const { return m_equalVector; }

private:
    double m_equalPoint;
    double m_equalVector;
};

struct KyGeContext {
    // The tolerance of whoever has no reason to choose another.
    static constexpr KyGeTol gTol{1e-10, 1e-10};
};
