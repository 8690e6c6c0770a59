/*
 * Holds the video playlists in two ways: VideosCubit keeps the full list, CategoryVideosCubit
 * keeps single playlists by id. A full load goes through m_feed, which calls fetchAll and lands
 * the result in m_categories. Likes and watched flags are sent to the server first, then written
 * to the full list, then put in the marks store, and the store tells CategoryVideosCubit to copy
 * them into its own lists. Both must therefore be given the same store. The requests are
 * coroutines, so the lists can change while an answer is awaited, and rows are looked up after it
 * arrives.
 */
#include "features/media/presentation/videos/videos_cubit.h"
#include "features/media/presentation/videos/video_opening.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"
#include "core/utilities/web_address.h"

#include <QUrl>
#include "features/media/data/repo/media_repos.h"

#include <algorithm>

namespace tamsel {

using namespace media;

namespace {

VideosCubit::CategoryList::Roles videoCategoryRoles()
{
    using C = MediaCategoryModel;
    // Missing fields reach the views as 0 or empty text, so a delegate needs no check for
    // undefined values.
    return {{"categoryId", [](const C &c) { return QVariant(c.id.value_or(0)); }},
            {"title", [](const C &c) { return QVariant(c.title.value_or(QString())); }},
            {"description", [](const C &c) { return QVariant(c.description.value_or(QString())); }},
            {"image", [](const C &c) { return QVariant(c.image.value_or(QString())); }},
            {"countText", [](const C &c) { return QVariant(c.countText()); }},
            {"videos", [](const C &c) { return QVariant(videosVariant(c.videos.value_or(QList<VideoModel>{}))); }}};
}

// The highest numeric id stands for the newest video. Text that is not a number converts to 0, so
// ids "7", "12" and "x" give 12, and a playlist without videos gives 0.
int newestVideoId(const MediaCategoryModel &category)
{
    int newest = 0;
    for (const VideoModel &video : category.videos.value_or(QList<VideoModel>{}))
        newest = std::max(newest, video.idText().toInt());
    return newest;
}

// Gives the first match, or -1 when the video is not listed; callers test for a negative row
// before they index.
qsizetype indexOfVideo(const QList<VideoModel> &videos, const QString &videoId)
{
    for (qsizetype i = 0; i < videos.size(); ++i)
        if (videos.at(i).idText() == videoId)
            return i;
    return -1;
}

} // namespace

std::shared_ptr<VideoMarksStore> makeVideoMarksStore()
{
    return std::make_shared<VideoMarksStore>([](const VideoMarks &marks) { return marks.videoId; });
}

QVariantMap videoVariant(const VideoModel &video)
{
    // The thumbnail is derived from the YouTube id; without one it stays empty, so no address is
    // built from an empty id.
    return {{QStringLiteral("id"), video.idText()},
            {QStringLiteral("link"), video.link.value_or(QString())},
            {QStringLiteral("youtubeId"), video.youtubeId.value_or(QString())},
            {QStringLiteral("title"), video.title.value_or(QString())},
            {QStringLiteral("thumbnail"), video.youtubeId && !video.youtubeId->isEmpty() ? Utils::getYoutubeThumbnail(*video.youtubeId) : QString()},
            {QStringLiteral("watched"), video.isWatched.value_or(false)},
            {QStringLiteral("liked"), video.liked()},
            {QStringLiteral("categoryId"), video.categoryId.value_or(0)}};
}

QVariantList videosVariant(const QList<VideoModel> &videos)
{
    QVariantList list;
    list.reserve(videos.size());
    for (const VideoModel &video : videos)
        list << videoVariant(video);
    return list;
}

// A null store is replaced by a private one, so m_marks needs no null check later, but marks put
// there reach no other holder. The links may stay null, which openVideo checks. m_feed takes a
// pointer to m_categories, so m_categories must stay declared before it.
VideosCubit::VideosCubit(std::shared_ptr<MediaRepository> repository, std::shared_ptr<VideoMarksStore> marks,
                         std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<VideosInitial>())
    , m_repository(std::move(repository))
    , m_marks(marks ? std::move(marks) : makeVideoMarksStore())
    , m_links(std::move(links))
    , m_categories([](const MediaCategoryModel &c) { return c.id.value_or(0); }, videoCategoryRoles())
    , m_feed(
          &m_categories, [this] { return begin(); }, [this](int page) { return fetchAll(page); }, "videos load")
{
    connect(&m_categories, &PagedListModelBase::statusChanged, this, &VideosCubit::statusChanged);
    m_feed.onLanded([this] { emitNew<GetAllVideosSuccess>(); });
    // Titles and ids can change while the count stays the same, as when the list is reordered, so
    // a model reset is announced as well as a change of count.
    connect(&m_categories, &PagedListModelBase::countChanged, this, &VideosCubit::categoriesListed);
    connect(&m_categories, &QAbstractItemModel::modelReset, this, &VideosCubit::categoriesListed);
}

VideosCubit::~VideosCubit() = default;

QCoro::Task<void> VideosCubit::getAllMedia()
{
    // A second call while the list starts over does nothing; a further page on its way is
    // dropped (its answer never lands in the new list).
    const auto op = begin(m_refreshing, &VideosCubit::refreshingChanged);
    if (!op)
        co_return;
    QCoro::Task<void> loading = m_feed.restart();
    co_await std::move(loading);
}

// Runs as the fetcher of m_feed and ignores the page number. It emits the loading state itself and
// the error state through failed; the success state comes from the onLanded callback set in the
// constructor, once the list holds the answer.
QCoro::Task<FetchedPage<MediaCategoryModel>> VideosCubit::fetchAll(int)
{
    const auto op = begin();
    emitNew<GetAllVideosLoading>();
    auto result = co_await m_repository->getAllMedia();
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get All Media Error: " << NetworkExceptions::caseName(result.error().kind());
        co_return failed(NetworkExceptions::getErrorMessage(result.error()));
    }
    // The reference is not const so that the playlists can be moved out of the answer below
    // instead of copied.
    AllMediaResponse &response = result.data();
    // A refusal ends the loading: the list shows the error, not a spinner for ever.
    if (!response.success || !response.data)
        co_return failed(response.message);
    // The server sends every playlist at once: the answer is the whole list.
    co_return FetchedPage<MediaCategoryModel>{std::move(*response.data).itemsOrEmpty(), false, {}};
}

// Emits the error state and builds the failed page from one message, so the state's listeners and
// the list report the same text.
FetchedPage<MediaCategoryModel> VideosCubit::failed(const QString &message)
{
    emitNew<GetAllVideosError>(message);
    return FetchedPage<MediaCategoryModel>::failed(message);
}

// A video may be listed in several playlists, and each one that has it is changed. The row is
// looked up first, so playlists without the video are not updated.
void VideosCubit::changeVideo(const QString &videoId, const std::function<void(VideoModel &)> &change)
{
    for (const MediaCategoryModel &category : m_categories.items()) {
        if (!category.videos)
            continue;
        const qsizetype row = indexOfVideo(*category.videos, videoId);
        if (row < 0)
            continue;
        m_categories.update(category.id.value_or(0), [&](MediaCategoryModel &c) { change((*c.videos)[row]); });
    }
}

// Reads the flags back from the full list, so the list must be changed before this is called. A
// video the list does not hold leaves the store untouched.
void VideosCubit::putMarks(const QString &videoId)
{
    const VideoModel *video = findVideo(videoId);
    if (!video)
        return;
    const VideoMarks marks{videoId, video->isWatched.value_or(false), video->liked()};
    // The playlists list the video from copies of their own: a first mark is news to them too.
    if (!m_marks->contains(videoId))
        m_marks->put(marks);
    m_marks->update(videoId, [&marks](VideoMarks &held) { held = marks; });
}

// Returns a pointer into the held list, from the first playlist that has the video, or null. Use
// it before the list next changes and do not keep it across a co_await.
const VideoModel *VideosCubit::findVideo(const QString &videoId) const
{
    for (const MediaCategoryModel &category : m_categories.items()) {
        if (!category.videos)
            continue;
        const qsizetype row = indexOfVideo(*category.videos, videoId);
        if (row >= 0)
            return &category.videos->at(row);
    }
    return nullptr;
}

// The id is taken by value because the coroutine still needs it after the wait, when the caller's
// string may be gone.
QCoro::Task<void> VideosCubit::likeVideo(QString videoId)
{
    const auto op = begin();
    emitNew<LikeVideoLoading>();
    const auto result = co_await m_repository->likeVideo(videoId);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Like Video Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<LikeVideoError>();
        co_return;
    }
    // A video sent without a like flag was not liked.
    const VideoModel *video = findVideo(videoId);
    // The answer's content is not used for the flag: it is the opposite of the one held now, so
    // liked becomes false and not liked becomes true. A video missing from the list gives true.
    const bool liked = !(video && video->liked());
    // The list changes before putMarks, which copies its marks from there.
    changeVideo(videoId, [liked](VideoModel &v) { v.isLiked = liked; });
    putMarks(videoId);
    emitNew<LikeVideoSuccess>(videoId, liked);
}

QCoro::Task<void> VideosCubit::setWatched(QString videoId, bool watched)
{
    const auto op = begin();
    const VideoModel *video = findVideo(videoId);
    // The playlist's id is copied before the request, since the pointer may no longer be valid
    // after the wait. An unknown video gives 0.
    const int categoryId = video ? video->categoryId.value_or(0) : 0;
    const auto result = co_await m_repository->setWatched(videoId, watched);
    // Only the flag depends on the server's success. The move to the end follows for a watched
    // video whatever the answer, and marking as not watched moves nothing.
    if (result.isSuccess())
        updateWatchStatus(categoryId, videoId, watched);
    if (watched)
        moveWatchedVideoToBottom(categoryId, videoId);
}

void VideosCubit::updateWatchStatus(int categoryId, const QString &videoId, bool watched)
{
    const MediaCategoryModel *category = m_categories.find(categoryId);
    if (!category || !category->videos)
        return;
    const qsizetype row = indexOfVideo(*category->videos, videoId);
    if (row < 0)
        return;
    // The row found above still holds here, because nothing touches the list in between.
    m_categories.update(categoryId, [&](MediaCategoryModel &c) { (*c.videos)[row].isWatched = watched; });
    emitNew<WatchVideoState>(videoId, categoryId, watched);
    putMarks(videoId); // the single playlists follow the full list
}

void VideosCubit::moveWatchedVideoToBottom(int categoryId, const QString &videoId)
{
    const MediaCategoryModel *category = m_categories.find(categoryId);
    if (!category || !category->videos)
        return;
    const qsizetype row = indexOfVideo(*category->videos, videoId);
    if (row < 0)
        return;
    // The video is taken out and appended, and the others keep their order: moving row 0 of A, B,
    // C gives B, C, A.
    m_categories.update(categoryId, [row](MediaCategoryModel &c) { c.videos->append(c.videos->takeAt(row)); });
    emitNew<MoveVideoState>();
}

// Orders the playlists by ascending id; no date is read. A missing id counts as 0, and the stable
// sort keeps playlists with equal ids in their present order.
void VideosCubit::sortMediaByDate()
{
    QList<MediaCategoryModel> sorted = m_categories.items();
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const MediaCategoryModel &a, const MediaCategoryModel &b) { return a.id.value_or(0) < b.id.value_or(0); });
    // The list's own hasMore value is handed back, so that reordering does not alter whether
    // further pages are expected.
    m_categories.resetItems(sorted, m_categories.hasMore());
    emitNew<SortMediaState>();
}

// Puts the playlist with the highest video id first: newest ids of 12, 40 and 7 come out as 40,
// 12, 7. Playlists whose newest id is 0 come after those, in their present order.
void VideosCubit::sortByLastAddedVideo()
{
    QList<MediaCategoryModel> sorted = m_categories.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const MediaCategoryModel &a, const MediaCategoryModel &b) {
        return newestVideoId(a) > newestVideoId(b);
    });
    m_categories.resetItems(sorted, m_categories.hasMore());
    emitNew<SortMediaState>();
}

// This and the next three calls start a coroutine without awaiting it, since a view cannot wait;
// the outcome reaches the views through states and model changes.
void VideosCubit::load()
{
    runDetached(getAllMedia(), "videos load");
}

void VideosCubit::like(const QString &videoId)
{
    runDetached(likeVideo(videoId), "video like");
}

void VideosCubit::complete(const QString &videoId)
{
    runDetached(setWatched(videoId, true), "video watched");
}

void VideosCubit::unwatch(const QString &videoId)
{
    runDetached(setWatched(videoId, false), "video unwatched");
}

bool VideosCubit::openVideo(const QString &link) const
{
    // Without a links object the result is false and nothing is tried.
    return m_links && openVideoOutside(link, *m_links);
}

// An order other than 0 or 1 leaves the list as it is.
void VideosCubit::sort(int order)
{
    if (order == 0)
        sortMediaByDate();
    else if (order == 1)
        sortByLastAddedVideo();
}

// The map is a copy taken at the time of the call, so a view must ask again after a change. An
// unknown id gives an empty map.
QVariantMap VideosCubit::category(int categoryId) const
{
    const MediaCategoryModel *category = m_categories.find(categoryId);
    if (!category)
        return {};
    return {{QStringLiteral("categoryId"), categoryId},
            {QStringLiteral("title"), category->title.value_or(QString())},
            {QStringLiteral("description"), category->description.value_or(QString())},
            {QStringLiteral("image"), category->image.value_or(QString())},
            {QStringLiteral("countText"), category->countText()},
            {QStringLiteral("videos"), videosVariant(category->videos.value_or(QList<VideoModel>{}))}};
}

// ---- CategoryVideosCubit ----

CategoryVideosCubit::CategoryVideosCubit(std::shared_ptr<MediaRepository> repository, std::shared_ptr<VideoMarksStore> marks,
                                         FullListVideos fullListVideos)
    : Cubit(std::make_shared<CategoryMediaInitial>())
    , m_repository(std::move(repository))
    , m_marks(marks ? std::move(marks) : makeVideoMarksStore())
    , m_fullListVideos(std::move(fullListVideos))
{
    // From here on storedItemChanged runs for changes in the store. The store is shared and can
    // outlive this object, so the destructor has to take the listener out again.
    m_marks->addListener(this);
}

CategoryVideosCubit::~CategoryVideosCubit()
{
    m_marks->removeListener(this);
}

// QML bindings do not follow changes behind invokable methods such as videos and isLoading. The
// counter gives them a property to depend on, so this must run after the lists or the loading and
// failure sets change.
void CategoryVideosCubit::changed()
{
    ++m_revision;
    emit videosChanged();
}

QCoro::Task<void> CategoryVideosCubit::getCategoryMedia(int categoryId)
{
    const auto op = begin();
    // The guard is per playlist: a second request for the same one ends here, while different
    // playlists can load side by side.
    if (m_loading.contains(categoryId))
        co_return;
    m_loading.insert(categoryId);
    // An earlier failure is cleared before the views are told, so they see a playlist loading and
    // not one that has failed.
    m_failed.remove(categoryId);
    changed();
    emitNew<GetCategoryMediaLoading>(categoryId);
    // The playlist's videos come whole in one answer.
    QList<VideoModel> loaded;
    bool failed = false;
    const auto result = co_await m_repository->getCategoryMedia(QString::number(categoryId));
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Category Media Error: " << NetworkExceptions::caseName(result.error().kind());
        failed = true;
    } else if (result.data().success && result.data().data) {
        loaded = result.data().data->items.value_or(QList<VideoModel>{}); // a refusal loads nothing
    }
    // Taken out before the signals below, so that views asking isLoading in response already get
    // false.
    m_loading.remove(categoryId);
    if (failed) {
        // Recorded before useFallback, whose signal is the one that makes the views read hasFailed
        // again.
        m_failed.insert(categoryId);
        // The videos the full list holds for this playlist stand in.
        useFallback(categoryId, m_fullListVideos ? m_fullListVideos(categoryId) : QList<VideoModel>{});
        emitNew<GetCategoryMediaError>(categoryId);
        co_return;
    }
    // The answer is appended, so one that brings no videos leaves the held list unchanged.
    m_videos[categoryId] << loaded;
    changed();
    emitNew<GetCategoryMediaSuccess>(categoryId);
}

// Replaces the held list instead of adding to it. With no videos to stand in, the list ends up
// empty and ensureLoaded will ask the server again.
void CategoryVideosCubit::useFallback(int categoryId, const QList<VideoModel> &videos)
{
    m_videos[categoryId] = videos;
    changed();
}

void CategoryVideosCubit::moveWatchedVideoToBottom(int categoryId, const QString &videoId)
{
    const auto it = m_videos.find(categoryId);
    if (it == m_videos.end())
        return;
    const qsizetype row = indexOfVideo(*it, videoId);
    if (row < 0)
        return;
    it->append(it->takeAt(row));
    changed();
    emitNew<MoveVideoToBottom>();
}

// Copies the stored marks into each held playlist that lists the video; one that is not listed
// here causes no signal.
void CategoryVideosCubit::storedItemChanged(const QString &videoId)
{
    const VideoMarks *marks = m_marks->find(videoId);
    if (!marks)
        return;
    bool any = false;
    QList<int> watchedIn;
    for (auto it = m_videos.begin(); it != m_videos.end(); ++it) {
        const qsizetype row = indexOfVideo(*it, videoId);
        if (row < 0)
            continue;
        VideoModel &video = (*it)[row];
        // Compared before the flag is overwritten, so only a turn from not watched to watched is
        // noted. A later like on a video already watched does not move it again.
        if (marks->watched && !video.isWatched.value_or(false))
            watchedIn << it.key();
        video.isWatched = marks->watched;
        video.isLiked = marks->liked;
        any = true;
    }
    if (any)
        changed();
    // A video just watched goes to the end of its playlist.
    for (int categoryId : std::as_const(watchedIn))
        moveWatchedVideoToBottom(categoryId, videoId);
}

void CategoryVideosCubit::ensureLoaded(int categoryId)
{
    if (!m_videos.value(categoryId).isEmpty() || m_loading.contains(categoryId))
        return;
    runDetached(getCategoryMedia(categoryId), "playlist load");
}

QVariantList CategoryVideosCubit::videos(int categoryId) const
{
    return videosVariant(m_videos.value(categoryId));
}

QStringList VideosCubit::categoryTitles() const
{
    QStringList titles;
    // A missing title is added as empty text and not skipped, so that each position matches the
    // same position in categoryIds.
    for (const auto &c : m_categories.items())
        titles << c.title.value_or(QString());
    return titles;
}

QVariantList VideosCubit::categoryIds() const
{
    QVariantList ids;
    for (const auto &c : m_categories.items())
        ids << c.id.value_or(0);
    return ids;
}

} // namespace tamsel
