#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"
#include "features/tribe_chat/presentation/room/chat_room_holder.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

// A chat room page's lifetime (the tribe room's, the universal chat's). It follows the
// application's state: when it goes inactive or is suspended the room's connection closes, and
// a return to the front reloads the room (on the desktop the application is inactive while no
// window of it has the focus). When the page goes it closes its holder and resets it in the registry, so the
// next visit loads the whole history afresh; a page of the same holder still on the stack
// (the same room opened again above) keeps it open. The room's one-off outcomes are toasts.
class ChatRoomPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(tamsel::ChatRoomHolder *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit ChatRoomPageState(QObject *parent = nullptr);
    ~ChatRoomPageState() override;

    ChatRoomHolder *cubit() const { return held<ChatRoomHolder>(); }
    void setCubit(ChatRoomHolder *cubit);
    // How the page forgets the registry's shared holder as it goes (the module hands it over).
    void setHolderRelease(std::function<void(ChatRoomHolder *)> release) { m_releaseHolder = std::move(release); }

    // What the application's state means for the room (public for the tests).
    void applicationStateChanged(Qt::ApplicationState state);

signals:
    void cubitChanged();

private:
    // Toasts of the room's one-off outcomes: removal from the tribe, a muted user, a failed
    // send, pins, join answers, reports.
    void onState(const QString &) override;
    void onDispose() override;

    std::function<void(ChatRoomHolder *)> m_releaseHolder;
    bool m_suspended = false;
};

} // namespace tamsel
