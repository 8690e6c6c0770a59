#pragma once

#include "core/models/join_tribe_remaining_time.h"
#include "core/models/tribe_model.h"
#include "shared/tribes/single_tribe_data.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The answers of the tribes' two back ends (the main API and the chat server's REST API),
// outside the chat messages. A value of the wrong JSON type in a strict field fails the
// answer as a whole (JsonTypeError), which the repository turns into a failure.
namespace tamsel {

namespace json {
class ByteObject;
}

// The `data` of the chat server's tribe list and search.
struct TribesData {
    std::optional<QString> userTribe;            // the id of the user's tribe; none without one
    std::optional<QList<TribeModel>> tribes;

    static TribesData fromJson(const QJsonObject &json);
    static TribesData fromJson(const json::ByteObject &json);
    bool operator==(const TribesData &) const = default;
};

// The chat server's tribe list and search: {status, message, data}.
struct TribesResponse {
    QString message;
    bool status = false;
    std::optional<TribesData> data;

    static TribesResponse fromJson(const QJsonObject &json);
    static TribesResponse fromJson(const json::ByteObject &json);
    bool operator==(const TribesResponse &) const = default;
};

// GET /tribes/{id}.
struct SingleTribeResponse {
    QString message;
    bool success = false;
    std::optional<SingleTribeData> data;

    static SingleTribeResponse fromJson(const QJsonObject &json);
    static SingleTribeResponse fromJson(const json::ByteObject &json);
    bool operator==(const SingleTribeResponse &) const = default;
};

struct TribeUserTitle {
    std::optional<QString> id;   // text of the value
    std::optional<QString> name;

    static TribeUserTitle fromJson(const QJsonObject &json);
    bool operator==(const TribeUserTitle &) const = default;
};

struct TribeUserTitlesData {
    std::optional<TribeUserTitle> currentTitle;
    std::optional<TribeUserTitle> nextTitle;
    std::optional<TribeUserTitle> previousTitle;

    static TribeUserTitlesData fromJson(const QJsonObject &json);
    bool operator==(const TribeUserTitlesData &) const = default;
};

// A member's current, next and previous title.
struct TribeUserTitlesResponse {
    QString message;
    bool success = false;
    std::optional<TribeUserTitlesData> data;

    static TribeUserTitlesResponse fromJson(const QJsonObject &json);
    bool operator==(const TribeUserTitlesResponse &) const = default;
};

// One badge a tribe may wear.
struct TribeIcon {
    std::optional<QString> id;   // text of the value
    std::optional<QString> icon; // picture address

    static TribeIcon fromJson(const QJsonObject &json);
    bool operator==(const TribeIcon &) const = default;
};

struct TribesIconsResponse {
    QString message;
    bool success = false;
    std::optional<QList<TribeIcon>> data;

    static TribesIconsResponse fromJson(const QJsonObject &json);
    bool operator==(const TribesIconsResponse &) const = default;
};

struct TribesPinTypesResponse {
    std::optional<QList<TribesPinTypeModel>> data;

    static TribesPinTypesResponse fromJson(const QJsonObject &json);
    bool operator==(const TribesPinTypesResponse &) const = default;
};

// The best tribes.
struct TopTribesResponse {
    QString message;
    bool success = false;
    std::optional<QList<TribeModel>> data;

    static TopTribesResponse fromJson(const QJsonObject &json);
    static TopTribesResponse fromJson(const json::ByteObject &json);
    bool operator==(const TopTribesResponse &) const = default;
};

// The answer of creating and of editing a tribe.
struct CreateTribeResponse {
    std::optional<QString> message;
    bool success = false;
    std::optional<TribeModel> data;

    static CreateTribeResponse fromJson(const QJsonObject &json);
    bool operator==(const CreateTribeResponse &) const = default;
};

// The answer of a join request; a refusal may say how long until the next one is allowed.
struct RequestToJoinTribeResponse {
    QString message;
    bool status = false;
    std::optional<JoinTribeRemainingTime> remainingTime;

    static RequestToJoinTribeResponse fromJson(const QJsonObject &json);
    bool operator==(const RequestToJoinTribeResponse &) const = default;
};

} // namespace tamsel
