#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "core/router/page_arguments.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"
#include "features/recovery_notes/presentation/recovery_notes_list_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class RecoveryNotesRepository;

namespace recovery_notes {
TAMSEL_SIMPLE_STATE(RecoveryNotesInitial)
TAMSEL_SIMPLE_STATE(GetRecoveryNotesLoading)
TAMSEL_SIMPLE_STATE(GetRecoveryNotesSuccess)
TAMSEL_MESSAGE_STATE(GetRecoveryNotesError)
TAMSEL_SIMPLE_STATE(GetSingleNoteLoading)
TAMSEL_SIMPLE_STATE(GetSingleNoteSuccess)
TAMSEL_MESSAGE_STATE(GetSingleNoteError)
TAMSEL_SIMPLE_STATE(DeleteNoteLoading)
TAMSEL_MESSAGE_STATE(DeleteNoteSuccess)
TAMSEL_MESSAGE_STATE(DeleteNoteError)
} // namespace recovery_notes

// The diary: the notes in the order the server sends them (pages of 1000, the next one when
// the list is scrolled exactly to its end), the one note the single page shows, and its
// deletion. One instance serves the list, the single page and the form; the list page closes
// it when it goes away, so the next visit starts again from page 1.
class RecoveryNotesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *notes READ notesList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value listStatus READ listStatus NOTIFY listStatusChanged)
    Q_PROPERTY(QString listError READ listError NOTIFY listStatusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value noteStatus READ noteStatus NOTIFY noteChanged)
    Q_PROPERTY(QString noteError READ noteError NOTIFY noteChanged)
    Q_PROPERTY(bool hasNote READ hasNote NOTIFY noteChanged)
    Q_PROPERTY(QString noteTitle READ noteTitle NOTIFY noteChanged)
    Q_PROPERTY(QString noteContent READ noteContent NOTIFY noteChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)

public:
    static constexpr int kPageSize = 1000;

    explicit RecoveryNotesCubit(std::shared_ptr<RecoveryNotesRepository> repository);
    ~RecoveryNotesCubit() override;

    // The current page; nothing while a page loads or after the last one.
    QCoro::Task<void> getRecoveryNotes() { return m_feed.load(); }
    // Empties the list and starts again from page 1 (no state is emitted). A page still on
    // its way belongs to the old list and is dropped.
    void resetPagination() { m_feed.clear(); }
    QCoro::Task<void> getSingleNote(SingleNoteArgs args);
    // Loads the shown note again, when there is one.
    QCoro::Task<void> refreshSingleNote();
    // Deletes the shown note; on success every listed note with its id goes.
    QCoro::Task<void> deleteNote();

    // For the views.
    Q_INVOKABLE void loadNotes();
    // The list page is shown: the list starts from page 1, also when an earlier page left
    // this instance open.
    Q_INVOKABLE void openList();
    // A tap on a listed note: its single page.
    Q_INVOKABLE void openNote(int index);
    // The single page was opened with this id.
    Q_INVOKABLE void loadSingleNote(const QVariant &id);

    int page() const { return m_feed.page(); }
    bool isEnd() const { return m_feed.isEnd(); }
    const QList<RecoveryNoteModel> &notes() const { return m_model->items(); }
    PagedListModelBase *notesList() const { return m_model; }
    int count() const { return m_model->rowCount(); }
    LoadStatus listStatus() const { return m_model->status(); }
    QString listError() const { return m_model->errorMessage(); }
    LoadStatus noteStatus() const { return m_noteStatus; }
    QString noteError() const { return m_noteError; }
    const std::optional<RecoveryNoteModel> &shownNote() const { return m_note; }
    bool hasNote() const { return m_note.has_value(); }
    QString noteTitle() const { return m_note ? m_note->title.value_or(QString()) : QString(); }
    QString noteContent() const { return m_note ? m_note->content.value_or(QString()) : QString(); }
    bool deleting() const { return m_deleting; }

signals:
    void countChanged();
    void listStatusChanged();
    void noteChanged();
    void deletingChanged();

private:
    QCoro::Task<FetchedPage<RecoveryNoteModel>> fetchNotes(int page);
    FetchedPage<RecoveryNoteModel> listFailed(const QString &message);
    void noteFailed(const QString &message);

    std::shared_ptr<RecoveryNotesRepository> m_repository;
    RecoveryNotesListModel *m_model;
    PagedFeed<RecoveryNoteModel> m_feed;
    std::optional<RecoveryNoteModel> m_note;
    quint64 m_noteGeneration = 0;
    LoadStatus m_noteStatus = LoadStatus::Idle;
    QString m_noteError;
    bool m_deleting = false;
};

} // namespace tamsel
