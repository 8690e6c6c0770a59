#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class SingleTribeCubit;

// The room page's lifetime. It follows the application's state: a real suspension closes
// the room's connection and a return reloads the room (on the desktop a window that loses
// the focus is not suspended and stays connected). When the page goes it closes the room
// and resets it in the registry, so the next visit gets a fresh one.
class SingleTribePageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/tribe_chat/presentation/single_tribe_cubit.h")
    Q_PROPERTY(tamsel::SingleTribeCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit SingleTribePageState(QObject *parent = nullptr);
    ~SingleTribePageState() override;

    SingleTribeCubit *cubit() const { return held<SingleTribeCubit>(); }
    void setCubit(SingleTribeCubit *cubit);
    // How the page forgets the registry's shared holder as it goes (the module hands it over).
    void setHolderRelease(std::function<void(SingleTribeCubit *)> release) { m_releaseHolder = std::move(release); }

    // What the application's state means for the room (public for the tests).
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void cubitChanged();

private:
    // Toasts of the room's one-off outcomes: removal from the tribe, a failed send, pins.
    void onState(const QString &) override;
    void onDispose() override;

    std::function<void(SingleTribeCubit *)> m_releaseHolder;
    bool m_suspended = false;
};

} // namespace tamsel
