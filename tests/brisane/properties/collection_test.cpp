// The two properties that look through relationships.

#include <gmock/gmock.h>

#include <sstream>
#include <vector>

#include "brisane/properties/lookup.h"
#include "host/sdai/hierarchy_level_attribute.h"
#include "host/sdai/step/loader.h"
#include "host/startup/ky_host.h"
#include "host/umbrane/display_as_attribute.h"
#include "support/failing_allocations.h"

namespace {

using testing::ElementsAre;

constexpr const char* kFile = R"(ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4'));ENDSEC;DATA;
#1=IFCSPACE('a',$,$,$,$,$,$,$,$,$,$);
#2=IFCWALL('b',$,$,$,$,$,$,$,$);
#3=IFCWALL('c',$,$,$,$,$,$,$,$);
#4=IFCWALL('d',$,$,$,$,$,$,$,$);
#5=IFCCARTESIANPOINT((0.,0.));
#10=IFCRELAGGREGATES('e',$,$,$,#1,(#3,#4));
#11=IFCRELAGGREGATES('f',$,$,$,#1,$);
#12=IFCRELAGGREGATES('g',$,$,$,#1,(#2,#3));
#13=IFCRELCONTAINEDINSPATIALSTRUCTURE('h',$,$,$,(#4),#1);
ENDSEC;END-ISO-10303-21;)";

std::vector<std::int64_t> numbersOf(const KyRxValueIteratorPtr& each) {
    std::vector<std::int64_t> numbers;
    for (; each && !each->done(); each->next())
        numbers.push_back(each->current().getIf<KyDAIObjectId>()->number());
    return numbers;
}

class CollectionProperty : public testing::Test {
protected:
    const KyRxObject* at(int number) const { return m_model->findInstance(number).instance(); }

    KyHost m_host;
    std::istringstream m_file{kFile};
    KyDAI::ModelPtr m_model = KyDAI::loadModel(m_file, "file");
    const KyRxCollectionProperty& m_parts =
        propertyOf<KyRxCollectionProperty>("IfcObjectDefinition", "IsDecomposedBy");
    const KyRxCollectionProperty& m_contents =
        propertyOf<KyRxCollectionProperty>("IfcSpatialElement", "ContainsElements");
};

TEST_F(CollectionProperty, GathersTheFarSidesInOrderWithRepeats) {
    int count = 0;
    EXPECT_THAT(numbersOf(m_parts.createValueIterator(at(1))), ElementsAre(3, 4, 2, 3));
    EXPECT_EQ(m_parts.countValues(at(1), count), KyResult::Ok);
    EXPECT_EQ(count, 4);
    EXPECT_THAT(numbersOf(m_contents.createValueIterator(at(1))), ElementsAre(4));
    EXPECT_EQ(m_contents.countValues(at(1), count), KyResult::Ok);
    EXPECT_EQ(count, 1);
}

TEST_F(CollectionProperty, FollowsTheModelButAnIteratorDoesNot) {
    const KyRxValueIteratorPtr earlier = m_parts.createValueIterator(at(1));
    EXPECT_EQ(earlier->numRefs(), 1);
    m_model->eraseEntityInstance(m_model->findInstance(10));
    EXPECT_THAT(numbersOf(m_parts.createValueIterator(at(1))), ElementsAre(2, 3));
    EXPECT_THAT(numbersOf(earlier), ElementsAre(3, 4, 2, 3));

    EXPECT_FALSE(earlier->next());
    EXPECT_TRUE(earlier->current().isVoid());
}

// An erased instance stays in the relationships that named it, but is no longer related: the saved
// file leaves it out, and so do both properties, in the count and in the iterator.
TEST_F(CollectionProperty, LeavesOutErasedMembers) {
    m_model->eraseEntityInstance(m_model->findInstance(3));
    m_model->eraseEntityInstance(m_model->findInstance(4));
    int count = -1;
    EXPECT_THAT(numbersOf(m_parts.createValueIterator(at(1))), ElementsAre(2));
    EXPECT_EQ(m_parts.countValues(at(1), count), KyResult::Ok);
    EXPECT_EQ(count, 1);
    EXPECT_FALSE(m_contents.createValueIterator(at(1)));
    EXPECT_EQ(m_contents.countValues(at(1), count), KyResult::Ok);
    EXPECT_EQ(count, 0);
}

TEST_F(CollectionProperty, HasNoIteratorWhereThereIsNothing) {
    const struct {
        const KyRxObject* object;
        int result;
        int count;
    } cases[] = {{at(2), 0, 0}, {at(5), 478, 0}, {nullptr, 4, -1}, {m_model.get(), 4, -1}};
    for (const auto& expected : cases) {
        int count = -1;
        EXPECT_EQ(int(m_parts.countValues(expected.object, count)), expected.result);
        EXPECT_EQ(count, expected.count);
        EXPECT_FALSE(m_parts.createValueIterator(expected.object));
    }
}

TEST_F(CollectionProperty, WithoutMemoryThrowsOrTriesAgain) {
    const auto trial = [&](AllocationWatch& watch) {
        watch.survives([&] {
            EXPECT_THAT(numbersOf(m_parts.createValueIterator(at(1))), ElementsAre(3, 4, 2, 3));
        });
    };
    EXPECT_GE(failEachAllocation(trial), 2u);

    const std::new_handler former = std::set_new_handler([] {});
    failEachAllocation(trial);
    std::set_new_handler(former);
}

TEST_F(CollectionProperty, CarriesThreeAttributes) {
    for (const auto& [property, text] : {std::pair(&m_parts, u"Contains elements"),
                                         std::pair(&m_contents, u"Decomposed by elements")}) {
        ASSERT_EQ(property->attributes().size(), 3u);
        const auto attributes = property->attributes().begin();
        const auto display = KyIfcRxDisplayAsAttribute::cast(attributes[0].get());
        const auto description = KyRxDescriptionAttribute::cast(attributes[1].get());
        ASSERT_TRUE(display && description);
        EXPECT_FALSE(display->asRow());
        EXPECT_TRUE(display->asChildren());
        EXPECT_EQ(description->text(), text);
        EXPECT_EQ(description->textNumber() | description->catalogue(), 0u);
        EXPECT_TRUE(KyDAIRxHierarchyLevelAttribute::cast(attributes[2].get()));
    }
}

} // namespace
