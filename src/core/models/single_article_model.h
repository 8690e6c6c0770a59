#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tamsel {

// One article of the content library (also a recovery capsule of the home page). Every
// field but the two flags may be absent.
struct SingleArticleModel {
    std::optional<int> id;
    std::optional<bool> pinned;
    std::optional<QString> image;
    std::optional<QString> imageExtension;
    std::optional<QString> categoryId;
    std::optional<QString> title;
    std::optional<QString> description;
    std::optional<int> views;
    std::optional<int> likesCount;
    bool isLiked = false;
    std::optional<QString> publishedAt;
    std::optional<QStringList> keywords;
    std::optional<QString> publisher;
    std::optional<QString> translator;
    std::optional<QString> writer;
    std::optional<QString> content;
    bool isRead = false;

    // A value of the wrong JSON type throws JsonTypeError.
    static SingleArticleModel fromJson(const QJsonObject &json);
    // The same keys, in the same order; null for an unset field, false for an unset flag.
    QJsonObject toJson() const;
    // toJson as a map, the form an article travels in to its page.
    QVariantMap toVariantMap() const { return toJson().toVariantMap(); }

    bool operator==(const SingleArticleModel &) const = default;
};

} // namespace tamsel
