#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/promises/data/models/promise_models.h"

#include <QCoroTask>
#include <QDateTime>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <memory>
#include <optional>

namespace tamsel {

class CurrentUser;
class PromisesRepository;

namespace promises {
TAMSEL_SIMPLE_STATE(PromisesInitial)
// Each list's page load: loading, success and error (without a message).
TAMSEL_SIMPLE_STATE(GetLatestPromisesLoading)
TAMSEL_SIMPLE_STATE(GetLatestPromisesSuccess)
TAMSEL_SIMPLE_STATE(GetLatestPromisesError)
TAMSEL_SIMPLE_STATE(GetMostLikedPromisesLoading)
TAMSEL_SIMPLE_STATE(GetMostLikedPromisesSuccess)
TAMSEL_SIMPLE_STATE(GetMostLikedPromisesError)
TAMSEL_SIMPLE_STATE(GetMyPromisesLoading)
TAMSEL_SIMPLE_STATE(GetMyPromisesSuccess)
TAMSEL_SIMPLE_STATE(GetMyPromisesError)
TAMSEL_SIMPLE_STATE(GetBookmarkedPromisesLoading)
TAMSEL_SIMPLE_STATE(GetBookmarkedPromisesSuccess)
TAMSEL_SIMPLE_STATE(GetBookmarkedPromisesError)
TAMSEL_SIMPLE_STATE(GetHashtagPromisesLoading)
TAMSEL_SIMPLE_STATE(GetHashtagPromisesSuccess)
TAMSEL_SIMPLE_STATE(GetHashtagPromisesError)
TAMSEL_SIMPLE_STATE(SelectHashtagState)
struct LikePromiseSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(LikePromiseSuccess)
    LikePromiseSuccess(int id, bool l, int count) : promiseId(id), liked(l), likesCount(count) {}
    int promiseId;
    bool liked;
    int likesCount;
};
TAMSEL_MESSAGE_STATE(LikePromiseError)
struct BookMarkPromiseSuccess final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(BookMarkPromiseSuccess)
    BookMarkPromiseSuccess(int id, bool b, QString m) : promiseId(id), bookmarked(b), message(std::move(m)) {}
    int promiseId;
    bool bookmarked;
    QString message;
};
TAMSEL_MESSAGE_STATE(BookMarkPromiseError)
TAMSEL_SIMPLE_STATE(PinPromiseSuccess)
TAMSEL_SIMPLE_STATE(UnPinPromiseSuccess)
TAMSEL_MESSAGE_STATE(PinPromiseError)
TAMSEL_SIMPLE_STATE(GetPromisesTimerLoading)
TAMSEL_SIMPLE_STATE(PromisesCreationAvailable)
struct PromisesCreationNotAvailable final : ::tamsel::BlocState {
    TAMSEL_STATE_NAME(PromisesCreationNotAvailable)
    explicit PromisesCreationNotAvailable(PromisesTimerModel t) : timer(std::move(t)) {}
    PromisesTimerModel timer;
};
TAMSEL_MESSAGE_STATE(GetPromisesTimerError)
} // namespace promises

// Promises as a list view reads them, keyed by id. Roles: promiseId, content, plainContent (as
// written, for a copy), likesCount, liked, bookmarked, pinned, anonymous, authorName,
// authorPicture (both empty for an anonymous promise), authorIsAdmin, authorIsMale,
// lastShieldShown (-1 without an author), isBadged, badgeName, hashtags (a list of {id, hashtag,
// promisesNum}), createdAt. Over a store, the list's rows read the promises held there with the
// other lists'.
class PromisesListModel : public PagedListModel<PromiseModel, int> {
public:
    using PromiseStore = KeyedItemStore<PromiseModel, int>;
    explicit PromisesListModel(QObject *parent = nullptr);
    PromisesListModel(std::shared_ptr<PromiseStore> store, QObject *parent);
};

// Every list of promises (latest, most liked, the member's own, saved, one hashtag's), each
// paged on its own; likes, bookmarks, the administrators' pins and the posting cool-down.
class PromisesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *latest READ latestList CONSTANT)
    Q_PROPERTY(PagedListModelBase *mostLiked READ mostLikedList CONSTANT)
    Q_PROPERTY(PagedListModelBase *mine READ mineList CONSTANT)
    Q_PROPERTY(PagedListModelBase *bookmarked READ bookmarkedList CONSTANT)
    Q_PROPERTY(PagedListModelBase *hashtagPromises READ hashtagList CONSTANT)
    Q_PROPERTY(QVariantMap selectedHashtag READ selectedHashtag NOTIFY selectedHashtagChanged)
    Q_PROPERTY(bool checkingTimer READ checkingTimer NOTIFY checkingTimerChanged)

public:
    enum class Kind { Latest, MostLiked, Mine, Bookmarked, Hashtag };
    Q_ENUM(Kind)
    static constexpr int kKinds = 5;

    PromisesCubit(std::shared_ptr<PromisesRepository> repository, std::shared_ptr<CurrentUser> currentUser);
    ~PromisesCubit() override;

    QCoro::Task<void> getPromises(Kind kind);
    QCoro::Task<void> refresh(Kind kind) { return m_feeds[int(kind)]->restart(); }
    QCoro::Task<void> likePromise(int id);
    QCoro::Task<void> bookMarkPromise(int id);
    QCoro::Task<void> pinPromise(int id);
    QCoro::Task<void> unPinPromise(int id);
    QCoro::Task<void> getPromisesTimer();
    void selectHashtag(const HashtagModel &hashtag);

    // For the views; `kind` is a Kind.
    // A tab of the promises page is shown: its list loads the first time only (the saved tab
    // from its first page); a tab shown again keeps what it has, and further pages come from
    // its list's end.
    Q_INVOKABLE void showTab(int kind);
    // The list of one kind, for a tab's view.
    Q_INVOKABLE tamsel::PagedListModelBase *listOf(tamsel::PromisesCubit::Kind kind) const;
    Q_INVOKABLE void load(int kind);
    Q_INVOKABLE void refreshList(int kind);
    Q_INVOKABLE void pull(int kind, qreal position);
    Q_INVOKABLE bool failed(int kind) const;
    // A tap on the like or bookmark button: the button flips at once, then follows the server.
    Q_INVOKABLE void toggleLike(int id);
    Q_INVOKABLE void toggleBookmark(int id);
    Q_INVOKABLE void togglePin(int id);
    // The add button: the cool-down check (closed posting shows its notice instead).
    Q_INVOKABLE void requestComposer();
    Q_INVOKABLE void selectHashtagOf(const QVariantMap &hashtag);
    Q_INVOKABLE void removeSelectedHashtag();
    // The picture of the signed-in member's last shield, as his promises will show it; empty
    // for an administrator or without a counter.
    Q_INVOKABLE QString ownShieldPicture() const;
    // The composer sent a promise for review and closed: the feed's page shows the notice.
    Q_INVOKABLE void announceSentForReview() { emit sentForReview(); }

    PagedListModelBase *latestList() const { return m_lists[0]; }
    PagedListModelBase *mostLikedList() const { return m_lists[1]; }
    PagedListModelBase *mineList() const { return m_lists[2]; }
    PagedListModelBase *bookmarkedList() const { return m_lists[3]; }
    PagedListModelBase *hashtagList() const { return m_lists[4]; }
    const PromisesListModel &list(Kind kind) const { return *m_lists[int(kind)]; }
    int page(Kind kind) const { return m_feeds[int(kind)]->page(); }
    bool isEnd(Kind kind) const { return m_feeds[int(kind)]->isEnd(); }
    QVariantMap selectedHashtag() const;
    bool checkingTimer() const { return m_checkingTimer; }

signals:
    void selectedHashtagChanged();
    void checkingTimerChanged();
    // Posting is closed for this member: the view shows its notice.
    void postingClosed();
    // The cool-down has passed: the composer opens.
    void creationAvailable();
    // Still cooling down: the view counts down to `nextPublish`.
    void creationNotAvailable(const QDateTime &nextPublish);
    void sentForReview();

private:
    enum class PagerPhase { Loading, Success, Error };
    // A list's own loading, success or error state.
    void emitPagerState(Kind kind, PagerPhase phase);
    template <class Loading, class Success, class Error> void emitPhase(PagerPhase phase);
    QCoro::Task<FetchedPage<PromiseModel>> fetchPromises(Kind kind, int page);
    std::shared_ptr<PromisesRepository> m_repository;
    std::shared_ptr<CurrentUser> m_currentUser;
    // The one copy of each promise the lists show: a change made there shows in every list.
    std::shared_ptr<PromisesListModel::PromiseStore> m_store;
    std::array<PromisesListModel *, kKinds> m_lists{};
    std::array<std::unique_ptr<PagedFeed<PromiseModel, int>>, kKinds> m_feeds;
    std::array<bool, kKinds> m_shown{};
    std::optional<HashtagModel> m_selectedHashtag;
    bool m_checkingTimer = false;
};

} // namespace tamsel
