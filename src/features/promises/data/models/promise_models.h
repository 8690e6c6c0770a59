#pragma once

#include "core/network/models/api_response.h"
#include "core/network/models/general_response_model.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// A hashtag a promise may carry, with the number of promises that carry it.
struct HashtagModel {
    int id = 0;          // from any value's text; 0 when absent or not a number
    QString hashtag;
    int promisesNum = 0; // promises_num, read as `id`

    static HashtagModel fromJson(const QJsonObject &json);
    static HashtagModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const HashtagModel &) const = default;
};

// The author of a promise.
struct PromisingUserModel {
    bool isAdmin = false;
    int lastShieldShown = 0;
    bool isBadged = false;
    QString badgeName;
    int id = 0;
    QString name;
    QString firstName;
    QString lastName;
    int avatar = 0;
    QString gender;
    QString picture;

    static PromisingUserModel fromJson(const QJsonObject &json);
    static PromisingUserModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const PromisingUserModel &) const = default;
};

// One promise; its like, bookmark and pin change in place after the matching calls.
struct PromiseModel {
    int id = 0;
    QString content;
    int likesCount = 0;
    bool liked = false;
    bool isOwner = false;
    bool bookmarked = false;
    bool anonymous = false;
    QString createdAt;
    bool pinned = false;
    int synced = 1;
    std::optional<PromisingUserModel> user;
    QList<HashtagModel> hashtags;

    static PromiseModel fromJson(const QJsonObject &json);
    static PromiseModel fromJson(const json::ByteObject &json);
    // The same keys; `user` and `hashtags` each as a JSON text.
    QJsonObject toJson() const;
    bool operator==(const PromiseModel &) const = default;

    // What a view may show of the author: nothing at all for an anonymous promise.
    QString authorName() const;
    QString authorPicture() const;
    bool authorIsMale() const { return user && user->gender == QLatin1String("M"); }
};

// The posting cool-down: when the next promise may be posted.
struct PromisesTimerModel {
    std::optional<QDateTime> lastPublish; // instants
    std::optional<QDateTime> nextPublish;
    std::optional<int> remainingDays;
    std::optional<int> remainingHours;
    std::optional<int> remainingMinutes;
    std::optional<int> remainingSeconds;

    static PromisesTimerModel fromJson(const QJsonObject &json);
    static PromisesTimerModel fromJson(const json::ByteObject &json);
    bool operator==(const PromisesTimerModel &) const = default;

    // Open when there is no next moment, or less than a minute is left of it at `now`.
    bool canCreatePromise(const QDateTime &now) const;
};

// An answer whose `data` is a list (none when the answer carries no list there).
template <class Item>
struct ListResponse {
    bool success = false;
    QString message;
    std::optional<QList<Item>> data;

    static ListResponse fromJson(const QJsonObject &json);
    bool operator==(const ListResponse &) const = default;
};

// The `data` of a page of promises: the page, and how many promises carry the hashtag asked
// for (`hashtag_counts`, read from the value's text; none when absent or not a number).
struct PromisesData {
    std::optional<PaginateModel> paginate;
    std::optional<QList<PromiseModel>> items;
    std::optional<int> hashtagCounts;

    bool hasMore() const { return paginate && paginate->hasMore; }
    QList<PromiseModel> itemsOrEmpty() const & { return items.value_or(QList<PromiseModel>{}); }
    QList<PromiseModel> itemsOrEmpty() && { return items ? std::move(*items) : QList<PromiseModel>{}; }

    static PromisesData fromJson(const QJsonObject &json);
    static PromisesData fromJson(const json::ByteObject &json);
    bool operator==(const PromisesData &) const = default;
};

using PromisesResponse = ApiResponse<PromisesData>;
using LikePromiseResponse = ApiResponse<PromiseModel>;
using PromisesTimerResponse = ApiResponse<PromisesTimerModel>;
using HashtagsResponse = ListResponse<HashtagModel>;
using PromisesInstructionsResponse = ListResponse<QString>;

// The body of a new promise: its hashtag list holds the one chosen hashtag or nothing.
struct CreatePromiseRequestModel {
    QString content;
    bool anonymous = false;
    std::optional<int> hashtagId;
    QJsonObject toJson() const;
};

// The body of a pin or an unpin: the one promise's id in `posts_ids`.
struct PinPromiseRequest {
    QList<int> postsIds;
    QJsonObject toJson() const;
};

} // namespace tamsel
