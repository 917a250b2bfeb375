/*
 * Tests for NmNumList, which splits a string at a separator into numbers of the list's type. The
 * table fixes how digits, empty fields, fractions, overflow and stray characters are read. The
 * plain tests cover parsing again, the default separator, indexOf and the inclusive allBetween
 * check.
 */
#include "mgmtlib/NmNumList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct NumListCase {
    const char* text;
    char separator;
    std::vector<unsigned int> expected;
};

class NumListParse : public ::testing::TestWithParam<NumListCase> {};

TEST_P(NumListParse, GivesTheElements)
{
    const NumListCase& c = GetParam();
    NmNumList<unsigned int> list(QString::fromLatin1(c.text), QLatin1Char(c.separator));
    // The count is asserted first, so the element loop never indexes past expected.
    ASSERT_EQ(list.count(), static_cast<int>(c.expected.size())) << c.text;
    for (int i = 0; i < list.count(); ++i)
        EXPECT_EQ(list.at(i), c.expected[static_cast<std::size_t>(i)]) << c.text << " #" << i;
}

// An empty field reads as 0, so "," gives two zeros. Only digits are taken, so "1a2" reads as 12
// and "x" as 0. The value after the largest unsigned one wraps to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, NumListParse,
    ::testing::Values(
        NumListCase{"", ',', {}},
        NumListCase{"7", ',', {7}},
        NumListCase{"1,3,5", ',', {1, 3, 5}},
        NumListCase{"1,,3", ',', {1, 0, 3}},
        NumListCase{",", ',', {0, 0}},
        NumListCase{"2.7", ',', {2}},            // a fraction never changes the value
        NumListCase{"2.99,4.5", ',', {2, 4}},
        NumListCase{"10.0.2", '.', {10, 0, 2}},  // "." as the separator
        NumListCase{"65535", ',', {65535}},
        NumListCase{"4294967295", ',', {4294967295u}},
        NumListCase{"4294967296", ',', {0}},     // wraps, never traps
        NumListCase{"1a2,x", ',', {12, 0}},      // characters without a digit are skipped
        NumListCase{"-5", ',', {5}}));           // no sign

TEST(NumList, SignedListReadsTheSameDigits)
{
    NmNumList<int> list(u"0,2,12", QLatin1Char(','));
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.at(2), 12);
    // indexOf gives the zero-based position of the value, or -1 when it is absent.
    EXPECT_EQ(list.indexOf(2), 1);
    EXPECT_EQ(list.indexOf(0), 0);
    EXPECT_EQ(list.indexOf(3), -1);
}

TEST(NumList, ParseReplacesTheContents)
{
    NmNumList<unsigned int> list(QLatin1Char(','));
    list.parse(QStringLiteral("1,2,3"));
    list.parse(QStringLiteral("9"));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.at(0), 9u);
    // An empty string gives no elements at all, unlike "," which gives two zero elements.
    list.parse(QString());
    EXPECT_EQ(list.count(), 0);
}

TEST(NumList, DefaultSeparatorIsDot)
{
    NmNumList<unsigned int> list;
    list.parse(QStringLiteral("1.3.6"));
    EXPECT_EQ(list.count(), 3);
}

TEST(NumList, IndexOfFindsTheFirstMatch)
{
    NmNumList<unsigned int> list(u"4,5,4", QLatin1Char(','));
    EXPECT_EQ(list.indexOf(4u), 0);
    EXPECT_EQ(list.indexOf(5u), 1);
    EXPECT_EQ(list.indexOf(6u), -1);
}

TEST(NumList, AllBetweenIsInclusiveAndTrueWhenEmpty)
{
    NmNumList<unsigned int> list(QLatin1Char(','));
    EXPECT_TRUE(list.allBetween(1, 10));
    list.parse(QStringLiteral("1,10,5"));
    EXPECT_TRUE(list.allBetween(1, 10));
    EXPECT_FALSE(list.allBetween(2, 10));
    EXPECT_FALSE(list.allBetween(1, 9));
    list.parse(QStringLiteral("1,,3"));  // the empty element is 0
    // A list holding 0 fails any lower bound above 0.
    EXPECT_FALSE(list.allBetween(1, 3));
}

} // namespace
