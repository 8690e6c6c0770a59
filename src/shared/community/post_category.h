#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// A forum category and its posting rules.
struct PostCategory {
    // The feed's pseudo-categories: every category ("All"), and none chosen (the grid).
    static constexpr int kAllId = -2;
    static constexpr int kNoneId = -1;

    std::optional<int> id;
    std::optional<QString> description;
    std::optional<QString> name;
    std::optional<QString> icon;
    std::optional<QString> hintImage;
    std::optional<QString> backgroundColor; // hexadecimal text
    std::optional<QString> textColor;       // hexadecimal text
    bool activated = false;      // every member may post (else administrators only)
    bool autoApprove = false;    // new posts appear without moderation
    bool allowComments = false;
    bool allowAttachments = false;
    std::optional<int> minContentLength;
    std::optional<int> maxContentLength; // none: no upper limit
    std::optional<int> postsCount;

    // Whether a body of `length` characters keeps within the category's limits. A category
    // that gives no maximum sets none (it never forbids every post).
    bool acceptsLength(qsizetype length) const;

    static PostCategory fromJson(const QJsonObject &json);
    static PostCategory fromJson(const json::ByteObject &json);
    QJsonObject toJson() const;
    bool operator==(const PostCategory &) const = default;
};

// The feed's fixed pseudo-categories ("All", named in the language the application shows),
// built once on first use and kept for the run.
const QList<PostCategory> &forumTabs();


} // namespace tamsel
