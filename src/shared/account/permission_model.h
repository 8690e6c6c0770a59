#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tamsel {

namespace json {
class ByteObject;
}

// One set of rights of the current user in one area (announcements, forum posts, reports,
// ...). Each right is absent when the server leaves it out; an absent right counts as
// false. The application never changes a set of rights.
struct PermissionModel {
    std::optional<bool> view;
    std::optional<bool> create;
    std::optional<bool> edit;
    std::optional<bool> delete_;         // "delete"
    std::optional<bool> send;
    std::optional<bool> attachImage;     // "attach_image"
    std::optional<bool> attachVideo;     // "attach_video"
    std::optional<bool> attachAudio;     // "attach_audio"
    std::optional<bool> reject;
    std::optional<bool> ignore;
    std::optional<bool> approve;
    std::optional<bool> ban;
    std::optional<bool> cancel;
    std::optional<bool> viewUserSurvey;  // "view-user-survey"
    std::optional<bool> partialBan;      // "partial-ban"
    std::optional<bool> copyItem;        // "copy_item"
    std::optional<bool> mute;
    std::optional<bool> sendMessage;     // "send-message"
    std::optional<bool> viewHidden;      // "view-hidden"

    static PermissionModel fromJson(const QJsonObject &json);
    static PermissionModel fromJson(const json::ByteObject &json);
    // Every one of the nineteen keys, absent rights as null.
    QJsonObject toJson() const;

    // The right by its wire key ("partial-ban", "attach_image", ...); false when absent or
    // when the key names no right.
    bool allows(const QString &wireKey) const;

    bool operator==(const PermissionModel &) const = default;
};

} // namespace tamsel
