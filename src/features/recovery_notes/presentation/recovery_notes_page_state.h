#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class RecoveryNotesCubit;

// The diary list page's lifetime: when the page goes away it closes the shared holder and
// resets it in the registry (unless a page still on the stack holds it), so the next visit
// starts from page 1 with an empty list.
class RecoveryNotesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/recovery_notes/presentation/recovery_notes_cubit.h")
    Q_PROPERTY(tamsel::RecoveryNotesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit RecoveryNotesPageState(QObject *parent = nullptr);
    ~RecoveryNotesPageState() override;

    RecoveryNotesCubit *cubit() const { return held<RecoveryNotesCubit>(); }
    void setCubit(RecoveryNotesCubit *cubit);
    // How the page ends the shared holder (the module hands it over).
    void setHolderRelease(std::function<void(RecoveryNotesCubit *)> release) { m_releaseHolder = std::move(release); }

signals:
    void cubitChanged();

private:
    void onState(const QString &) override {}
    void onDispose() override;

    std::function<void(RecoveryNotesCubit *)> m_releaseHolder;
};

} // namespace tamsel
