/*
 * Checks the plain rules behind the battle tours, without storage, network or cubit: the built-in
 * list, the moment a tour falls due, the progress shown on the way and the record form. The
 * current time is passed in as an argument, so no clock has to be installed.
 */
#include "features/battle/data/models/battle_challenge_model.h"
#include "features/battle/domain/battle_rules.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;
namespace B = BattleRules;

namespace {

QDateTime at(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// Tours form a chain: each begins at the day count where the one before it ends, and the first
// begins at 0. None carries any progress yet.
TEST(BattleRules, EightBuiltInToursOnlyTheFirstAvailable)
{
    const BattleChallenges tours = getAllChallenges();
    ASSERT_EQ(tours.size(), 8);
    const int days[] = {3, 7, 14, 21, 30, 45, 60, 90};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(tours[i].challengeId, i);
        EXPECT_EQ(tours[i].days, days[i]);
        EXPECT_EQ(tours[i].prevChallengeDays, i == 0 ? 0 : days[i - 1]);
        EXPECT_EQ(tours[i].available, i == 0);
        EXPECT_FALSE(tours[i].completed || tours[i].slipped || tours[i].challengeStartDate || tours[i].endDate);
    }
    EXPECT_EQ(tours[4].iconPath, "assets/icons/battle/crown.svg");
    EXPECT_EQ(tours[4].mainColor, 0xFF159EA6);
    EXPECT_EQ(tours[7].badgeName(true), "Permanent Victory");
}

// This tour covers days 21 to 30, so it lasts nine. One minute before nine full days it shows 21 +
// 8 = 29 and is not due; at the full nine it shows 30 and is.
TEST(BattleRules, ToursAreDueAfterTheirOwnLengthInTwentyFourHourDays)
{
    BattleChallengeModel tour = getAllChallenges()[4]; // 21 -> 30
    tour.challengeStartDate = at("2024-05-01 10:00:00");
    const struct { const char *now; bool due; qint64 shown; } cases[] = {
        {"2024-05-01 10:00:00", false, 21}, {"2024-05-10 09:59:00", false, 29}, {"2024-05-10 10:00:00", true, 30}};
    for (const auto &c : cases) {
        EXPECT_EQ(B::isChallengeCompleted(tour, at(c.now)), c.due) << c.now;
        EXPECT_EQ(B::shownProgress(tour, at(c.now)), c.shown) << c.now;
    }
    EXPECT_EQ(B::calculateWinDate(tour), at("2024-05-10 10:00:00"));
    EXPECT_EQ(B::endDate(tour, tour.challengeStartDate.value()), B::calculateWinDate(tour));

    // The days of earlier tours no longer count after a slip: progress starts from 0, and 1 May
    // plus 30 days gives 31 May at 10:00.
    tour.slipped = true; // restarted after a slip: the full 30 days
    EXPECT_FALSE(B::isChallengeCompleted(tour, at("2024-05-30 09:59:00")));
    EXPECT_TRUE(B::isChallengeCompleted(tour, at("2024-05-31 10:00:00")));
    EXPECT_EQ(B::shownProgress(tour, at("2024-05-01 12:00:00")), 0);

    // A completed tour is not due a second time, and one without a start date is not due however
    // late it is.
    tour.completed = true;
    EXPECT_FALSE(B::isChallengeCompleted(tour, at("2024-07-01 10:00:00")));
    tour.challengeStartDate.reset();
    tour.completed = false;
    EXPECT_FALSE(B::isChallengeCompleted(tour, at("2024-07-01 10:00:00")));
}

// A record must survive the way out and back, both as JSON and as a table row. Reading is strict:
// a flag given as boolean true counts as not set, and an id given as text throws.
TEST(BattleRules, RecordsReadFlagsOnlyFromTheIntegerOne)
{
    BattleChallengeModel tour = getAllChallenges()[1];
    tour.challengeStartDate = at("2024-05-01 10:00:00");
    tour.completed = true;
    const QJsonObject json = tour.toJson();
    EXPECT_EQ(json.value("available"), 0);
    EXPECT_EQ(json.value("completed"), 1);
    EXPECT_EQ(json.value("challenge_start_date"), "2024-05-01T10:00:00.000");
    EXPECT_TRUE(json.value("end_date").isNull());
    EXPECT_EQ(BattleChallengeModel::fromJson(json), tour);
    EXPECT_EQ(BattleChallengeModel::fromRow(tour.toRow()), tour);

    QJsonObject truthy = json;
    truthy.insert("completed", true);
    EXPECT_FALSE(BattleChallengeModel::fromJson(truthy).completed);
    QJsonObject textId = json;
    textId.insert("challenge_id", "1");
    EXPECT_ANY_THROW(BattleChallengeModel::fromJson(textId));
}

} // namespace
