#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One recorded audio session. Its watched and liked flags change in place after a call.
struct SessionModel {
    int id = 0;                         // "id": a number or a numeric text; required
    int categoryId = 0;                 // "category_id": the same
    std::optional<QString> title;       // "title"
    std::optional<QString> description; // "description"
    std::optional<QString> image;       // "image": the cover's address
    std::optional<QString> url;         // "url": the audio file's address
    bool isWatched = false;             // "is_watched"
    bool isLiked = false;               // "is_liked"

    // Throws JsonTypeError when an id is missing or not a whole number.
    static SessionModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    // What a row shows: {id, categoryId, title, description, image, url, watched, liked}.
    QVariantMap toVariant() const;
    // Back from what toVariant() gave (a row handing its session to the player).
    static SessionModel fromVariant(const QVariantMap &map);
    bool operator==(const SessionModel &) const = default;
};

// A category of sessions with every session it holds.
struct SessionsCategoryModel {
    int id = 0; // "id": a JSON whole number; required
    std::optional<QString> title;
    std::optional<QString> image;
    std::optional<QString> description;
    QList<SessionModel> sessions; // empty when absent

    static SessionsCategoryModel fromJson(const QJsonObject &json);
    QVariantList sessionsVariant() const;
    bool operator==(const SessionsCategoryModel &) const = default;
};

// GET /sessions: every category, in one answer.
struct SessionsCategoriesResponse {
    bool success = false;
    QString message;
    QList<SessionsCategoryModel> data;

    static SessionsCategoriesResponse fromJson(const QJsonObject &json);
    bool operator==(const SessionsCategoriesResponse &) const = default;
};

} // namespace tamsel
