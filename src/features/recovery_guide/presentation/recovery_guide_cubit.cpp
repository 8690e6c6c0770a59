/*
 * Loads the guide's videos into one list model and keeps the status, the error text and the
 * emitted states in step with it. The view calls in with row numbers; load and toggleLike start
 * their coroutines detached, so the outcome reaches the view only through states, signals and the
 * model. A like is tracked by the video's id while its call runs, because rows may shift
 * meanwhile.
 */
#include "features/recovery_guide/presentation/recovery_guide_cubit.h"

#include "core/logging/app_log.h"
#include "core/platform/url_launcher/outside_links.h"
#include "features/recovery_guide/data/repo/recovery_repository.h"
#include "features/recovery_guide/presentation/recovery_videos_model.h"

namespace tamsel {

using namespace recovery_guide;

// The model is a QObject child of the cubit, which therefore owns it although m_model is a raw
// pointer.
RecoveryGuideCubit::RecoveryGuideCubit(std::shared_ptr<RecoveryRepository> repository, std::shared_ptr<OutsideLinks> links)
    : Cubit(std::make_shared<const RecoveryGuideInitial>())
    , m_repository(std::move(repository))
    , m_links(std::move(links))
    , m_model(new RecoveryVideosModel(this))
{
    connect(m_model, &PagedListModelBase::countChanged, this, &RecoveryGuideCubit::countChanged);
}

RecoveryGuideCubit::~RecoveryGuideCubit() = default;

const QList<VideoModel> &RecoveryGuideCubit::videos() const
{
    return m_model->items();
}

PagedListModelBase *RecoveryGuideCubit::videosList() const
{
    return m_model;
}

int RecoveryGuideCubit::count() const
{
    return m_model->rowCount();
}

QCoro::Task<void> RecoveryGuideCubit::getRecoveryGuide()
{
    // The guard has to stay a named local: it lives until the coroutine ends, across the wait, so
    // a second call meanwhile finds the load still running.
    const auto op = begin(m_loading, &RecoveryGuideCubit::statusChanged);
    if (!op)
        co_return; // already loading
    setStatus(m_status, LoadStatus::Loading, &RecoveryGuideCubit::statusChanged);
    m_model->setLoading(true);
    emitNew<GetRecoveryGuideLoading>();
    const NetworkResult<CategoryMediaResponse> result = co_await m_repository->getRecoveryGuide();
    // Cleared before the result is looked at, so that the failure path leaves the model out of its
    // loading state too.
    m_model->setLoading(false);
    if (result.isFailure()) {
        // The text is set before the status, because errorMessage announces its change through
        // statusChanged: the other way round the view would read the old text.
        m_errorMessage = NetworkExceptions::getErrorMessage(result.error());
        setStatus(m_status, LoadStatus::Failed, &RecoveryGuideCubit::statusChanged);
        emitNew<GetRecoveryGuideFailure>(m_errorMessage);
        co_return;
    }
    // An answer that is not a success adds nothing: the page shows what it holds (or the
    // empty view), not an error.
    const CategoryMediaResponse &response = result.data();
    // A successful answer without items counts as an empty page.
    if (response.success && response.data)
        m_model->appendPage(response.data->items.value_or(QList<VideoModel>{}), false);
    m_errorMessage.clear();
    setStatus(m_status, LoadStatus::Loaded, &RecoveryGuideCubit::statusChanged);
    emitNew<GetRecoveryGuideSuccess>();
}

QCoro::Task<void> RecoveryGuideCubit::likeVideo(QString id, int position)
{
    const auto op = begin();
    // A second tap on a heart whose call still runs would toggle it back on the server.
    if (m_liking.contains(id))
        co_return;
    // The id is marked before the wait and released right after it, ahead of the exits below, so a
    // failed call does not leave the heart blocked.
    m_liking.insert(id);
    emitNew<LikeVideoLoading>(id);
    const NetworkResult<GeneralResponseModel> result = co_await m_repository->likeVideo(id);
    m_liking.remove(id);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Like Video Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<LikeVideoError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // An answer that says it did not succeed did not toggle anything on the server.
    if (!result.data().status) {
        qCWarning(lcNet).noquote() << "Like Video Error: " << result.data().message;
        emitNew<LikeVideoError>(result.data().message);
        co_return;
    }
    // The row is looked up again by id, since the list may have changed during the wait;
    // toggleLiked ignores a row out of range. The success state still carries the position of the
    // tap.
    m_model->toggleLiked(m_model->indexOf(id));
    emitNew<LikeVideoSuccess>(position);
}

void RecoveryGuideCubit::load()
{
    runDetached(getRecoveryGuide(), "recovery guide load");
}

void RecoveryGuideCubit::toggleLike(int position)
{
    // The row comes from the view and may be stale. With 3 videos, 0 to 2 pass and -1 or 3 does
    // nothing.
    if (position < 0 || position >= m_model->rowCount())
        return;
    runDetached(likeVideo(m_model->at(position).idText(), position), "recovery guide like");
}

void RecoveryGuideCubit::openVideo(int position)
{
    if (position < 0 || position >= m_model->rowCount())
        return;
    m_links->openOutsideLink(m_model->at(position).link.value_or(QString()));
}

} // namespace tamsel
