#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class SingleTribeCubit;

// The room page's lifetime. It follows the application's state: a real suspension closes
// the room's connection and a return reloads the room (on the desktop a window that loses
// the focus is not suspended and stays connected). When the page goes it closes the room
// and resets it in the registry, so the next visit gets a fresh one.
class SingleTribePageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/tribe_chat/presentation/single_tribe_cubit.h")
    Q_PROPERTY(tamsel::SingleTribeCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit SingleTribePageState(QObject *parent = nullptr);
    ~SingleTribePageState() override;

    SingleTribeCubit *cubit() const { return held<SingleTribeCubit>(); }
    void setCubit(SingleTribeCubit *cubit);

    // What the application's state means for the room (public for the tests).
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void cubitChanged();

private:
    // Toasts of the room's one-off outcomes: removal from the tribe, a failed send, pins.
    void onState(const QString &) override;
    void onDispose() override;

    bool m_suspended = false;
};

} // namespace tamsel
