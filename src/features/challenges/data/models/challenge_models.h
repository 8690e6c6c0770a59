#pragma once

#include "core/network/models/api_response.h"
#include "core/network/models/general_response_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// One task of a day's challenge, or one of the member's own extra tasks.
struct TaskModel {
    int id = 0;
    bool isDifficult = false; // `type` 2
    bool completed = false;
    QString text;
    std::optional<QString> link;
    int cups = 3; // absent or null: 3

    static TaskModel fromJson(const QJsonObject &json);
    static TaskModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const TaskModel &) const = default;
};

// The day's challenge and its basic tasks.
struct ChallengeModel {
    int id = 0;
    int day = 0;
    QList<TaskModel> tasks;

    static ChallengeModel fromJson(const QJsonObject &json);
    static ChallengeModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ChallengeModel &) const = default;
};

// A member's standing in the round: the viewer's own, or one row of the champions.
struct ChallengeUserModel {
    std::optional<QString> name;
    std::optional<QString> picture;
    std::optional<int> avatar;
    int challengeCups = 0;           // challenge_cups; absent or null: 0
    std::optional<QString> ranking;  // any value as its text

    static ChallengeUserModel fromJson(const QJsonObject &json);
    static ChallengeUserModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ChallengeUserModel &) const = default;
};

// The `data` of GET /challenges. `profile` and `challenge` are required.
struct ChallengesData {
    ChallengeUserModel profile;
    ChallengeModel challenge;
    QList<TaskModel> additionalTasks;
    // The round's end as a wall-clock reading: the written day and time, taken as local
    // time whatever zone the text names ("...21:00:00Z" is 21:00 here).
    std::optional<QDateTime> roundEndAt;

    static ChallengesData fromJson(const QJsonObject &json);
    static ChallengesData fromJson(const json::ByteObject &json);
    bool operator==(const ChallengesData &) const = default;

    // The wall-clock rule of `round_end_at`.
    static std::optional<QDateTime> wallClock(const QString &text);
};

// The `data` of a completion: the cups it earned and the member's new total.
struct CompleteChallengeData {
    // Each the value as text; "0" when absent (or without `data`).
    QString cups = QStringLiteral("0");
    QString userCups = QStringLiteral("0");

    static CompleteChallengeData fromJson(const QJsonObject &json);
    static CompleteChallengeData fromJson(const json::ByteObject &json);
    bool operator==(const CompleteChallengeData &) const = default;
};

using ChallengesResponse = ApiResponse<ChallengesData>;
using ChampionsResponse = ApiResponse<Page<ChallengeUserModel>>;
using AddChallengeResponse = ApiResponse<TaskModel>;
using CompleteChallengeResponse = ApiResponse<CompleteChallengeData>;

} // namespace tamsel
