#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/keyed_item_store.h"
#include "core/models/paged_list_model.h"
#include "core/models/paged_feed.h"
#include "features/media/data/models/media_category_model.h"

#include <QCoroTask>
#include <QStringList>
#include <QHash>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class MediaRepository;
class OutsideLinks;

// What the member has done with a video (watched it, liked it), as the full list last set it.
// The full list and the single playlists show the same videos; the marks have one owner, a
// store the module gives both holders: the full list puts a video's marks after a like or a
// watch, and every playlist that lists the video shows them.
struct VideoMarks {
    QString videoId;
    bool watched = false;
    bool liked = false;
};
using VideoMarksStore = KeyedItemStore<VideoMarks, QString>;
std::shared_ptr<VideoMarksStore> makeVideoMarksStore();

// A video as a row shows it: {id, link, youtubeId, title, thumbnail, watched, liked, categoryId}.
QVariantMap videoVariant(const VideoModel &video);
QVariantList videosVariant(const QList<VideoModel> &videos);

namespace media {
// The videos holder's first state (apart from the media page's own MediaInitial).
struct VideosInitial final : ::tamsel::BlocState {
    static constexpr const char *kName = "MediaInitial";
    const char *typeName() const override { return kName; }
};
TAMSEL_SIMPLE_STATE(GetAllVideosLoading)
TAMSEL_SIMPLE_STATE(GetAllVideosSuccess)
TAMSEL_MESSAGE_STATE(GetAllVideosError)
TAMSEL_SIMPLE_STATE(LikeVideoLoading)
struct LikeVideoSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(LikeVideoSuccess)
    LikeVideoSuccess(QString id, bool l) : videoId(std::move(id)), liked(l) {}
    QString videoId;
    bool liked;
    QVariantMap data() const override { return {{QStringLiteral("videoId"), videoId}, {QStringLiteral("liked"), liked}}; }
};
TAMSEL_SIMPLE_STATE(LikeVideoError)
struct WatchVideoState final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(WatchVideoState)
    WatchVideoState(QString id, int category, bool w) : videoId(std::move(id)), categoryId(category), watched(w) {}
    QString videoId;
    int categoryId;
    bool watched;
    QVariantMap data() const override
    {
        return {{QStringLiteral("videoId"), videoId}, {QStringLiteral("categoryId"), categoryId}, {QStringLiteral("watched"), watched}};
    }
};
TAMSEL_SIMPLE_STATE(MoveVideoState)
TAMSEL_SIMPLE_STATE(SortMediaState)

struct CategoryMediaInitial final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(CategoryMediaInitial)
};
#define TAMSEL_CATEGORY_STATE(Name)                                                                \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        explicit Name(int id) : categoryId(id) {}                                                  \
        int categoryId;                                                                            \
        QVariantMap data() const override { return {{QStringLiteral("categoryId"), categoryId}}; } \
    };
TAMSEL_CATEGORY_STATE(GetCategoryMediaLoading)
TAMSEL_CATEGORY_STATE(GetCategoryMediaSuccess)
TAMSEL_CATEGORY_STATE(GetCategoryMediaError)
#undef TAMSEL_CATEGORY_STATE
TAMSEL_SIMPLE_STATE(MoveVideoToBottom)
} // namespace media

// The video playlists of the media page with their videos: loaded again on every opening of
// the page, page after page as the list is scrolled; likes and "watched" marks (a video
// marked watched goes to the end of its playlist); two orders.
class VideosCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // Roles: categoryId, title, description, image, countText, videos (list of video maps).
    Q_PROPERTY(tamsel::PagedListModelBase *categories READ categoriesModel CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    // The categories' titles and ids in list order (the section's tabs).
    Q_PROPERTY(QStringList categoryTitles READ categoryTitles NOTIFY categoriesListed)
    Q_PROPERTY(QVariantList categoryIds READ categoryIds NOTIFY categoriesListed)

public:
    using CategoryList = PagedListModel<MediaCategoryModel, int>;

    // `marks` is the store the playlists read (one of its own when none is given); a video
    // opens outside through `links`.
    VideosCubit(std::shared_ptr<MediaRepository> repository, std::shared_ptr<VideoMarksStore> marks,
                std::shared_ptr<OutsideLinks> links);
    ~VideosCubit() override;

    // Asks for the playlists again (every one comes in the one answer); a call while the
    // answer is on its way does nothing.
    QCoro::Task<void> getAllMedia();
    QCoro::Task<void> likeVideo(QString videoId);
    // Marks the video watched (it goes to the end of its playlist) or not watched.
    QCoro::Task<void> setWatched(QString videoId, bool watched);
    void updateWatchStatus(int categoryId, const QString &videoId, bool watched);
    void moveWatchedVideoToBottom(int categoryId, const QString &videoId);
    void sortMediaByDate();
    void sortByLastAddedVideo();

    const QList<MediaCategoryModel> &categories() const { return m_categories.items(); }
    const VideoModel *findVideo(const QString &videoId) const;

    // For the views.
    Q_INVOKABLE void load();
    Q_INVOKABLE void like(const QString &videoId);
    Q_INVOKABLE void complete(const QString &videoId);
    Q_INVOKABLE void unwatch(const QString &videoId);
    // Opens the video's link outside the application (only a web address); false when it
    // has none or nothing could open it.
    Q_INVOKABLE bool openVideo(const QString &link) const;
    // 0: by the playlist's id; 1: by its newest video.
    Q_INVOKABLE void sort(int order);
    // One held playlist as {categoryId, title, description, image, countText, videos}.
    Q_INVOKABLE QVariantMap category(int categoryId) const;

    PagedListModelBase *categoriesModel() { return &m_categories; }
    LoadStatus status() const { return m_categories.status(); }
    QString errorMessage() const { return m_categories.errorMessage(); }

    QStringList categoryTitles() const;
    QVariantList categoryIds() const;

signals:
    void statusChanged();
    void categoriesListed();
    void refreshingChanged();

private:
    QCoro::Task<FetchedPage<MediaCategoryModel>> fetchAll(int page);
    FetchedPage<MediaCategoryModel> failed(const QString &message);
    void changeVideo(const QString &videoId, const std::function<void(VideoModel &)> &change);
    // Puts the video's marks as this list now shows them.
    void putMarks(const QString &videoId);

    std::shared_ptr<MediaRepository> m_repository;
    std::shared_ptr<VideoMarksStore> m_marks;
    std::shared_ptr<OutsideLinks> m_links;
    CategoryList m_categories;
    PagedFeed<MediaCategoryModel, int> m_feed;
    bool m_refreshing = false;
};

// The videos of single playlists, kept until the session ends: a playlist once loaded (or
// filled from the full list after a failure) is shown again without a request.
//
// A video's marks follow the marks store: a video marked watched goes to the end of each
// playlist that lists it.
class CategoryVideosCubit : public Cubit, private VideoMarksStore::Listener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int revision READ revision NOTIFY videosChanged)

public:
    // The videos the full list holds for a playlist (the stand-in after a failed load).
    using FullListVideos = std::function<QList<VideoModel>(int categoryId)>;

    CategoryVideosCubit(std::shared_ptr<MediaRepository> repository, std::shared_ptr<VideoMarksStore> marks = {},
                        FullListVideos fullListVideos = {});
    ~CategoryVideosCubit() override;

    // Asks for the playlist's videos (every page); an answer with success false ends the
    // load with the list as it was.
    QCoro::Task<void> getCategoryMedia(int categoryId);
    void moveWatchedVideoToBottom(int categoryId, const QString &videoId);
    // After a failed load: the videos the full list holds for the playlist.
    void useFallback(int categoryId, const QList<VideoModel> &videos);

    const QList<VideoModel> videosOf(int categoryId) const { return m_videos.value(categoryId); }

    // For the views: loads the playlist unless its list holds videos already.
    Q_INVOKABLE void ensureLoaded(int categoryId);
    Q_INVOKABLE QVariantList videos(int categoryId) const;
    Q_INVOKABLE bool isLoading(int categoryId) const { return m_loading.contains(categoryId); }
    // The last load of the playlist failed.
    Q_INVOKABLE bool hasFailed(int categoryId) const { return m_failed.contains(categoryId); }

    int revision() const { return m_revision; }

signals:
    void videosChanged();

private:
    void changed();
    void storedItemChanged(const QString &videoId) override;
    void storedItemRemoved(const QString &) override {}

    std::shared_ptr<MediaRepository> m_repository;
    std::shared_ptr<VideoMarksStore> m_marks;
    FullListVideos m_fullListVideos;
    QHash<int, QList<VideoModel>> m_videos;
    QSet<int> m_loading;
    QSet<int> m_failed;
    int m_revision = 0;
};

} // namespace tamsel
