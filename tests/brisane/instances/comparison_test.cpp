#include <limits>

#include "brisane/running_module.h"

namespace {

using KyIfc::KyIfcEntityPtr;
using enum KyRx::Ordering;

using Comparison = RunningModule;

TEST_F(Comparison, EveryAttributeCountsAndUnsetEqualsOnlyUnset) {
    for (const express::EntityDecl* entity : samples::concreteEntities()) {
        SCOPED_TRACE(entity->name);
        const KyIfcEntityPtr a = sampler.create(*entity);
        const KyIfcEntityPtr b = sampler.create(*entity);
        EXPECT_EQ(a->comparedTo(b.get()), Equal);

        for (const samples::Field& field : samples::fieldsOf(*entity)) {
            const auto bothWays = [&] {
                return std::pair(a->comparedTo(b.get()), b->comparedTo(a.get()));
            };
            const samples::Sample one = sampler.sampleOf(field.declared.type);
            const samples::Sample another = sampler.sampleOf(field.declared.type);

            a->putAttr(field.identifier, one.value);
            EXPECT_EQ(bothWays(), std::pair(Unequal, Unequal)) << field.name;
            b->putAttr(field.identifier, another.value);
            EXPECT_EQ(a->isEqualTo(b.get()), one.step == another.step) << field.name;
            b->putAttr(field.identifier, one.value);
            EXPECT_EQ(bothWays(), std::pair(Equal, Equal)) << field.name;
        }
    }
}

TEST_F(Comparison, WhatCountsAsEqual) {
    using Reals = KyArray<double>;
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const KyRxValue unset;
    const struct {
        const char* entity;
        const char* attribute;
        KyRxValue first, second;
        bool isEqual;
    } cases[] = {
        {"IfcCircle", "radius", 0.0, 1e-10, true},
        {"IfcCircle", "radius", 0.0, 2e-10, false},
        {"IfcCircle", "radius", kInfinity, kInfinity, true},
        {"IfcCircle", "radius", kInfinity, 1e308, false},
        {"IfcDirection", "directionratios", Reals{1.0}, Reals{1.0 + 5e-11}, true},
        {"IfcDirection", "directionratios", Reals{1.0}, Reals{KyDAI::unsetDouble}, false},
        {"IfcDirection", "directionratios", Reals{1.0, 2.0}, Reals{2.0, 1.0}, false},
        {"IfcDirection", "directionratios", Reals{}, unset, true},
        {"IfcColourRgbList", "colourlist", KyArray<Reals>{{1.0}}, KyArray<Reals>{{1.0 + 5e-11}},
         true},
        {"IfcWall", "name", "", unset, false},
        {"IfcWall", "name", "wall", "WALL", false},
        {"IfcWall", "name", KyAnsiString(std::string_view("a\0b", 3)), "a", true},
    };
    for (const auto& each : cases) {
        const KyIfcEntityPtr a = create(each.entity);
        const KyIfcEntityPtr b = create(each.entity);
        a->putAttr(each.attribute, each.first);
        b->putAttr(each.attribute, each.second);
        EXPECT_EQ(a->isEqualTo(b.get()), each.isEqual) << "row " << &each - cases;
        EXPECT_EQ(b->isEqualTo(a.get()), each.isEqual) << "row " << &each - cases;
    }
}

TEST_F(Comparison, GoesDownTheChainOfTheInstanceThatIsAskedAndChecksNoAccess) {
    const KyIfcEntityPtr wall = create("IfcWall");
    const KyIfcEntityPtr subtype = create("IfcWallStandardCase");
    const KyIfcEntityPtr slab = create("IfcSlab");
    const KyIfcEntityPtr namedSlab = create("IfcSlab");
    namedSlab->putAttr("name", "Slab");
    model().setMode(SdaiAccessMode::Undefined);

    EXPECT_EQ(wall->comparedTo(subtype.get()), Equal);
    EXPECT_EQ(subtype->comparedTo(wall.get()), NotComparable);
    EXPECT_EQ(wall->comparedTo(slab.get()), NotComparable);
    EXPECT_EQ(wall->comparedTo(namedSlab.get()), Unequal);
    EXPECT_EQ(wall->comparedTo(&model()), NotComparable);
    EXPECT_EQ(wall->comparedTo(nullptr), NotComparable);
}

} // namespace
