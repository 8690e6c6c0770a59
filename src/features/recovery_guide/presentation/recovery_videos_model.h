#pragma once

#include "core/models/paged_list_model.h"
#include "core/models/video_model.h"

namespace tamsel {

// The guide's videos as the grid reads them, keyed by id. Roles: videoId, title (empty when
// absent), thumbnail (the video service's picture of `youtube_id`), liked.
class RecoveryVideosModel : public PagedListModel<VideoModel> {
public:
    explicit RecoveryVideosModel(QObject *parent = nullptr);

    // Turns the liked flag of the video at `row` over; false when there is no such row.
    bool toggleLiked(int row);
};

} // namespace tamsel
