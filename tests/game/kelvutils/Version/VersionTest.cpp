/*
 * Checks parsing, printing and comparing of three-part versions. Text goes through FromString,
 * which throws a message quoting the whole input when a part is bad, and ToString gives text that
 * parses back to an equal version.
 */
#include <gtest/gtest.h>

#include "kelvutils/Version/Version.h"

using KelvUtils::AppVersion::Version;

namespace {

TEST(VersionTest, ParsesUpToThreeParts) {
    // Text after the third part is not examined, so "1.2.3.x" passes. Spaces around a part and a
    // sign before it are accepted, which is how the last part can become -3. 2147483647 is the
    // largest 32-bit value.
    const std::pair<const char*, Version> cases[] = {
        {"7", {7, 0, 0}},          {"1.2", {1, 2, 0}},     {"1.2.3", {1, 2, 3}},
        {"1.2.3.4", {1, 2, 3}},    {"1.2.3.x", {1, 2, 3}}, {" 1 . +2 .-3", {1, 2, -3}},
        {"0.1.0", {0, 1, 0}},      {"2147483647.0.0", {2147483647, 0, 0}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Version::FromString(text), expected) << text;
    EXPECT_EQ(Version(1, 20, 3).ToString(), "1.20.3");
    EXPECT_EQ(Version::FromString(Version(4, 5, 6).ToString()), Version(4, 5, 6));
}

TEST(VersionTest, RejectsEmptyOrNonNumericParts) {
    // A trailing dot leaves an empty part. "1.2.3 4" fails because text follows the number inside
    // the third part, and 2147483648 is one above the 32-bit maximum.
    for (const char* bad : {"", ".", "1.", "1..3", "1.x", "1.2.y", "a", "1.2.3 4", "--1", "2147483648", "1.0x"}) {
        try {
            Version::FromString(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(e.what(), "version " + std::string(bad) + " has wrong format");
        }
    }
}

TEST(VersionTest, ComparesMajorThenMinorThenPatch) {
    // The major part decides alone, although minor and patch are smaller here.
    EXPECT_EQ(Version(2, 0, 0).CompareTo({1, 9, 9}), 1);
    EXPECT_EQ(Version(1, 0, 0).CompareTo({1, 0, 0}), 0);
    EXPECT_EQ(Version(1, 0, 0).CompareTo({1, 0, 1}), -1);
    EXPECT_TRUE(Version(1, 3, 0).IsGreaterThan({1, 2, 9}));
    EXPECT_TRUE(Version(1, 2, 0).IsLessThan({1, 2, 5}));
    EXPECT_TRUE(Version(1, 2, 5).IsEqual({1, 2, 5}));
    // Greater-or-equal is consistent with less-than: the patch counts.
    EXPECT_FALSE(Version(1, 2, 0).IsGreaterThanOrEqual({1, 2, 5}));
    EXPECT_TRUE(Version(1, 2, 5).IsGreaterThanOrEqual({1, 2, 5}));
    EXPECT_TRUE(Version(1, 3, 0).IsGreaterThanOrEqual({1, 2, 5}));
}

} // namespace
