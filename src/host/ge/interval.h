// A closed range of numbers, possibly without end, and the pair of them that is the parameter box
// of a surface. Plain values.

#pragma once

#include <cmath>
#include <limits>

class KyGeInterval {
public:
    // All numbers. A number no farther than `tolerance` from the interval counts as inside it.
    explicit constexpr KyGeInterval(double tolerance = 1e-12) : m_tolerance(tolerance) {}
    constexpr KyGeInterval(double lower, double upper) : KyGeInterval() { set(lower, upper); }

    // No number at all: what `include` starts from.
    static constexpr KyGeInterval empty() { return {kInfinity, -kInfinity}; }

    constexpr void set(double lower, double upper) {
        m_lower = lower;
        m_upper = upper;
    }

    // Grows to hold `value`. A NaN stays, so that the interval is no longer bounded.
    void include(double value) {
        if (value < m_lower || std::isnan(value))
            m_lower = value;
        if (value > m_upper || std::isnan(value))
            m_upper = value;
    }

    double lowerBound() const { return m_lower; }
    double upperBound() const { return m_upper; }
    double length() const { return m_upper - m_lower; }

    bool isEmpty() const { return m_lower > m_upper; }
    bool isBounded() const { return std::isfinite(length()); }
    bool contains(double value) const {
        return m_lower - m_tolerance <= value && value <= m_upper + m_tolerance;
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();

    double m_lower = -kInfinity;
    double m_upper = kInfinity;
    double m_tolerance;
};

struct KyGeParameterBox {
    KyGeInterval u = KyGeInterval();
    KyGeInterval v = KyGeInterval();

    bool isBounded() const { return u.isBounded() && v.isBounded(); }
};
