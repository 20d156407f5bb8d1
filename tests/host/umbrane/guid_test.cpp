/*
 * Checks that a GUID holds at most 22 characters: a longer C string is cut, but a longer text in a
 * KyRxValue is refused, as is a number.
 */
#include <gtest/gtest.h>

#include "host/root/rx_value.h"
#include "host/umbrane/ifc_guid.h"

namespace {

constexpr const char* kFull = "0123456789ABCDEFGHIJKL";

TEST(Guid, StartsEmptyAndIsAlwaysTerminated) {
    EXPECT_STREQ(KyIfcGUID().c_str(), "");
    EXPECT_STREQ(KyIfcGUID(nullptr).c_str(), "");

    KyIfcGUID guid = "0123456789ABCDEFGHIJKL and more";
    EXPECT_STREQ(guid.c_str(), kFull);
    EXPECT_FALSE(guid == KyIfcGUID("0123456789ABCDEFGHIJKl"));

    // The unset marker is kept as the byte FF and differs from an empty GUID.
    guid = KyAnsiString::unset();
    EXPECT_STREQ(guid.c_str(), "\xFF");
    EXPECT_FALSE(guid == KyIfcGUID());
}

TEST(Guid, ConvertsToTextAndFromTextThatFits) {
    KyIfcGUID guid;
    EXPECT_TRUE(KyRxValue(KyString(kFull)) >> guid);
    EXPECT_FALSE(KyRxValue("One more than will fit.") >> guid);
    EXPECT_FALSE(KyRxValue(22) >> guid);

    KyString text;
    EXPECT_TRUE(KyRxValue(guid) >> text);
    EXPECT_EQ(text.compare(kFull), 0);
}

} // namespace
