#pragma once

#include <QSet>

#include "core/bloc/cubit.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class ChatRoom;
class TribeRoomGateway;
class HeldTribe;

namespace tribe_chat {
// An answer to a join request on its way, or its failure (the server's or the network's text).
#define TAMSEL_JOIN_ANSWER_STATES(Kind)                                                            \
    struct Kind##Loading final : ::tamsel::BlocState {                                             \
        TAMSEL_STATE_NAME(Kind##Loading)                                                           \
        explicit Kind##Loading(QString id) : requestId(std::move(id)) {}                           \
        QString requestId;                                                                         \
    };                                                                                             \
    TAMSEL_MESSAGE_STATE(Kind##Success)                                                            \
    struct Kind##Failure final : ::tamsel::BlocState {                                             \
        TAMSEL_STATE_NAME(Kind##Failure)                                                           \
        Kind##Failure(QString m, QString id) : message(std::move(m)), requestId(std::move(id)) {}  \
        QString message;                                                                           \
        QString requestId;                                                                         \
        QVariantMap data() const override { return {{QStringLiteral("message"), message}}; }       \
    };
TAMSEL_JOIN_ANSWER_STATES(AcceptJoinRequest)
TAMSEL_JOIN_ANSWER_STATES(RejectJoinRequest)
#undef TAMSEL_JOIN_ANSWER_STATES
} // namespace tribe_chat

// The room's answers to the join requests it lists (the request messages the leader sees):
// whether the user may answer (the leader, or a title with the right, read from the tribe's
// record that the room follows) and the answers on their way. A request stays in the list
// whatever the answer. Its outcomes are the room holder's events,
// which the room page tells the person.
class TribeJoinRequests : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the room")
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY roomChanged)

public:
    // `keep` is the room holder's begin() and `closed` whether it has closed (a late answer
    // then changes nothing); `report` hands an outcome to the holder as its event.
    TribeJoinRequests(std::shared_ptr<TribeRoomGateway> gateway, const ChatRoom &room, const HeldTribe &tribe,
                      std::function<Cubit::Operation()> keep, std::function<bool()> closed,
                      std::function<void(StatePtr)> report, QObject *parent = nullptr);

    QCoro::Task<void> accept(QString requestId);
    QCoro::Task<void> reject(QString requestId);
    Q_INVOKABLE void answer(const QString &requestId, bool accept);

    bool canAnswer() const;
    // Which answer to a request is on its way (0: none, 1: accepting, 2: rejecting): what the
    // request's row shows.
    int answeringOf(const QString &requestId) const
    {
        return m_accepting.contains(requestId) ? 1 : m_rejecting.contains(requestId) ? 2 : 0;
    }

signals:
    // The room's details or the user's rights changed (the room signals it).
    void roomChanged();
    void answersChanged();

private:
    // Whether an answer to `requestId` may start now.
    bool mayStart(const QString &requestId) const;
    QCoro::Task<void> settleAnswer(QString requestId, bool accept);

    std::shared_ptr<TribeRoomGateway> m_gateway;
    const ChatRoom &m_room;
    const HeldTribe &m_tribe;
    std::function<Cubit::Operation()> m_keep;
    std::function<bool()> m_closed;
    std::function<void(StatePtr)> m_report;
    QSet<QString> m_accepting;
    QSet<QString> m_rejecting;
};

} // namespace tamsel
