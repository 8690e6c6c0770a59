#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One battle tour: the row of table `challenges`, the element of the `/battles` lists and
// the unit of BattleCubit (column names and JSON keys are the same).
struct BattleChallengeModel {
    int challengeId = 0;
    QString iconPath;
    QString nameArabic;
    QString nameEnglish;
    QString descriptionArabic;
    QString descriptionEnglish;
    int days = 0;
    int prevChallengeDays = 0;
    qint64 mainColor = 0;   // 32-bit ARGB
    qint64 secondColor = 0; // 32-bit ARGB
    bool available = false;
    bool completed = false;
    bool slipped = false;
    std::optional<QDateTime> challengeStartDate; // local time
    std::optional<QDateTime> endDate;
    std::optional<QString> badgeNameArabic;
    std::optional<QString> badgeNameEnglish;

    // Flags are true only for the integer 1; the ids and day counts must be integers
    // (JsonTypeError otherwise); dates from ISO-8601 text.
    static BattleChallengeModel fromJson(const QJsonObject &json);
    // Flags as 1/0, dates as local ISO-8601 text or null.
    QJsonObject toJson() const;
    // The same record as a table row.
    QVariantMap toRow() const;
    static BattleChallengeModel fromRow(const QVariantMap &row);

    QString name(bool english) const { return english ? nameEnglish : nameArabic; }
    QString description(bool english) const { return english ? descriptionEnglish : descriptionArabic; }
    QString badgeName(bool english) const { return (english ? badgeNameEnglish : badgeNameArabic).value_or(QString()); }

    bool operator==(const BattleChallengeModel &) const = default;
};

using BattleChallenges = QList<BattleChallengeModel>;

QJsonArray battleChallengesToJson(const BattleChallenges &tours);
BattleChallenges battleChallengesFromJson(const QJsonArray &array);

// Answer of GET /battles: only `data` is kept (empty when absent or null).
struct BattleChallengesRemoteResponse {
    bool success = false;
    QString message;
    BattleChallenges data;
    static BattleChallengesRemoteResponse fromJson(const QJsonObject &json);
};

// The eight built-in tours in order; only tour 0 is available.
BattleChallenges getAllChallenges();

} // namespace tamsel
