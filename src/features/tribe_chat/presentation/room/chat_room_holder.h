#pragma once

#include "core/bloc/cubit.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace tribe_chat {
// A report reason was chosen in a room's report sheet (the tribe room's, the universal chat's).
TAMSEL_SIMPLE_STATE(SelectReportReason)
// A room's reply target was set or cleared (the tribe room's, the universal chat's).
TAMSEL_SIMPLE_STATE(SelectMessage)
} // namespace tribe_chat

// The holder of a chat room page (the tribe room, the universal chat) as the page's state
// follows it (ChatRoomPageState).
class ChatRoomHolder : public Cubit {
    Q_OBJECT
    QML_ANONYMOUS

public:
    using Cubit::Cubit;

    // The application went inactive or to the background / came back to the front: the
    // connection closes, and the room loads again on return.
    Q_INVOKABLE virtual void suspend() = 0;
    Q_INVOKABLE virtual void resume() = 0;
    // While its page is open, a tapped notification of a tribe message opens nothing over it.
    virtual bool showsTribes() const { return false; }
};

} // namespace tamsel
