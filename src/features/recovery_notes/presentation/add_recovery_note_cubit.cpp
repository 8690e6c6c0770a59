/*
 * Holds the texts of one note form and saves them as a new note or as a change to an existing one.
 * Setting a note fills both fields, and its presence later decides which request send() starts.
 * Both request builders end in save(), which lets one request run at a time and reports it as a
 * loading state, then success or error. The repository's failures and the server's refusals arrive
 * as the same error state.
 */
#include "features/recovery_notes/presentation/add_recovery_note_cubit.h"

#include "core/network/network_exceptions.h"
#include "core/utilities/clock.h"
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"

namespace tamsel {

using namespace recovery_notes;

AddRecoveryNoteCubit::AddRecoveryNoteCubit(std::shared_ptr<RecoveryNotesRepository> repository)
    : Cubit(std::make_shared<const AddRecoveryNoteInitial>())
    , m_repository(std::move(repository))
{
}

AddRecoveryNoteCubit::~AddRecoveryNoteCubit() = default;

void AddRecoveryNoteCubit::setRecoveryNote(const std::optional<RecoveryNoteModel> &note)
{
    // The note is stored before the setters run, so editing() already gives the new answer to
    // slots of titleChanged and contentChanged.
    m_note = note;
    emit noteChanged();
    setTitle(note ? note->title.value_or(QString()) : QString());
    setContent(note ? note->content.value_or(QString()) : QString());
}

void AddRecoveryNoteCubit::setTitle(const QString &title)
{
    if (m_title == title)
        return;
    // Read before the change, so that blankChanged fires only when the answer flips. With empty
    // content, "" to "a" fires it, "a" to "ab" does not.
    const bool wasBlank = blank();
    m_title = title;
    emit titleChanged();
    if (wasBlank != blank())
        emit blankChanged();
}

void AddRecoveryNoteCubit::setContent(const QString &content)
{
    if (m_content == content)
        return;
    const bool wasBlank = blank();
    m_content = content;
    emit contentChanged();
    if (wasBlank != blank())
        emit blankChanged();
}

bool AddRecoveryNoteCubit::validate()
{
    const QString required = tr("field required");
    m_titleError = m_title.isEmpty() ? required : QString();
    m_contentError = m_content.isEmpty() ? required : QString();
    emit errorsChanged();
    return m_titleError.isEmpty() && m_contentError.isEmpty();
}

void AddRecoveryNoteCubit::send()
{
    // The running save is checked first, so a second press leaves the field errors as they are.
    if (m_sending || !validate())
        return;
    if (editing())
        runDetached(updateNote(), "update recovery note");
    else
        runDetached(addNote(), "add recovery note");
}

QCoro::Task<void> AddRecoveryNoteCubit::addNote()
{
    // One clock reading serves both timestamp and created_at, so the two describe the same
    // instant.
    const QDateTime now = clockNow();
    QJsonObject body{
        {QStringLiteral("timestamp"), QString::number(now.toMSecsSinceEpoch())},
        {QStringLiteral("title"), m_title},
        {QStringLiteral("content"), m_content},
        {QStringLiteral("created_at"), noteDateTimeText(now)},
        {QStringLiteral("synced"), 0},
    };
    // Built first, then awaited: GCC 12 destroys temporaries of a co_await operand twice.
    QCoro::Task<void> saving = save(std::nullopt, std::move(body));
    co_await std::move(saving);
}

QCoro::Task<void> AddRecoveryNoteCubit::updateNote()
{
    const RecoveryNoteModel edited = m_note.value_or(RecoveryNoteModel{}).copyWith(m_title, m_content);
    QCoro::Task<void> saving = save(m_note ? m_note->idText() : QString(), edited.toJson());
    co_await std::move(saving);
}

QCoro::Task<void> AddRecoveryNoteCubit::save(std::optional<QString> id, QJsonObject body)
{
    // op stays in the coroutine's frame until save() ends, so it also spans the await below.
    const auto op = begin(m_sending, &AddRecoveryNoteCubit::sendingChanged);
    if (!op)
        co_return; // already saving
    emitNew<AddRecoveryNoteLoading>();
    // The optional lets either branch fill one variable, which leaves a single await for both
    // requests.
    std::optional<QCoro::Task<NetworkResult<GeneralResponseModel>>> call;
    if (id)
        call.emplace(m_repository->updateNote(*id, body));
    else
        call.emplace(m_repository->addNote(body));
    const auto result = co_await std::move(*call);
    if (result.isFailure()) {
        emitNew<AddRecoveryNoteError>(NetworkExceptions::getErrorMessage(result.error()));
        co_return;
    }
    // A delivered answer can still be a refusal: status false turns the server's message into the
    // error state.
    if (result.data().status)
        emitNew<AddRecoveryNoteSuccess>(result.data().message);
    else
        emitNew<AddRecoveryNoteError>(result.data().message);
}

} // namespace tamsel
