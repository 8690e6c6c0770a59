#pragma once

#include "core/bloc/cubit.h"
#include "features/tribe_chat/domain/reaction_rules.h"
#include "shared/tribe_chat/chat_room_messages.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class SingleTribeCubit;

namespace tribe_chat {
TAMSEL_SIMPLE_STATE(TribeMessageReactionsInitial)
TAMSEL_SIMPLE_STATE(ChangeReactionsTab)
} // namespace tribe_chat

// The sheet that lists who reacted to a message with what: the tab "All" and one tab per
// reaction (its emoji and count). It reads the message from the room's store (whichever of the
// room's lists shows it) and follows its changes while it is open; a tab whose reaction went
// away falls back to "All".
class TribeMessageReactionsCubit : public Cubit, private TribeMessageStore::Listener {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // The tab titles, "All" first.
    Q_PROPERTY(QStringList tabs READ tabs NOTIFY reactionsChanged)
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY reactionsChanged)
    // The reactions the selected tab lists, each with the members who chose it:
    // [{emoji, users: [{userId, firstName, pictureUrl, emoji}]}].
    Q_PROPERTY(QVariantList reactionGroups READ reactionGroups NOTIFY reactionsChanged)
    // How many members the selected tab lists, all reactions together.
    Q_PROPERTY(int memberCount READ memberCount NOTIFY reactionsChanged)

public:
    explicit TribeMessageReactionsCubit(std::shared_ptr<SingleTribeCubit> room);
    ~TribeMessageReactionsCubit() override;

    // Shows a message of the room, on the tab "All".
    Q_INVOKABLE void open(const QString &messageId);
    Q_INVOKABLE void changeTab(int index);

    QStringList tabs() const;
    int selectedTab() const { return m_tab; }
    QVariantList reactionGroups() const;
    int memberCount() const { return int(reaction_rules::sheetRows(reactions(), m_tab).size()); }
    const QString &messageId() const { return m_messageId; }

signals:
    void reactionsChanged();

private:
    void storedItemChanged(const QString &messageId) override;
    void storedItemRemoved(const QString &messageId) override;
    void reread();
    QList<TribeMessageReactionModel> reactions() const;

    std::shared_ptr<SingleTribeCubit> m_room;
    std::shared_ptr<TribeMessageStore> m_store;
    QString m_messageId;
    int m_tab = 0;
};

} // namespace tamsel
