/*
 * Reads and writes the tours table through DatabaseHelper, with BattleChallengeModel converting
 * the rows. Changes to a known tour are matched on challenge_id, while replacing the list and
 * slipping a tour each take several statements that belong together and so run in a transaction.
 * No tours are cached here: a caller that holds its own lists has to bring them up to date itself.
 */
#include "features/battle/data/repo/battle_local_service.h"

#include "core/helpers/database_helper.h"

namespace tamsel {

namespace {
const QString kChallengesTable = QStringLiteral("challenges");
const QString kById = QStringLiteral("challenge_id = ?");
} // namespace

void BattleLocalService::setChallengeAvailable(int id) const
{
    m_database->updateItem({{QStringLiteral("available"), 1}}, kChallengesTable, kById, {id});
}

// The end date uses the same pattern as the model's dateText, so a row written here reads back
// like one written by toRow.
void BattleLocalService::completeChallenge(int id, const QDateTime &endDate) const
{
    m_database->updateItem({{QStringLiteral("completed"), 1},
                            {QStringLiteral("end_date"), endDate.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}},
                           kChallengesTable, kById, {id});
}

void BattleLocalService::saveAllChallenges(const BattleChallenges &tours) const
{
    m_database->transactionOnData([&tours](DatabaseExecutor &db) {
        db.clearTable(kChallengesTable);
        for (const BattleChallengeModel &tour : tours)
            db.insertIntoDatabase(tour.toRow(), kChallengesTable);
    });
}

BattleChallenges BattleLocalService::getChallenges() const
{
    BattleChallenges tours;
    for (const QVariantMap &row : m_database->getFromDatabase(kChallengesTable))
        tours.append(BattleChallengeModel::fromRow(row));
    return tours;
}

// Writes the tour's whole row, not just what changed, so the tour handed in must be current.
void BattleLocalService::updateChallenge(const BattleChallengeModel &tour) const
{
    m_database->updateItem(tour.toRow(), kChallengesTable, kById, {tour.challengeId});
}

void BattleLocalService::slipCurrentChallenge() const
{
    m_database->transactionOnData([](DatabaseExecutor &db) {
        // Completing a tour leaves its available flag and start date in place, so earlier tours
        // can match too. With tours 0 and 1 won and tour 2 running, the descending order puts tour
        // 2 first.
        const QList<QVariantMap> rows = db.getFromDatabase(
            kChallengesTable, QStringLiteral("available = 1 AND challenge_start_date IS NOT NULL"), {},
            QStringLiteral("challenge_id DESC"));
        if (rows.isEmpty())
            return;
        db.updateItem({{QStringLiteral("slipped"), 1}, {QStringLiteral("challenge_start_date"), QVariant()}}, kChallengesTable,
                      kById, {rows.first().value(QStringLiteral("challenge_id"))});
    });
}

} // namespace tamsel
