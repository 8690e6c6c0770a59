#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One video of the online video service as the back end lists it (playlists, the recovery
// guide). The liked and watched flags change in place after a successful call.
struct VideoModel {
    QJsonValue id;                        // "id", the back end's identity as sent
    std::optional<QString> link;          // "link": the address opened on a tap
    std::optional<QString> youtubeId;     // "youtube_id": the thumbnail's video id
    std::optional<QString> title;         // "title"
    std::optional<int> views;             // "views"
    std::optional<int> likesCount;        // "likes_count"
    std::optional<bool> isLiked;          // "is_liked"; absent reads as not liked
    std::optional<bool> isWatched;        // "is_watched"
    std::optional<int> categoryId;        // given by the playlist envelope, not by the video

    // The id as the text sent in paths ("" when absent).
    QString idText() const;
    bool liked() const { return isLiked.value_or(false); }

    static VideoModel fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const VideoModel &) const = default;
};

// The playlist a page of videos belongs to.
struct MediaCategory {
    std::optional<int> id;
    std::optional<QString> image;
    std::optional<QString> imageExtension; // "image_extension"
    std::optional<QString> title;

    static MediaCategory fromJson(const QJsonObject &json);
    bool operator==(const MediaCategory &) const = default;
};

} // namespace tamsel
