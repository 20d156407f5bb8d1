#include <gmock/gmock.h>

#include <array>
#include <bit>

#include "host/root/specified_value_type.h"
#include "host/root/value_type_of.h"
#include "support/failing_allocations.h"

namespace {

// Payloads whose copies allocate: one that lies in the box, and three that do not.
template <std::size_t words, int tag = 0>
struct Bulky {
    bool operator==(const Bulky&) const = default;

    KyVector<int> numbers{1, 2, tag};
    std::array<void*, words> more{};
};
using Small = KyVector<int>;
using Large = Bulky<1>;
using OtherLarge = Bulky<1, 1>;
using Larger = Bulky<5>;

// Converts in both directions, and answers an int when it is asked for a double.
struct Metres {
    int count;
};

} // namespace

KY_DECLARE_VALUE_TYPE(Small);
KY_DECLARE_VALUE_TYPE(Large);
KY_DECLARE_VALUE_TYPE(OtherLarge);
KY_DECLARE_VALUE_TYPE(Larger);
KY_DECLARE_VALUE_TYPE(Metres);

namespace {

struct MetresType final : KyRxValueTypeOf<Metres> {
    bool convertTo(const KyRxValueType& target, const KyRxValue& source,
                   KyRxValue& result) const override {
        return (target == Desc<int>::value() || target == Desc<double>::value()) &&
               kyrxConverted(result, source.getIf<Metres>()->count);
    }
    bool convertFrom(const KyRxValue& source, KyRxValue& result) const override {
        return source.getIf<int>() && kyrxConverted(result, Metres{*source.getIf<int>()});
    }
};

} // namespace

KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<Small>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<Large>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<OtherLarge>)
KY_DEFINE_VALUE_TYPE(KyRxValueTypeOf<Larger>)
KY_DEFINE_VALUE_TYPE(MetresType)

namespace {

template <class... T>
bool holdTheSame(const KyRxValue& a, const KyRxValue& b) {
    return a.type() == b.type() && ((!a.getIf<T>() || *a.getIf<T>() == *b.getIf<T>()) && ...);
}

TEST(Value, AnyValueIsAssignedOverAnyOtherOrLeavesItVoid) {
    const auto same = holdTheSame<double, KyAnsiString, Small, Large, OtherLarge, Larger>;
    const KyRxValue values[] = {{},          2.5,     KyAnsiString("text"), Small{1},
                                Small{2, 3}, Large(), Large{{9}, {}},       OtherLarge(),
                                Larger()};
    for (const KyRxValue& before : values) {
        for (const KyRxValue& source : values) {
            failEachAllocation([&](AllocationWatch& watch) {
                KyRxValue target = before;
                if (watch.survives([&] { target = source; }))
                    EXPECT_TRUE(same(target, source));
                else if (before.type() == source.type())
                    EXPECT_TRUE(same(target, before));
                else
                    EXPECT_TRUE(target.isVoid());
            });
        }
    }
}

TEST(Value, AllocatesOnlyForALargePayloadAndReusesABlockThatFits) {
    const KyRxValue other = OtherLarge();
    KyRxValue large = Large();
    const AllocationWatch watch;
    large = other;
    EXPECT_EQ(watch.allocations(), 1) << "for the numbers";

    constexpr std::uint64_t kSignallingNan = 0x7FF0000000000001;
    KyRxValue small = 1.0;
    small = std::bit_cast<double>(kSignallingNan);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(*small.getIf<double>()), kSignallingNan);
    EXPECT_EQ(watch.allocations(), 1);
}

TEST(Value, CanBeAssignedItselfOrOneOfItsOwnElements) {
    using Values = KyArray<KyRxValue>;
    KyRxValue value = Values({KyRxValue(Values({KyRxValue(Large())}))});
    value = *&value;
    value = value.getIf<Values>()->at(0);
    value = value.getIf<Values>()->at(0);
    EXPECT_EQ(*value.getIf<Large>(), Large());
}

TEST(Value, ConvertsThroughEitherTypeOrLeavesTheTargetAlone) {
    int count = 0;
    Metres metres{0};
    double real = 1.5;
    EXPECT_TRUE(KyRxValue(Metres{3}) >> count);
    EXPECT_TRUE(KyRxValue(4) >> metres);
    EXPECT_FALSE(KyRxValue(Metres{5}) >> real) << "the answer is of the wrong type";
    EXPECT_FALSE(KyRxValue("6") >> count);
    EXPECT_FALSE(KyRxValue() >> metres);
    EXPECT_EQ(std::tuple(count, metres.count, real), std::tuple(3, 4, 1.5));

    KyString units;
    KyAnsiString bytes;
    EXPECT_TRUE(KyRxValue("\xC3\xA9") >> units);
    EXPECT_EQ(units, u"\xE9");
    EXPECT_TRUE(KyRxValue(units) >> bytes);
    EXPECT_FALSE(KyRxValue(static_cast<const char*>(nullptr)) >> bytes);
    EXPECT_EQ(bytes, "\xC3\xA9");
}

TEST(Value, OfASpecifiedTypeConvertsAsItsUnderlyingTypeDoes) {
    const KyRxSpecifiedValueType label(KyRxValueType::Desc<KyAnsiString>::value(), "Label");
    const KyRxValue value = label.specify(KyAnsiString("wall"));
    EXPECT_EQ(value.getIf<KyAnsiString>(), nullptr);

    KyAnsiString bytes;
    KyString units;
    EXPECT_TRUE(value >> bytes && value >> units);
    EXPECT_EQ(bytes, "wall");
    EXPECT_EQ(units, u"wall");
}

} // namespace
