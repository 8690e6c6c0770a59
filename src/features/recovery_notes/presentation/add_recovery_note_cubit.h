#pragma once

#include "core/bloc/cubit.h"
#include "features/recovery_notes/data/models/recovery_note_model.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class RecoveryNotesRepository;

namespace recovery_notes {
TAMSEL_SIMPLE_STATE(AddRecoveryNoteInitial)
TAMSEL_SIMPLE_STATE(AddRecoveryNoteLoading)
TAMSEL_MESSAGE_STATE(AddRecoveryNoteSuccess)
TAMSEL_MESSAGE_STATE(AddRecoveryNoteError)
} // namespace recovery_notes

// The form of a new or an edited diary note: the two field texts, their "field required"
// errors, and the request that saves the note.
class AddRecoveryNoteCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(QString titleError READ titleError NOTIFY errorsChanged)
    Q_PROPERTY(QString contentError READ contentError NOTIFY errorsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY noteChanged)
    Q_PROPERTY(bool blank READ blank NOTIFY blankChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY sendingChanged)

public:
    explicit AddRecoveryNoteCubit(std::shared_ptr<RecoveryNotesRepository> repository);
    ~AddRecoveryNoteCubit() override;

    // The note to edit (none for a new one): its title and content fill the fields.
    void setRecoveryNote(const std::optional<RecoveryNoteModel> &note);
    const std::optional<RecoveryNoteModel> &recoveryNote() const { return m_note; }

    // POST /notes with the five keys of a new note.
    QCoro::Task<void> addNote();
    // POST /notes/<id> with the edited note's whole record.
    QCoro::Task<void> updateNote();

    // Sets the field errors; true when both fields have text.
    Q_INVOKABLE bool validate();
    // The send button: validates, then saves (an update when a note is being edited).
    Q_INVOKABLE void send();

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString content() const { return m_content; }
    void setContent(const QString &content);
    QString titleError() const { return m_titleError; }
    QString contentError() const { return m_contentError; }
    bool editing() const { return m_note.has_value(); }
    // Both fields empty: leaving the page needs no confirmation.
    bool blank() const { return m_title.isEmpty() && m_content.isEmpty(); }
    bool sending() const { return m_sending; }

signals:
    void titleChanged();
    void contentChanged();
    void errorsChanged();
    void noteChanged();
    void blankChanged();
    void sendingChanged();

private:
    QCoro::Task<void> save(std::optional<QString> id, QJsonObject body);

    std::shared_ptr<RecoveryNotesRepository> m_repository;
    std::optional<RecoveryNoteModel> m_note;
    QString m_title;
    QString m_content;
    QString m_titleError;
    QString m_contentError;
    bool m_sending = false;
};

} // namespace tamsel
