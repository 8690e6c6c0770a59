#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class AddRecoveryNoteCubit;
class GoRouter;
class RecoveryNotesCubit;

// What the note form does: a saved note reloads the shown note (when one was edited) and
// the list from page 1, shows the server's message and closes the form; a refusal shows
// its message. Leaving with text in a field asks first (leaveRequested).
class AddRecoveryNotePageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/recovery_notes/presentation/add_recovery_note_cubit.h")
    Q_MOC_INCLUDE("features/recovery_notes/presentation/recovery_notes_cubit.h")
    Q_PROPERTY(tamsel::AddRecoveryNoteCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)
    Q_PROPERTY(tamsel::RecoveryNotesCubit *notesCubit READ notesCubit WRITE setNotesCubit NOTIFY notesCubitChanged)

public:
    explicit AddRecoveryNotePageState(QObject *parent = nullptr);
    ~AddRecoveryNotePageState() override;

    AddRecoveryNoteCubit *cubit() const { return held<AddRecoveryNoteCubit>(); }
    void setCubit(AddRecoveryNoteCubit *cubit);
    RecoveryNotesCubit *notesCubit() const { return m_notesCubit; }
    void setNotesCubit(RecoveryNotesCubit *cubit);

    // The back button or the system back: closes at once when both fields are empty,
    // otherwise asks (leaveRequested).
    Q_INVOKABLE void back();
    // The answer of the unsaved-changes question.
    Q_INVOKABLE void leaveAnswered(bool leave);

    void setRouter(GoRouter *router) { m_router = router; }

signals:
    void cubitChanged();
    void notesCubitChanged();
    void leaveRequested();

private:
    void onState(const QString &name) override;
    GoRouter *router() const;

    QPointer<RecoveryNotesCubit> m_notesCubit;
    GoRouter *m_router = nullptr;
};

} // namespace tamsel
