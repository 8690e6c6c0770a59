#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class UniversalChatCubit;

// The universal chat page's lifetime: a real suspension closes the connection and a return
// loads the room again; when the page goes it closes the holder and resets it in the
// registry, so every visit loads the whole history afresh. Failed sends and reports are
// shown as toasts.
class UniversalChatPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/tribe_chat/presentation/universal_chat_cubit.h")
    Q_PROPERTY(tamsel::UniversalChatCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit UniversalChatPageState(QObject *parent = nullptr);
    ~UniversalChatPageState() override;

    UniversalChatCubit *cubit() const { return held<UniversalChatCubit>(); }
    void setCubit(UniversalChatCubit *cubit);
    // How the page forgets the registry's shared holder as it goes (the module hands it over).
    void setHolderRelease(std::function<void(UniversalChatCubit *)> release) { m_releaseHolder = std::move(release); }

    // What the application's state means for the room (public for the tests).
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void cubitChanged();

private:
    void onState(const QString &) override;
    void onDispose() override;

    std::function<void(UniversalChatCubit *)> m_releaseHolder;
    bool m_suspended = false;
};

} // namespace tamsel
