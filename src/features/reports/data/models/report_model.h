#pragma once

#include "core/network/models/api_response.h"
#include "shared/community/post_user_model.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// The reported comment, or tribe message (every field may be absent).
struct ReportCommentModel {
    std::optional<int> id;
    std::optional<QString> comment;
    std::optional<QString> attachement;
    std::optional<QString> attachementType;
    std::optional<QString> attachementMime;
    std::optional<QString> createdAt;
    std::optional<bool> pinned;
    std::optional<bool> anonymous;
    std::optional<bool> liked;
    std::optional<int> likesCount;
    std::optional<PostUserModel> user;

    static ReportCommentModel fromJson(const QJsonObject &json);
    static ReportCommentModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ReportCommentModel &) const = default;
};

// The reported post (every field may be absent). The media keys are spelled `attachement` on
// the wire.
struct ReportPostModel {
    std::optional<int> id;
    std::optional<QString> title;
    std::optional<QString> content;
    std::optional<bool> pinned;
    std::optional<bool> anonymous;
    std::optional<QString> attachement;
    std::optional<QString> attachementType;
    std::optional<QString> attachementMime;
    std::optional<QString> link;
    std::optional<QString> linkTitle;
    std::optional<QString> createdAt;
    std::optional<bool> liked;
    std::optional<bool> bookmarked;
    std::optional<bool> commented;
    std::optional<int> likesCount;
    std::optional<int> bookmarksCount;
    std::optional<int> commentsCount;
    std::optional<bool> isOwner;
    std::optional<PostUserModel> user;

    static ReportPostModel fromJson(const QJsonObject &json);
    static ReportPostModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ReportPostModel &) const = default;
};

// One open report. Every field may be absent; the actions address `id`.
struct ReportModel {
    std::optional<int> id;
    std::optional<QString> reason;
    std::optional<PostUserModel> reporter;
    std::optional<QString> createdAt;
    std::optional<bool> hasSeen;
    std::optional<QString> type;
    std::optional<QString> reportableId;
    std::optional<ReportCommentModel> comment;
    std::optional<ReportPostModel> post;

    // The owner of the reported content: the post's writer, else the comment's.
    std::optional<PostUserModel> owner() const;

    static ReportModel fromJson(const QJsonObject &json);
    static ReportModel fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const ReportModel &) const = default;
};

using ReportsData = Page<ReportModel, JsonReading::Strict>;
using ReportsResponse = ApiResponse<ReportsData, JsonReading::Strict>;

} // namespace tamsel
