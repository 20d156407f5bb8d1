/*
 * Works out how many radians one plane angle unit of the project is. The search goes from the
 * project to its unit assignment, picks the plane angle unit there, and follows its conversion
 * factors down to an SI unit, multiplying on the way. Attributes are read through valueOf, which
 * gives an empty value for a missing instance, so a broken link ends in NaN and not in a failure.
 */
#include "host/umbrane/angle_unit.h"

#include <cmath>
#include <numbers>
#include <string_view>
#include <utility>

#include "host/sdai/values/enum.h"
#include "host/sdai/values/select.h"
#include "host/umbrane/ifc_entity.h"

namespace KyIfc {
namespace {

using Attribute = KyIfcAttribute;

// T() where the instance is missing or has no such attribute.
template <class T>
T valueOf(KyDAIObjectId id, Attribute attribute) {
    T value{};
    if (const KyIfcEntityPtr entity = KyIfcEntity::cast(id.instance()))
        entity->getAttr(attribute) >> value;
    return value;
}

std::string_view itemOf(KyDAIObjectId id, Attribute attribute) {
    const KyDAI::Enum* value = valueOf<KyDAI::Enum*>(id, attribute);
    return value ? value->getTextValue() : "";
}

double factorOfPrefix(std::string_view prefix) {
    constexpr std::pair<std::string_view, double> kPrefixes[] = {
        {"EXA", 1e18},  {"PETA", 1e15},  {"TERA", 1e12},   {"GIGA", 1e9},
        {"MEGA", 1e6},  {"KILO", 1e3},   {"HECTO", 1e2},   {"DECA", 1e1},
        {"DECI", 1e-1}, {"CENTI", 1e-2}, {"MILLI", 1e-3},  {"MICRO", 1e-6},
        {"NANO", 1e-9}, {"PICO", 1e-12}, {"FEMTO", 1e-15}, {"ATTO", 1e-18},
    };
    for (const auto& [name, factor] : kPrefixes) {
        if (name == prefix)
            return factor;
    }
    // An SI unit without a prefix has the empty text here, and counts as it is.
    return 1;
}

// For a degree given as 0.01745 of a radian, the first pass takes the factor and moves on to the
// radian; the second finds an SI unit without a prefix and answers 0.01745 * 1.
double radiansIn(KyDAIObjectId unit) {
    constexpr int kLongestChain = 8; // Seconds, minutes, degrees, radians; or else a cycle.
    double factor = 1;
    for (int link = 0; link < kLongestChain && unit.isValid(); ++link) {
        if (unit.instance()->isKindOf("IfcSIUnit"))
            return factor * factorOfPrefix(itemOf(unit, Attribute::Prefix));
        const auto measure = valueOf<KyDAIObjectId>(unit, Attribute::ConversionFactor);
        // Only a real counts. Anything else reads as NaN, which the product keeps to the end, so a
        // missing factor cannot pass for a plausible number.
        factor *= valueOf<KyDAI::Select>(measure, Attribute::ValueComponent).getDouble();
        unit = valueOf<KyDAI::Select>(measure, Attribute::UnitComponent).getHandle();
    }
    return NAN;
}

// Files round the degree, to as little as 0.01745, and an arc would then miss its vertices.
double withExactDegree(double radians) {
    constexpr double kDegree = std::numbers::pi / 180;
    // 0.01745 is off by about 0.0002 of its value and becomes the exact degree. A radian is some
    // 57 times a degree, and stays. NaN fails the comparison and is passed on.
    return std::abs(radians / kDegree - 1) < 1e-3 ? kDegree : radians;
}

} // namespace

double findAngleUnit(const KyDAI::Model& model) {
    const KyDAI::Entity* project = model.getEntityDefinition("IfcProject");
    for (const KyDAI::ApplicationInstance* instance : model.instances()) {
        if (!instance->isInstanceOf(project))
            continue;
        const auto assignment = valueOf<KyDAIObjectId>(instance->id(), Attribute::UnitsInContext);
        const auto units = valueOf<KyArray<KyDAI::Select>>(assignment, Attribute::Units);
        for (const KyDAI::Select& unit : units) {
            // A unit that has no unit type reads as the empty text and is passed over.
            if (itemOf(unit.getHandle(), Attribute::UnitType) == "PLANEANGLEUNIT")
                return withExactDegree(radiansIn(unit.getHandle()));
        }
        // Only the first project counts, even if it names no unit for plane angles.
        break;
    }
    return 1;
}

} // namespace KyIfc
