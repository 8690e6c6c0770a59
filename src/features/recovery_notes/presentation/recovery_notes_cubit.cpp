/*
 * Loads the diary page by page, loads one note for the single page, and deletes that note. List
 * loads run through m_feed, which calls fetchNotes() for a page and reports back when it has
 * landed, while m_model holds the rows and their status. The single note lives apart in m_note
 * with its own status and error, so a failed note load leaves the list untouched. Deletion works
 * on m_note and then removes the matching row from m_model.
 */
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"

#include "core/logging/app_log.h"
#include "core/network/network_exceptions.h"
#include "core/router/root_navigator.h"
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"

namespace tamsel {

using namespace recovery_notes;

// The model is a QObject child of the cubit, which therefore owns it. m_model must stay declared
// before m_feed, since members are built in declaration order and the feed receives the model
// pointer.
RecoveryNotesCubit::RecoveryNotesCubit(std::shared_ptr<RecoveryNotesRepository> repository)
    : Cubit(std::make_shared<const RecoveryNotesInitial>())
    , m_repository(std::move(repository))
    , m_model(new RecoveryNotesListModel(this))
    , m_feed(
          m_model, [this] { return begin(); }, [this](int page) { return fetchNotes(page); }, "diary page")
{
    connect(m_model, &PagedListModelBase::countChanged, this, &RecoveryNotesCubit::countChanged);
    connect(m_model, &PagedListModelBase::statusChanged, this, &RecoveryNotesCubit::listStatusChanged);
    // The success state comes from the feed's callback and not from fetchNotes(), which merely
    // hands its page back.
    m_feed.onLanded([this] { emitNew<GetRecoveryNotesSuccess>(); });
}

RecoveryNotesCubit::~RecoveryNotesCubit() = default;

QCoro::Task<FetchedPage<RecoveryNoteModel>> RecoveryNotesCubit::fetchNotes(int page)
{
    const auto op = begin();
    emitNew<GetRecoveryNotesLoading>();
    auto result = co_await m_repository->getRecoveryNotes(page);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get Recovery Notes Error:" << NetworkExceptions::caseName(result.error().kind());
        co_return listFailed(NetworkExceptions::getErrorMessage(result.error()));
    }
    RecoveryNotesResponse &response = result.data();
    // An answer without data counts as a failure even when success is true, so the dereference
    // below has a value.
    if (!response.success || !response.data)
        co_return listFailed(response.message);
    co_return FetchedPage<RecoveryNoteModel>{std::move(*response.data).itemsOrEmpty(), response.data->hasMore(), {}};
}

FetchedPage<RecoveryNoteModel> RecoveryNotesCubit::listFailed(const QString &message)
{
    // The failure goes two ways: as a state to the cubit's listeners and as a failed page to the
    // feed.
    emitNew<GetRecoveryNotesError>(message);
    return FetchedPage<RecoveryNoteModel>::failed(message);
}

QCoro::Task<void> RecoveryNotesCubit::getSingleNote(SingleNoteArgs args)
{
    const auto op = begin();
    // Numbers the loads so that a late answer can be recognised. If load 1 is still waiting when
    // load 2 starts, the member becomes 2; load 1 then compares 1 with 2 and leaves without
    // touching the note.
    const quint64 generation = ++m_noteGeneration;
    // The old note goes before the request, so the page cannot show its text while another note
    // loads. After a failure hasNote() therefore stays false.
    m_note.reset();
    m_noteStatus = LoadStatus::Loading;
    emit noteChanged();
    emitNew<GetSingleNoteLoading>();
    const auto result = co_await m_repository->getSingleNote(args);
    if (generation != m_noteGeneration)
        co_return; // a newer load of the single page answers instead
    if (result.isFailure()) {
        noteFailed(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    const SingleRecoveryNoteResponse &response = result.data();
    if (!response.success || !response.data) {
        noteFailed(response.message);
        co_return;
    }
    m_note = *response.data;
    m_noteStatus = LoadStatus::Loaded;
    emit noteChanged();
    emitNew<GetSingleNoteSuccess>();
}

void RecoveryNotesCubit::noteFailed(const QString &message)
{
    // The error text is set before noteChanged, because noteStatus and noteError are both read
    // again on that one signal.
    m_noteError = message;
    m_noteStatus = LoadStatus::Failed;
    emit noteChanged();
    emitNew<GetSingleNoteError>(message);
}

QCoro::Task<void> RecoveryNotesCubit::refreshSingleNote()
{
    if (!m_note)
        co_return;
    const auto op = begin();
    SingleNoteArgs args;
    // The id is copied out first, since getSingleNote() clears m_note before it sends the request.
    args.id = m_note->id.toVariant();
    QCoro::Task<void> loading = getSingleNote(std::move(args));
    co_await std::move(loading);
}

QCoro::Task<void> RecoveryNotesCubit::deleteNote()
{
    if (!m_note)
        co_return; // nothing is shown, nothing to delete
    const auto op = begin(m_deleting, &RecoveryNotesCubit::deletingChanged);
    if (!op)
        co_return; // already deleting
    emitNew<DeleteNoteLoading>();
    // Kept as a local copy because m_note may change during the await. The row removed afterwards
    // is then the one whose deletion was requested.
    const QString id = m_note ? m_note->idText() : QString();
    SingleNoteArgs args;
    args.id = id;
    const auto result = co_await m_repository->deleteNote(args);
    if (result.isFailure()) {
        emitNew<DeleteNoteError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    if (!result.data().status) {
        emitNew<DeleteNoteError>(result.data().message);
        co_return;
    }
    // Keys are unique in the list: at most one row carries the id.
    m_model->removeByKey(id);
    emitNew<DeleteNoteSuccess>(result.data().message);
}

void RecoveryNotesCubit::loadNotes()
{
    runDetached(getRecoveryNotes(), "diary page");
}

void RecoveryNotesCubit::openList()
{
    resetPagination();
    loadNotes();
}

void RecoveryNotesCubit::openNote(int index)
{
    // Rejects an index outside the rows: with 3 notes, 0 to 2 pass, while -1 and 3 do nothing.
    if (index < 0 || index >= count())
        return;
    RootNavigator *navigator = rootNavigator();
    if (!navigator)
        return;
    SingleNoteArgs args;
    // The route receives the id as a variant, not the text form that serves as the row key.
    args.id = m_model->at(index).id.toVariant();
    navigator->push(QStringLiteral("/recoveryNote"), QVariant::fromValue(args));
}

void RecoveryNotesCubit::loadSingleNote(const QVariant &id)
{
    SingleNoteArgs args;
    args.id = id;
    runDetached(getSingleNote(std::move(args)), "recovery note");
}

} // namespace tamsel
