/*
 * Checks the rounding, the record statistics and the time text that SimplePanel offers to its
 * subclasses. Statistics republishes those members, plays() builds records with known figures, and
 * the tests compare the results with numbers worked out by hand. No panel object is created, since
 * the members are called on the class itself.
 */
#include "library/panels/SimplePanel.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Statistics : SimplePanel
{
    using SimplePanel::formatTime;
    using SimplePanel::getAverage;
    using SimplePanel::getMax;
    using SimplePanel::getMin;
    using SimplePanel::getNumberToTwoDecimalPlaces;
};

// Gives each record its own move count, falling from 100, and the negated time as score: times 10,
// 11, 11 come with moves 100, 99, 98 and scores -10, -11, -11.
PlayRecords plays(std::initializer_list<int> times)
{
    PlayRecords records;
    int moves = 100;
    for (int time : times)
        records << std::make_shared<PlayRecord>(moves--, time, -time);
    return records;
}

TEST(SimplePanelStatisticsTest, RoundsHalvesUpward)
{
    const struct
    {
        // Halves go towards positive infinity, and the result is a whole number: 10.67 becomes 11.
        double in, out;
    } cases[] = {{2.5, 3}, {-2.5, -2}, {66.666, 67}, {0.4, 0}, {0.5, 1}, {-0.5, 0}, {-2.6, -3}, {10.0 + 2.0 / 3, 11}};
    for (const auto &c : cases)
        EXPECT_EQ(Statistics::getNumberToTwoDecimalPlaces(c.in), c.out) << c.in;
}

TEST(SimplePanelStatisticsTest, AverageMinimumAndMaximumOverRecordFields)
{
    const PlayRecords times = plays({10, 11, 11});
    EXPECT_EQ(Statistics::getAverage(times, {}, QStringLiteral("time")), 11) << "10.67 rounded";
    EXPECT_EQ(Statistics::getAverage(times, plays({20}), QStringLiteral("time")), 13) << "both lists count: 52 / 4";
    EXPECT_EQ(Statistics::getAverage({}, {}, QStringLiteral("time")), 0) << "never a division by zero";
    EXPECT_EQ(Statistics::getAverage(times, {}, QStringLiteral("moves")), 99);
    EXPECT_EQ(Statistics::getMin(times, QStringLiteral("time")), 10);
    EXPECT_EQ(Statistics::getMax(times, QStringLiteral("time")), 11);

    // With no records the minimum is the largest double, so a caller has to tell an empty list
    // apart.
    EXPECT_EQ(Statistics::getMin({}, QStringLiteral("score")), std::numeric_limits<double>::max());
    EXPECT_EQ(Statistics::getMax({}, QStringLiteral("score")), 0);
    EXPECT_EQ(Statistics::getMax(times, QStringLiteral("score")), 0) << "all negative scores: still 0";
    EXPECT_EQ(Statistics::getMin(times, QStringLiteral("score")), -11);
}

TEST(SimplePanelStatisticsTest, FormatsMinutesAndSeconds)
{
    const struct
    {
        // Minutes run on past 99 instead of turning into hours: 6059 is 100 * 60 + 59.
        qint64 seconds;
        const char *text;
    } cases[] = {{0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {65, "01:05"}, {75, "01:15"}, {6000, "100:00"},
                 {6059, "100:59"}};
    for (const auto &c : cases)
        EXPECT_EQ(Statistics::formatTime(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

} // namespace
