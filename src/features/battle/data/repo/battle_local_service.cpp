#include "features/battle/data/repo/battle_local_service.h"

#include "core/helpers/database_helper.h"

namespace tamsel {

namespace {
const QString kTable = QStringLiteral("challenges");
const QString kById = QStringLiteral("challenge_id = ?");
} // namespace

void BattleLocalService::setChallengeAvailable(int id) const
{
    m_database->updateItem({{QStringLiteral("available"), 1}}, kTable, kById, {id});
}

void BattleLocalService::completeChallenge(int id, const QDateTime &endDate) const
{
    m_database->updateItem({{QStringLiteral("completed"), 1},
                            {QStringLiteral("end_date"), endDate.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"))}},
                           kTable, kById, {id});
}

void BattleLocalService::saveAllChallenges(const BattleChallenges &tours) const
{
    m_database->transactionOnData([&tours](DatabaseExecutor &db) {
        db.clearTable(kTable);
        for (const BattleChallengeModel &tour : tours)
            db.insertIntoDatabase(tour.toRow(), kTable);
    });
}

BattleChallenges BattleLocalService::getChallenges() const
{
    BattleChallenges tours;
    for (const QVariantMap &row : m_database->getFromDatabase(kTable))
        tours.append(BattleChallengeModel::fromRow(row));
    return tours;
}

void BattleLocalService::updateChallenge(const BattleChallengeModel &tour) const
{
    m_database->updateItem(tour.toRow(), kTable, kById, {tour.challengeId});
}

void BattleLocalService::slipCurrentChallenge() const
{
    m_database->transactionOnData([](DatabaseExecutor &db) {
        const QList<QVariantMap> rows = db.getFromDatabase(
            kTable, QStringLiteral("available = 1 AND challenge_start_date IS NOT NULL"), {},
            QStringLiteral("challenge_id DESC"));
        if (rows.isEmpty())
            return;
        db.updateItem({{QStringLiteral("slipped"), 1}, {QStringLiteral("challenge_start_date"), QVariant()}}, kTable,
                      kById, {rows.first().value(QStringLiteral("challenge_id"))});
    });
}

} // namespace tamsel
