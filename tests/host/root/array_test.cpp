#include <gmock/gmock.h>

#include <random>

#include "host/root/ky_array.h"
#include "support/failing_allocations.h"
#include "support/fails_with.h"

namespace {

using testing::ElementsAre;
using Strings = KyArray<KyAnsiString>;

static_assert(sizeof(Strings) == sizeof(void*));

TEST(Array, SharesItsBufferUntilItIsWritten) {
    const AllocationWatch watch;
    KyArray<int> empty;
    empty.clear();
    EXPECT_EQ(empty.erase(empty.begin(), empty.end()), nullptr);
    EXPECT_EQ(empty.capacity(), 0U);
    EXPECT_EQ(watch.allocations(), 0);

    const KyArray<int> original{1, 2, 3};
    KyArray<int> copy = original;
    EXPECT_EQ(copy.data(), original.data());
    copy[0] = 7;
    copy.last() = 9;
    EXPECT_THAT(original, ElementsAre(1, 2, 3));
    EXPECT_THAT(copy, ElementsAre(7, 2, 9));
    EXPECT_EQ(watch.allocations(), 2);
}

TEST(Array, GrowsByItsBuffersRule) {
    const struct {
        std::int32_t growBy;
        std::uint32_t length, wanted, capacity;
    } cases[] = {
        {8, 0, 9, 16}, {8, 0, 16, 16}, {-100, 10, 11, 20}, {0, 10, 11, 11}, {-100, 0, 1, 1}};
    for (const auto& rule : cases) {
        const KyArrayBuffer buffer{KyRefCount(), rule.growBy, rule.length, rule.length};
        const std::unique_ptr<KyArrayBuffer, KyFree> next(
            buffer.makeSuccessor(rule.wanted, false, 4));
        EXPECT_EQ(next->capacity, rule.capacity);
        EXPECT_EQ(next->growBy, rule.growBy);
    }

    const AllocationWatch watch;
    KyArray<int> array;
    for (unsigned i = 0; i < 100000; ++i)
        ASSERT_EQ(array.push_back(0), i);
    EXPECT_LT(watch.allocations(), 20);
    array.reserve(200001);
    array.clear();
    EXPECT_EQ(array.capacity(), 200001U);
}

TEST(Array, RefusesASizeBeyond32Bits) {
    KyArray<double> array{1.5};
    for (const std::uint32_t length : {0x1FFFFFFEU, 0x30000000U, 0xFFFFFFFFU}) {
        EXPECT_THAT([&] { array.resize(length); }, FailsWith(KyResult::OutOfMemory));
        EXPECT_THAT([&] { array.reserve(length); }, FailsWith(KyResult::OutOfMemory));
    }
    EXPECT_THAT(array, ElementsAre(1.5));

    // In 32 bits, both of these sums would wrap to something small.
    const KyArrayBuffer doubling{KyRefCount(), -100, 0x80000001, 0x80000001};
    const KyArrayBuffer stepping{KyRefCount(), 8, 0, 0};
    EXPECT_THAT([&] { doubling.makeSuccessor(1, false, 1); }, FailsWith(KyResult::OutOfMemory));
    EXPECT_THAT([&] { stepping.makeSuccessor(~0U, false, 1); }, FailsWith(KyResult::OutOfMemory));
}

TEST(Array, TakesAnotherOrItselfAtItsEnd) {
    KyArray<KyAnsiString> array{"a"};
    const KyArray<KyAnsiString> copy = array;
    array.insert({}).insert({"b"}).insert(array);
    EXPECT_THAT(array, ElementsAre("a", "b", "a", "b"));
    EXPECT_THAT(copy, ElementsAre("a"));
}

TEST(Array, RefusesBadIndexes) {
    KyArray<int> array{1, 2};
    EXPECT_THROW(array.at(2), KyError_InvalidIndex);
    EXPECT_THROW(array.removeAt(2), KyError_InvalidIndex);
    EXPECT_THROW(array.erase(array.end()), KyError_InvalidIndex);
    EXPECT_THROW(KyArray<int>().last(), KyError_InvalidIndex);
    EXPECT_THAT([&] { array.insertAt(3, 0); }, FailsWith(KyResult::InvalidIndex));
    EXPECT_THAT([&] { array.erase(array.end(), array.begin()); },
                FailsWith(KyResult::InvalidIndex));
    EXPECT_THAT(array, ElementsAre(1, 2));
}

// An array, and the vector that it has to agree with.
struct Twins {
    // Makes one edit in both; in the vector only if that of the array did not throw.
    void edit(std::mt19937& random, const KyAnsiString& fresh) {
        const std::uint32_t size = array.size();
        const std::uint32_t from = random() % (size + 1);
        const std::uint32_t to = from + random() % (size - from + 1);

        // Often one of the array's own elements, which the edit may move or free.
        const KyAnsiString& value = to < size ? std::as_const(array)[to] : fresh;
        const KyAnsiString copy = value;

        switch (random() % 9) {
        case 0: array.push_back(value); return vector.push_back(copy);
        case 1:
        case 2: {
            const KyAnsiString* inserted = array.insert(array.data() + from, value);
            EXPECT_EQ(inserted, array.data() + from);
            vector.insert(vector.begin() + from, copy);
            return;
        }
        case 3: array.resize(from + 3, value); return vector.resize(from + 3, copy);
        case 4:
            array.erase(array.data() + from, array.data() + to);
            vector.erase(vector.begin() + from, vector.begin() + to);
            return;
        case 5:
            if (from < size) {
                array.removeAt(from);
                vector.erase(vector.begin() + from);
            }
            return;
        case 6:
            if (from < size) {
                array.at(from) = fresh;
                vector.at(from) = fresh;
            }
            return;
        case 7: return array.reserve(2 * to);
        default:
            kySortUnique(array);
            std::ranges::sort(vector);
            vector.erase(std::unique(vector.begin(), vector.end()), vector.end());
        }
    }

    Strings array;
    std::vector<KyAnsiString> vector;
};

void editAtRandom(AllocationWatch& watch, int steps) {
    std::mt19937 random(2);
    Twins edited, sharer;
    for (int step = 0; step < steps; ++step) {
        if (random() % 3 == 0)
            sharer = edited;
        const KyAnsiString fresh(std::to_string(random() % 50));
        watch.survives([&] { edited.edit(random, fresh); });
        ASSERT_TRUE(std::ranges::equal(std::as_const(edited.array), edited.vector)) << step;
        ASSERT_TRUE(std::ranges::equal(std::as_const(sharer.array), sharer.vector)) << step;
    }
}

TEST(Array, RandomEditsAgreeWithAVector) {
    AllocationWatch watch;
    editAtRandom(watch, 20000);
    EXPECT_EQ(watch.liveBlocks(), 0);
}

TEST(Array, AnEditWithoutMemoryChangesNothing) {
    EXPECT_GT(failEachAllocation([](AllocationWatch& watch) { editAtRandom(watch, 300); }), 50U);
}

} // namespace
