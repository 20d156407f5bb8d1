#include <gmock/gmock.h>

#include <random>
#include <thread>

#include "host/root/ky_string.h"
#include "support/failing_allocations.h"

namespace {

using namespace std::literals;

static_assert(sizeof(KyAnsiString) == sizeof(void*) && sizeof(KyString) == sizeof(void*));

TEST(Strings, EmptyUnsetAndCopiedOnesAllocateNothing) {
    const KyAnsiString text = "text";
    const AllocationWatch watch;
    const KyAnsiString strings[] = {{}, "", static_cast<const char*>(nullptr), "\xFF", text};
    EXPECT_TRUE(strings[0].isEmpty() && strings[1].isEmpty() && strings[2].isEmpty());
    EXPECT_FALSE(strings[0].isUnset());
    EXPECT_TRUE(strings[3].isUnset());
    EXPECT_STREQ(KyAnsiString::unset().c_str(), "\xFF");
    EXPECT_TRUE(KyAnsiString(KyString(KyAnsiString::unset())).isUnset());
    EXPECT_EQ(KyString(strings[0]), KyString::kEmpty);
    EXPECT_EQ(watch.allocations(), 0);
    EXPECT_FALSE(KyAnsiString("\xFF\xFF").isUnset());
}

TEST(Strings, CanBeAssignedFromTheirOwnCharacters) {
    KyAnsiString bytes = "front and back";
    bytes = bytes.c_str() + 10;
    EXPECT_STREQ(bytes.c_str(), "back");

    KyString units = u"front and back";
    units = units.c_str() + 6;
    EXPECT_EQ(units, u"and back");
    EXPECT_EQ(units.mid(4), u"back");
    EXPECT_TRUE(units.mid(99).isEmpty());
    EXPECT_LT(units.compare("back"), 0);
}

TEST(Strings, ConvertBetweenUtf8AndUtf16) {
    const std::pair<std::string_view, std::u16string_view> cases[] = {
        {"a\0b"sv, u"a\0b"sv},
        {"\x7F\xC2\x80\xDF\xBF", u"\x7F\x80\x7FF"},
        {"\xE0\xA0\x80\xEF\xBF\xBF", u"\x800\xFFFF"},
        {"\xF0\x90\x82\x80\xF4\x8F\xBF\xBF", u"\xD800\xDC80\xDBFF\xDFFF"},
        {"\x80z\xFF", u"\xDC80z\xDCFF"},                   // Stray.
        {"\xE2\x82", u"\xDCE2\xDC82"},                     // Cut short.
        {"\xC0\xAF", u"\xDCC0\xDCAF"},                     // Not the shortest form.
        {"\xED\xB2\x80", u"\xDCED\xDCB2\xDC80"},           // A surrogate.
        {"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, // Beyond the last character.
    };
    for (const auto& [bytes, units] : cases) {
        EXPECT_EQ(KyString(KyAnsiString(bytes)).view(), units) << testing::PrintToString(bytes);
        EXPECT_EQ(KyAnsiString(KyString(units)).view(), bytes);
    }
}

TEST(Strings, EveryByteStringComesBackFromUtf16) {
    constexpr auto kBytes = "\0a\x80\x8F\x90\x9F\xA0\xB2\xBF\xC0\xC2\xE0\xED\xEF\xF0\xF4\xF8\xFF"sv;
    std::mt19937 random(1);
    for (int i = 0; i < 50000; ++i) {
        std::string bytes(random() % 9, 0);
        for (char& byte : bytes)
            byte = kBytes[random() % kBytes.size()];
        ASSERT_EQ(KyAnsiString(KyString(KyAnsiString(bytes))).view(), bytes);
    }
}

TEST(Strings, KeepTheirTextWhenMemoryRunsOut) {
    const auto failures = failEachAllocation([](AllocationWatch& watch) {
        KyString text = u"old";
        const bool done = watch.survives([&] { text = "a text that needs a buffer to convert"; });
        EXPECT_EQ(text, done ? u"a text that needs a buffer to convert" : u"old");
    });
    EXPECT_GE(failures, 3U);
}

TEST(Strings, CopiesLiveOnSeveralThreads) {
    const AllocationWatch watch;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::jthread> threads;
        const KyAnsiString shared = "shared";
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([shared] {
                const std::vector<KyAnsiString> copies(2000, shared);
                EXPECT_EQ(copies.back(), "shared");
            });
        }
    }
    EXPECT_EQ(watch.liveBlocks(), 0);
}

} // namespace
