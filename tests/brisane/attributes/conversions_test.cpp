// What generic reads box, and what generic writes take besides a value of the member's own type.

#include <bit>

#include "brisane/running_module.h"
#include "brisane/valuetypes/IfcUnit.h"
#include "brisane/valuetypes/IfcValue.h"
#include "host/root/specified_value_type.h"
#include "host/sdai/aggregates/array.h"
#include "host/sdai/aggregates/list.h"
#include "host/sdai/values/enum.h"
#include "host/umbrane/ifc_guid.h"
#include "support/failing_allocations.h"

namespace {

using namespace KyDAI;
using KyIfc::KyIfcEntityPtr;
using Boxes = KyArray<KyRxValue>;

template <class T>
const KyRxValueType* typeOf() {
    // The address stands for the type. Tests compare descriptors by pointer, which tells a List
    // from a Set even where both hold the same kind of member.
    return &KyRxValueType::Desc<T>::value();
}

// One row of a table for `expectWrites`. A row that leaves `result` out expects a refusal.
struct Write {
    const char* entity;
    const char* attribute;
    KyRxValue value;
    const char* result = nullptr; // The attribute afterwards; null if the write must answer false.
};

class Conversions : public RunningModule {
protected:
    KyIfcEntityPtr createFilled(const char* entityName) {
        const KyIfcEntityPtr instance = create(entityName);
        sampler.fill(*instance);
        return instance;
    }

    // Each is tried on an attribute that is unset, and on one that has a value.
    void expectWrites(std::initializer_list<Write> writes) {
        for (const Write& write : writes) {
            SCOPED_TRACE(testing::Message() << "row " << &write - writes.begin());
            // Both instances are made anew for each row, so no row sees what an earlier one wrote.
            for (const auto& instance : {create(write.entity), createFilled(write.entity)}) {
                const std::string before = textOf(*instance, write.attribute);
                EXPECT_EQ(instance->putAttr(write.attribute, write.value), write.result != nullptr);
                // A refused write must change nothing: the unset attribute still reads as unset,
                // and the filled one keeps its sample.
                EXPECT_EQ(textOf(*instance, write.attribute), write.result ? write.result : before);
            }
        }
    }

    // What getAttr gives for an attribute of a new instance, once `value` has been put.
    KyRxValue memberWith(const char* entityName, const char* attribute, const KyRxValue& value) {
        const KyIfcEntityPtr instance = create(entityName);
        // The answer is ignored on purpose of use: with an empty `value` the attribute simply
        // stays unset, and that is how tests get the unset enumeration, select or aggregate of a
        // given attribute.
        instance->putAttr(attribute, value);
        return instance->getAttr(attribute);
    }

    // Boxes the same aggregate again as a plain `Aggr*`, so that a write no longer sees from the
    // box whether it is a list or a set, nor of what. `Aggregates` shows that this changes the
    // outcome.
    static KyRxValue asAggr(const KyRxValue& member) {
        Aggr* aggregate = nullptr;
        member >> aggregate;
        return aggregate;
    }

    // Expected texts spell this identifier as #1, so it has to stay the first instance made in the
    // model.
    const KyDAIObjectId first = create("IfcCartesianPoint")->id(); // #1
    // A double that also names its defined type. A select that has several kinds of real can tell
    // from it which one is meant.
    const KyRxSpecifiedValueType parameter{*typeOf<double>(), "IfcParameterValue"};
};

TEST_F(Conversions, EachKindOfMemberIsBoxedAsItsOwnType) {
    // Text comes in two boxes, `const char*` and `KyAnsiString`, depending on the attribute. The
    // last two rows are inverse attributes: one that can hold many gives a set, one that holds a
    // single reference gives a bare identifier.
    const std::tuple<const char*, const char*, const KyRxValueType*> boxings[] = {
        {"IfcQuantityCount", "CountValue", typeOf<double>()},
        {"IfcMaterialLayer", "Priority", typeOf<int>()},
        {"IfcEdgeCurve", "SameSense", typeOf<Boolean>()},
        {"IfcMaterialLayer", "IsVentilated", typeOf<Logical>()},
        {"IfcWall", "OwnerHistory", typeOf<KyDAIObjectId>()},
        {"IfcWall", "GlobalId", typeOf<const char*>()},
        {"IfcLibraryReference", "Description", typeOf<const char*>()},
        {"IfcLibraryReference", "Language", typeOf<KyAnsiString>()},
        {"IfcWall", "PredefinedType", typeOf<Enum*>()},
        {"IfcFacilityPart", "PredefinedType", typeOf<Select*>()},
        {"IfcPolyline", "Points", typeOf<List<KyDAIObjectId>*>()},
        {"IfcClosedShell", "CfsFaces", typeOf<Set<KyDAIObjectId>*>()},
        {"IfcDirection", "DirectionRatios", typeOf<List<double>*>()},
        {"IfcSite", "RefLatitude", typeOf<List<int>*>()},
        {"IfcRecurrencePattern", "DayComponent", typeOf<Set<int>*>()},
        {"IfcPixelTexture", "Pixel", typeOf<List<KyAnsiString>*>()},
        {"IfcTableRow", "RowCells", typeOf<List<Select>*>()},
        {"IfcUnitAssignment", "Units", typeOf<Set<Select>*>()},
        {"IfcMaterialLayerWithOffsets", "OffsetValues", typeOf<Array<double>*>()},
        {"IfcTriangulatedFaceSet", "Normals", typeOf<List2d<List<double>>*>()},
        {"IfcTriangulatedFaceSet", "CoordIndex", typeOf<List2d<List<int>>*>()},
        {"IfcBSplineSurface", "ControlPointsList", typeOf<List2d<List<KyDAIObjectId>>*>()},
        {"IfcWall", "IsDecomposedBy", typeOf<Set<KyDAIObjectId>*>()},
        {"IfcMaterialLayer", "ToMaterialLayerSet", typeOf<KyDAIObjectId>()},
    };
    // The attributes are read from new instances, so a box must have the right type even when
    // there is no value in it. Reading by lower-case name and by identifier must agree.
    for (const auto& [entity, attribute, type] : boxings) {
        const KyIfcEntityPtr instance = create(entity);
        EXPECT_EQ(&instance->getAttr(samples::lowerCase(attribute).c_str()).type(), type)
            << attribute;
        EXPECT_EQ(&instance->getAttr(samples::identifierOf(attribute)).type(), type) << attribute;
    }
}

TEST_F(Conversions, AnUnsetRealKeepsItsBits) {
    const KyIfcEntityPtr vector = create("IfcVector");
    const auto bits = [&] {
        // Compared as bits because a NaN is unequal even to itself. In this pattern the exponent
        // is all ones and only the lowest fraction bit is set, which makes it a signalling NaN;
        // quieting it on the way would give 0x7FF8000000000001.
        return std::bit_cast<std::uint64_t>(*vector->getAttr("magnitude").getIf<double>());
    };
    EXPECT_EQ(bits(), 0x7FF0000000000001u);
    // Puts a different NaN first, so the last check fails if unsetting is content with any NaN
    // that it finds.
    vector->putAttr("magnitude", std::numeric_limits<double>::quiet_NaN());
    vector->unsetAttr("magnitude");
    EXPECT_EQ(bits(), 0x7FF0000000000001u);
}

// The refused GlobalId has 23 characters, one more than the 22 of an IFC GUID, while a shorter
// text passes unchecked. Enumeration items match in either case. An enumeration value from another
// entity passes if the type is the same, as from IfcWallType; that of IfcBeam is refused although
// NOTDEFINED is an item of both.
TEST_F(Conversions, SingleValues) {
    // Unsigned numbers are read as truth values, with 4 for unknown: `isventilated` turns 4 into
    // .U., but `samesense` is a BOOLEAN and refuses it. The number 2 is refused even by the
    // LOGICAL.
    expectWrites({
        {"IfcWall", "name", "text", "'text'"},
        {"IfcWall", "name", KyString(u"text"), "'text'"},
        {"IfcWall", "globalid", KyIfcGUID("not checked"), "'not checked'"},
        {"IfcWall", "globalid", "One more than will fit."},
        {"IfcWall", "predefinedtype", "shear", ".SHEAR."},
        {"IfcWall", "predefinedtype", "NO_SUCH_ITEM"},
        {"IfcWall", "predefinedtype", memberWith("IfcWallType", "predefinedtype", "SHEAR"),
         ".SHEAR."},
        {"IfcWall", "predefinedtype", memberWith("IfcBeam", "predefinedtype", "NOTDEFINED")},
        {"IfcEdgeCurve", "samesense", true, ".T."},
        {"IfcEdgeCurve", "samesense", 0u, ".F."},
        {"IfcEdgeCurve", "samesense", 4u},
        {"IfcMaterialLayer", "isventilated", 1u, ".T."},
        {"IfcMaterialLayer", "isventilated", 4u, ".U."},
        {"IfcMaterialLayer", "isventilated", 2u},
        // No domain and no target is checked.
        {"IfcCircle", "radius", -1.5, "-1.5"},
        {"IfcWall", "ownerhistory", first, "#1"},
    });
}

TEST_F(Conversions, WritingAMarkerUnsets) {
    // Each kind of member has a value that means unset. Putting it answers true, and the filled
    // instance loses its sample. So 2147483647, the largest int, can never be kept as a priority.
    expectWrites({
        {"IfcCircle", "radius", std::numeric_limits<double>::quiet_NaN(), "$"},
        {"IfcMaterialLayer", "priority", 2147483647, "$"},
        {"IfcMaterialLayer", "isventilated", Logical{3}, "$"},
        {"IfcEdgeCurve", "samesense", Boolean{2}, "$"},
        {"IfcWall", "name", "\xFF", "$"},
        {"IfcWall", "globalid", "\xFF", "$"},
        {"IfcWall", "ownerhistory", KyDAIObjectId::kNull, "$"},
        {"IfcWall", "predefinedtype", memberWith("IfcWall", "predefinedtype", {}), "$"},
        {"IfcCircle", "position", memberWith("IfcCircle", "position", {}), "$"},
    });
}

TEST_F(Conversions, Selects) {
    const char* const kProperty = "IfcPropertySingleValue";
    // IfcValue has one boolean type, so `true` finds its place, but several for reals, integers
    // and texts, so 0.5, 5 and "text" are ambiguous. NOTDEFINED fails likewise, being an item of
    // several enumerations in the select. An enumeration value read from another entity brings its
    // type along, which settles the choice for VISCOUS.
    expectWrites({
        {"IfcCircle", "position", first, "#1"},
        {kProperty, "nominalvalue", first},
        {kProperty, "nominalvalue", parameter.specify(0.5), "IFCPARAMETERVALUE(0.5)"},
        {"IfcCurveStyle", "curvewidth", parameter.specify(0.5)},
        // A bare value needs a select with just one member of its kind.
        {kProperty, "nominalvalue", true, "IFCBOOLEAN(.T.)"},
        {kProperty, "nominalvalue", 0.5},
        {kProperty, "nominalvalue", 5},
        {kProperty, "nominalvalue", "text"},
        {"IfcCurveStyle", "curvewidth", "wide", "IFCDESCRIPTIVEMEASURE('wide')"},
        {"IfcFacilityPart", "predefinedtype", "NOTDEFINED"},
        {"IfcImpactProtectionDevice", "predefinedtype",
         memberWith("IfcVibrationDamper", "predefinedtype", "VISCOUS"),
         "IFCVIBRATIONDAMPERTYPEENUM(.VISCOUS.)"},
    });
}

TEST_F(Conversions, Aggregates) {
    // Boxed as `List<int>*`. The set `daycomponent` refuses it in that form but takes it through
    // `asAggr`, member by member.
    const KyRxValue list = memberWith("IfcSite", "reflatitude", KyArray<int>{3, 1, 3});
    const KyRxValue nil = memberWith("IfcSite", "reflatitude", {});
    // A set drops the duplicate and sorts: 3, 1, 3 becomes (1,3), while a list keeps all three in
    // order. One box that does not convert, such as "three", refuses the whole write, and the 1
    // and 2 before it leave no trace.
    expectWrites({
        {"IfcSite", "reflatitude", KyArray<int>{}, "()"},
        {"IfcSite", "reflatitude", Boxes{}, "()"},
        {"IfcSite", "reflatitude", Boxes{1, 2}, "(1,2)"},
        {"IfcSite", "reflatitude", Boxes{1, 2, "three"}},
        {"IfcPerson", "middlenames", Boxes{"a", KyString(u"b")}, "('a','b')"},
        {"IfcSite", "reflatitude", list, "(3,1,3)"},
        {"IfcSite", "reflatitude", nil},
        {"IfcSite", "reflatitude", static_cast<Aggr*>(nullptr)},
        {"IfcRecurrencePattern", "daycomponent", KyArray<int>{3, 1, 3}, "(1,3)"},
        {"IfcRecurrencePattern", "daycomponent", asAggr(list), "(1,3)"},
        {"IfcRecurrencePattern", "daycomponent", list},
        {"IfcPolyline", "points", KyArray<double>{0.5}},
    });
}

TEST_F(Conversions, AggregatesOfSelects) {
    Select unit = KyBrisane::IfcUnit::createEmptySelect();
    unit.setHandle(first);
    Select label = KyBrisane::IfcValue::createEmptySelect();
    KyBrisane::IfcValue(label).setIfcLabel("text");
    // The bare 0.5 works for `trim1`, whose select has one real type, and fails for `rowcells`,
    // whose select has several. One wrong member, here `label`, refuses all. The last `units` row
    // holds #1 like the accepted one, but in a set of another select type.
    expectWrites({
        {"IfcTrimmedCurve", "trim1", Boxes{parameter.specify(0.5), first},
         "(#1,IFCPARAMETERVALUE(0.5))"},
        {"IfcTrimmedCurve", "trim1", KyArray<double>{0.5}, "(IFCPARAMETERVALUE(0.5))"},
        {"IfcUnitAssignment", "units", KyArray<KyDAIObjectId>{first}, "(#1)"},
        {"IfcUnitAssignment", "units", KyArray<KyDAIObjectId>{}},
        {"IfcUnitAssignment", "units", KyArray<Select>{unit, label}},
        {"IfcUnitAssignment", "units",
         memberWith("IfcTrimmedCurve", "trim1", KyArray<KyDAIObjectId>{first})},
        {"IfcTableRow", "rowcells", KyArray<double>{0.5}},
    });
}

TEST_F(Conversions, ListsOfLists) {
    using Rows = KyArray<KyArray<int>>;
    const char* const kMesh = "IfcTriangulatedFaceSet";
    const KyRxValue source = memberWith(kMesh, "coordindex", Rows{{1, 2}});
    // Rows may differ in length and may be empty. `normals` refuses `source` because its rows hold
    // reals, and a list of lists of integers is not converted.
    expectWrites({
        {kMesh, "coordindex", Rows{{1, 2}}, "((1,2))"}, // Shorter than the sample that it replaces.
        {kMesh, "coordindex", Rows{{}, {3}}, "((),(3))"},
        {kMesh, "coordindex", Rows{}, "()"},
        {kMesh, "coordindex", source, "((1,2))"},
        {kMesh, "normals", source},
    });

    // These cases cannot be rows of the table, which expects one answer for both instances: an
    // unset list of lists is accepted where the attribute is unset and refused where it has a
    // value.
    const KyIfcEntityPtr mesh = create(kMesh);
    const KyRxValue nil = memberWith(kMesh, "coordindex", {});
    EXPECT_TRUE(mesh->putAttr("coordindex", nil));
    EXPECT_EQ(textOf(*mesh, "coordindex"), "$");

    mesh->putAttr("coordindex", source);
    EXPECT_FALSE(mesh->putAttr("coordindex", nil));
    (*source.getIf<List2d<List<int>>*>())->getByIndex<Aggr*>(0)->putByIndex(0, 9);
    // The first number of `source` has just become 9, yet the mesh still reads 1: the write copied
    // the inner lists too, and the refused one before it changed nothing.
    EXPECT_EQ(textOf(*mesh, "coordindex"), "((1,2))");
}

TEST_F(Conversions, AWriteThatIsRefusedByAnExceptionLeavesTheMemberAsItWas) {
    const KyIfcEntityPtr layer = create("IfcMaterialLayerWithOffsets");
    const auto put = [&](const KyRxValue& value) {
        return refusalOf([&] { layer->putAttr("offsetvalues", value); });
    };
    // The attribute is an array of exactly two offsets, so three values do not fit. Such a write
    // throws, where a value of the wrong kind would merely answer false.
    EXPECT_THAT(put(KyArray<double>{1, 2, 3}), testing::StartsWith("1000 "));
    EXPECT_EQ(put(asAggr(memberWith("IfcSite", "reflatitude", KyArray<int>{1}))),
              "380 KyDAI::Aggr::instance: Aggregate instance does not exist.");
    // Neither attempt may leave the attribute half filled with the members that would have fitted.
    EXPECT_FALSE(layer->testAttr("offsetvalues"));
}

TEST_F(Conversions, AWriteThatRunsOutOfMemoryLeavesTheMemberAsItWas) {
    const KyRxValue rows = KyArray<KyArray<int>>{{1, 2}, {3}, {4}};
    // The rows cover text, lists, a set, selects and lists of lists, the last of these both from
    // arrays and from an existing aggregate. Their values must differ from the samples, or the
    // comparison below could not tell a finished write from a failed one.
    const Write writes[] = {
        {"IfcWall", "name", "text"},
        {"IfcSite", "reflatitude", KyArray<int>{1, 2}},
        {"IfcRecurrencePattern", "daycomponent", KyArray<int>{2, 1}},
        {"IfcPerson", "middlenames", Boxes{"a", "b"}},
        {"IfcTrimmedCurve", "trim1", KyArray<double>{0.5, 0.25}},
        {"IfcTriangulatedFaceSet", "coordindex", rows},
        {"IfcTriangulatedFaceSet", "coordindex",
         memberWith("IfcTriangulatedFaceSet", "coordindex", rows)},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.attribute);
        std::size_t failures = 0;
        for (const auto& original : {create(write.entity), createFilled(write.entity)}) {
            const std::string before = textOf(*original, write.attribute);
            // Each attempt writes to a fresh clone, so what an earlier attempt did cannot blur the
            // comparison with `before`.
            failures += failEachAllocation([&](AllocationWatch& watch) {
                const auto copy = KyIfc::KyIfcEntity::cast(original->clone().get());
                const bool isDone = watch.survives(
                    [&] { EXPECT_TRUE(copy->putAttr(write.attribute, write.value)); });
                // All or nothing: the text changes exactly when the write got through. A list left
                // with only some of its members would differ from `before` after a failure and be
                // caught here.
                EXPECT_EQ(textOf(*copy, write.attribute) == before, !isDone);
            });
        }
        // Without a single failed allocation the loop would have proved nothing. The count runs
        // over both instances, so it is enough if one of them has to allocate.
        EXPECT_GT(failures, 0u);
    }
}

} // namespace
