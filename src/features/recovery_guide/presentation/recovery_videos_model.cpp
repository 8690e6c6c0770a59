/*
 * Maps each video to the roles the grid reads and flips its liked flag. Items are keyed by their
 * id text, so toggleLiked turns a row into an id and lets update find the video by it.
 */
#include "features/recovery_guide/presentation/recovery_videos_model.h"

#include "core/utilities/utils.h"

namespace tamsel {

RecoveryVideosModel::RecoveryVideosModel(QObject *parent)
    : PagedListModel<VideoModel>(
          [](const VideoModel &v) { return v.idText(); },
          {
              {"videoId", [](const VideoModel &v) { return QVariant(v.idText()); }},
              {"title", [](const VideoModel &v) { return QVariant(v.title.value_or(QString())); }},
              {"thumbnail",
               [](const VideoModel &v) { return QVariant(Utils::getYoutubeThumbnail(v.youtubeId.value_or(QString()))); }},
              {"liked", [](const VideoModel &v) { return QVariant(v.liked()); }},
          },
          parent)
{
}

bool RecoveryVideosModel::toggleLiked(int row)
{
    // A negative row, as a failed lookup gives, ends here before at() is reached.
    if (row < 0 || row >= rowCount())
        return false;
    return update(at(row).idText(), [](VideoModel &v) { v.isLiked = !v.liked(); });
}

} // namespace tamsel
