#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class GoRouter;
class NetworkInfo;
class RecoveryNotesCubit;

// What the single note page does: "Edit" and "Delete" first make sure the device is online
// (offline they show why and open nothing); a finished deletion closes the page with the
// server's message, a refused one shows it.
class SingleRecoveryNotePageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/recovery_notes/presentation/recovery_notes_cubit.h")
    Q_PROPERTY(tamsel::RecoveryNotesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit SingleRecoveryNotePageState(QObject *parent = nullptr);
    ~SingleRecoveryNotePageState() override;

    RecoveryNotesCubit *cubit() const { return held<RecoveryNotesCubit>(); }
    void setCubit(RecoveryNotesCubit *cubit);

    // Opens the form with the shown note, when online.
    Q_INVOKABLE void edit();
    // Asks for the delete confirmation (deleteRequested), when online.
    Q_INVOKABLE void askDelete();
    // The confirmation's "Confirm".
    Q_INVOKABLE void confirmDelete();

    // Tests: another router or connectivity check.
    void setRouter(GoRouter *router) { m_router = router; }
    void setNetworkInfo(std::shared_ptr<NetworkInfo> info) { m_networkInfo = std::move(info); }

signals:
    void cubitChanged();
    void deleteRequested();

private:
    void onState(const QString &name) override;
    GoRouter *router() const;
    QCoro::Task<void> whenOnline(QString refusal, void (SingleRecoveryNotePageState::*action)());
    void openEditor();
    void requestDelete();

    GoRouter *m_router = nullptr;
    std::shared_ptr<NetworkInfo> m_networkInfo;
};

} // namespace tamsel
