/*
 * Judges a saved solid from its records alone and computes its volume. The constructor of Checker
 * does all the work: it samples the edges round each bound as points, follows those points over
 * the B-spline surface of the face, and sums the area and volume that the path encloses in the
 * surface's parameters. The uses of edges are collected from all faces and judged at the end.
 * Faults are gathered in the verdict, so one of them does not hide the next.
 */
#include "shellwright/solid_check.h"

#include <algorithm>
#include <numbers>

#include "host/ge/vector.h"

namespace {

using Value = SavedFile::Value;
using Vector = KyGeVector3d;

// Serves both as a distance and as the slack at the ends of a knot range.
constexpr double kTolerance = 1e-8;

// Reads a point or a direction, whose first attribute is the list of coordinates. A list of only
// two throws, since Value indexes with at().
Vector triple(const Value& record) {
    return {record[0][0].number(), record[0][1].number(), record[0][2].number()};
}

// One direction of a B-spline surface with clamped knots.
struct Knots {
    Knots(const Value& degreeValue, const Value& closed, const Value& repeats, const Value& values)
        : degree(static_cast<int>(degreeValue.number())), isClosed(closed.isTrue()) {
        // Writes each knot out as often as it repeats: repeats (2,2) with values (0,1) become 0,
        // 0, 1, 1.
        for (std::size_t i = 0; i < values.items.size(); ++i)
            all.insert(all.end(), std::stoul(repeats[i].text), values[i].number());
    }

    double length() const { return all.back() - all.front(); }

    // A closed surface repeats, and the last piece of an open one goes on.
    double basis(std::size_t i, double t) const {
        // Wraps t into one period: with knots from 0 to 1, 1.25 becomes 0.25 and -0.25 becomes
        // 0.75.
        if (isClosed)
            t -= length() * std::floor((t - all.front()) / length());
        return basis(i, degree, t);
    }

    // The Cox-de Boor recursion: a function of degree p blends two neighbours of degree p - 1.
    double basis(std::size_t i, int p, double t) const {
        if (p == 0) {
            // An empty span is never hit. The first span has no lower limit and the last no upper
            // one, so with knots 0, 0, 1, 1 a t of 1.2 still falls in the span from 0 to 1. The
            // search and the difference quotients may step outside the range and rely on this.
            return all[i] < all[i + 1] && (t >= all[i] || all[i] == all.front()) &&
                   (t < all[i + 1] || all[i + 1] == all.back());
        }
        const auto ramp = [&](std::size_t from) {
            // Repeated knots would give 0 / 0. The value chosen instead does not matter, because
            // the function it multiplies is zero there.
            return all[from + p] > all[from] ? (t - all[from]) / (all[from + p] - all[from]) : 0;
        };
        return ramp(i) * basis(i, p - 1, t) + (1 - ramp(i + 1)) * basis(i + 1, p - 1, t);
    }

    int degree;
    bool isClosed;
    std::vector<double> all;
};

// A position in the parameters of a surface, not in space.
struct Place {
    double u;
    double v;
};

class Surface {
public:
    Surface(const SavedFile& file, const Value& record)
        : m_u(record[0], record[4], record[7], record[9]),
          m_v(record[1], record[5], record[8], record[10]) {
        const bool isRational = record.text == "IFCRATIONALBSPLINESURFACEWITHKNOTS";
        for (std::size_t i = 0; i < record[2].items.size(); ++i) {
            for (std::size_t j = 0; j < record[2][i].items.size(); ++j) {
                // With all weights 1, a plain surface goes through the same formula as a rational
                // one.
                const double weight = isRational ? record[12][i][j].number() : 1;
                m_poles.push_back({i, j, triple(file[record[2][i][j]]), weight});
            }
        }
    }

    Place corner() const { return {m_u.all.front(), m_v.all.front()}; }

    // Moves `place` to where the surface is nearest to `point`. Answers whether that is `point`
    // itself, and within the range of the knots.
    bool slideTo(const Vector& point, Place& place) const {
        // Newton's method from the given place, so the caller should start close by. It aims at a
        // tenth of the tolerance, which leaves a margin for the final test.
        for (int step = 0; step < 30 && (point - at(place)).length() > kTolerance / 10; ++step) {
            const auto [du, dv] = tangents(place);
            // Dividing by the squared length makes the products below yield the shares of du and
            // dv in the miss. With du = (2,0,0), dv = (0,1,0) and a miss of (1,0,0), u grows by
            // 0.5 and v stays.
            const Vector normal = du.cross(dv) / du.cross(dv).dot(du.cross(dv));
            const Vector miss = point - at(place);
            place = {place.u + miss.cross(dv).dot(normal), place.v + du.cross(miss).dot(normal)};
        }
        // A closed direction has no ends: the parameter may run on past the seam and is wrapped
        // only in basis().
        const auto isInside = [](const Knots& knots, double t) {
            return knots.isClosed ||
                   (t > knots.all.front() - kTolerance && t < knots.all.back() + kTolerance);
        };
        return (point - at(place)).length() < kTolerance && isInside(m_u, place.u) &&
               isInside(m_v, place.v);
    }

    // The volume of the cone from the origin to the strip that reaches from the first knot in u to
    // `place`, for each unit of v. By Green's theorem its integral round a loop is that of the
    // face.
    double coneVolumeUpTo(Place place) const {
        constexpr int kSteps = 64;
        // Signed, so that a place below the first knot in u counts as negative.
        const double width = (place.u - corner().u) / kSteps;
        double sum = 0;
        for (int step = 0; step < kSteps; ++step) {
            const Place here{corner().u + (step + 0.5) * width, place.v};
            const auto [du, dv] = tangents(here);
            // A cone holds a third of base times height, and the dot product is already that base
            // times height. The sign follows du x dv.
            sum += at(here).dot(du.cross(dv)) / 3 * width;
        }
        return sum;
    }

private:
    struct Pole {
        std::size_t i, j;
        Vector point;
        double weight;
    };

    Vector at(Place place) const {
        Vector moment;
        double total = 0;
        for (const Pole& pole : m_poles) {
            const double share =
                pole.weight * m_u.basis(pole.i, place.u) * m_v.basis(pole.j, place.v);
            moment = moment + pole.point * share;
            total += share;
        }
        // The division makes this the weighted mean of the poles that a rational surface calls
        // for.
        return moment / total;
    }

    std::pair<Vector, Vector> tangents(Place p) const {
        // Forward differences may reach just past the last knot, where basis() still gives values.
        constexpr double h = 1e-6;
        const Vector here = at(p);
        return {(at({p.u + h, p.v}) - here) / h, (at({p.u, p.v + h}) - here) / h};
    }

    Knots m_u;
    Knots m_v;
    std::vector<Pole> m_poles;
};

class Checker {
public:
    Checker(const SavedFile& file, const Value& brep) : m_file(file) {
        for (const Value& face : file[brep[0]][0].items)
            checkFace(file[face]);
        // Has to wait for all faces, since the two uses of an edge may lie in different ones. A
        // seam used twice by one face passes too, if the directions differ.
        for (const auto& [edge, directions] : m_uses)
            expect(directions.size() == 2 && directions[0] != directions[1],
                   edge + " is not used once in each direction");
    }

    SolidVerdict verdict;

private:
    void expect(bool holds, const std::string& fault) {
        if (!holds)
            verdict.faults.push_back(fault);
    }

    Vector vertexAt(const Value& reference) const { return triple(m_file[m_file[reference][0]]); }

    std::vector<Vector> pointsOnEllipse(const Value& curve, const Vector& from,
                                        const Vector& to) const {
        const Value& placement = m_file[curve[0]];
        const Vector center = triple(m_file[placement[0]]);
        const Vector x = triple(m_file[placement[2]]);
        // Completes a right-handed frame, so angles grow counterclockwise about the axis of the
        // placement. The two directions have to be perpendicular unit vectors.
        const Vector y = triple(m_file[placement[1]]).cross(x);
        const double a = curve[1].number(), b = curve[2].number();
        const auto angleOf = [&](const Vector& p) {
            // Dividing by the semi-axes gives the parameter of the ellipse, which differs from the
            // geometric angle unless a equals b.
            return std::atan2((p - center).dot(y) / b, (p - center).dot(x) / a);
        };
        const double start = angleOf(from);
        // The arc always runs forward. From pi/2 to -pi/2 the end becomes 3 pi/2, and equal ends
        // give a full turn.
        const double end = angleOf(to) + (angleOf(to) <= start ? 2 * std::numbers::pi : 0);

        constexpr int kSteps = 256;
        std::vector<Vector> points;
        for (int step = 0; step <= kSteps; ++step) {
            const double angle = start + (end - start) * step / kSteps;
            points.push_back(center + x * (a * std::cos(angle)) + y * (b * std::sin(angle)));
        }
        return points;
    }

    // From the start of the edge to its end.
    std::vector<Vector> pointsOn(const Value& reference) {
        const Value& edge = m_file[reference];
        const Value& curve = m_file[edge[2]];
        std::vector<Vector> points;
        if (curve.text == "IFCELLIPSE") {
            points = pointsOnEllipse(curve, vertexAt(edge[0]), vertexAt(edge[1]));
        } else if (curve.text == "IFCPOLYLINE") {
            for (const Value& point : curve[0].items)
                points.push_back(triple(m_file[point]));
        } else {
            // Any other curve is read as a trimmed line, whose two trims are parameters along its
            // vector.
            const Value& line = m_file[curve[0]];
            const Value& way = m_file[line[1]];
            for (const double share : {0.0, 0.5, 1.0}) {
                const double t = std::lerp(curve[1][0][0].number(), curve[2][0][0].number(), share);
                points.push_back(triple(m_file[line[0]]) +
                                 triple(m_file[way[0]]) * (way[1].number() * t));
            }
        }
        expect(edge[3].isTrue() && (points.front() - vertexAt(edge[0])).length() < kTolerance &&
                   (points.back() - vertexAt(edge[1])).length() < kTolerance,
               reference.text + " does not run from its start vertex to its end vertex");
        return points;
    }

    // The points round a bound, in the direction that it gives its face.
    std::vector<Vector> pointsRound(const Value& bound) {
        const std::vector<Value>& coedges = m_file[bound[0]][0].items;
        const auto vertexOf = [&](const Value& coedge, bool atEnd) {
            // A coedge that runs against its edge swaps the ends: its end is then the edge's start
            // vertex, attribute 0.
            return m_file[m_file[coedge][2]][m_file[coedge][3].isTrue() == atEnd ? 1 : 0].text;
        };
        std::vector<Vector> round;
        for (std::size_t i = 0; i < coedges.size(); ++i) {
            // Compares references, not positions. The remainder joins the last coedge to the
            // first, so a lone coedge needs an edge that ends at its own start vertex.
            expect(vertexOf(coedges[i], true) == vertexOf(coedges[(i + 1) % coedges.size()], false),
                   "the loop breaks after " + coedges[i].text);
            const Value& coedge = m_file[coedges[i]];
            // True if the face runs along the edge from start to end. Two reversals, of coedge and
            // bound, cancel out.
            m_uses[coedge[2].text].push_back(coedge[3].isTrue() == bound[1].isTrue());

            std::vector<Vector> points = pointsOn(coedge[2]);
            if (!coedge[3].isTrue())
                std::ranges::reverse(points);
            // Neighbouring edges both supply their shared vertex. The repeated point hardly moves
            // the place and so adds next to nothing to the sums.
            round.insert(round.end(), points.begin(), points.end());
        }
        if (!bound[1].isTrue())
            std::ranges::reverse(round);
        return round;
    }

    void checkFace(const Value& face) {
        const Surface surface(m_file, m_file[face[1]]);
        for (const Value& reference : face[0].items) {
            const Value& bound = m_file[reference];
            const std::vector<Vector> points = pointsRound(bound);
            Place place = surface.corner();
            // Finds the first point before the sums begin, so that the way there from the corner
            // is not counted.
            bool staysOn = surface.slideTo(points.front(), place);
            double area = 0;
            for (const Vector& point : points) {
                const Place last = place;
                // Starting from the last place keeps the path continuous across a seam. The &=
                // still evaluates slideTo after a miss, so the place keeps following the points.
                staysOn &= surface.slideTo(point, place);
                const Place middle{(last.u + place.u) / 2, (last.v + place.v) / 2};
                // The integral of u dv round a loop is its area, positive if counterclockwise.
                // Round the unit square only the side u = 1 contributes, and it gives 1.
                area += middle.u * (place.v - last.v);
                // The direction of the loop carries the sign, so an inner bound takes its part
                // away.
                verdict.volume += surface.coneVolumeUpTo(middle) * (place.v - last.v);
            }
            expect(staysOn, reference.text + " leaves the surface of its face");
            // An outer bound must be counterclockwise if the face agrees with its surface and
            // clockwise if not. For other bounds it is the reverse.
            expect((area > 0) == (face[2].isTrue() == (bound.text == "IFCFACEOUTERBOUND")),
                   reference.text + " turns the wrong way about the normal of its face");
        }
    }

    // Only a reference, so the file must outlive the checker.
    const SavedFile& m_file;
    // For each edge's reference, the direction of every use, as pointsRound finds them.
    std::map<std::string, std::vector<bool>> m_uses;
};

} // namespace

SolidVerdict checkSolid(const SavedFile& file, const SavedFile::Value& brep) {
    return Checker(file, brep).verdict;
}
