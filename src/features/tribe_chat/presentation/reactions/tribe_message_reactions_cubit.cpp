/*
 * Backs the sheet showing who reacted to one message. open() picks the message and changeTab() the
 * tab; the lists are worked out from the store at each read, so no copy of the reactions can go
 * stale here. Store callbacks and resets of the room's list both lead to reread(), which corrects
 * the tab before reactionsChanged has the view read again.
 */
#include "features/tribe_chat/presentation/reactions/tribe_message_reactions_cubit.h"

#include "core/theme/app_fonts.h"
#include "core/utilities/web_address.h"
#include "features/tribe_chat/domain/reaction_rules.h"
#include "features/tribe_chat/presentation/room/single_tribe_cubit.h"

#include <QUrl>

namespace tamsel {

using namespace tribe_chat;

TribeMessageReactionsCubit::TribeMessageReactionsCubit(std::shared_ptr<SingleTribeCubit> room)
    : Cubit(std::make_shared<TribeMessageReactionsInitial>()),
      m_room(std::move(room)),
      m_store(m_room ? m_room->room()->messages().store() : nullptr)
{
    // A reaction update writes the message in the store; a history load lists the room again
    // (the message may have gone).
    if (m_store) {
        // The store is given a plain pointer to this object, so the destructor has to take it
        // back; the shared m_store keeps the store alive until then.
        m_store->addListener(this);
        connect(m_room->room()->messagesList(), &QAbstractItemModel::modelReset, this, &TribeMessageReactionsCubit::reread);
    }
}

TribeMessageReactionsCubit::~TribeMessageReactionsCubit()
{
    if (m_store)
        m_store->removeListener(this);
}

void TribeMessageReactionsCubit::storedItemChanged(const QString &messageId)
{
    if (messageId == m_messageId)
        reread();
}

void TribeMessageReactionsCubit::storedItemRemoved(const QString &messageId)
{
    storedItemChanged(messageId);
}

QList<TribeMessageReactionModel> TribeMessageReactionsCubit::reactions() const
{
    const TribeMessageModel *message = m_store && !m_messageId.isEmpty() ? m_store->find(m_messageId) : nullptr;
    return message ? message->convertedReactions : QList<TribeMessageReactionModel>{};
}

void TribeMessageReactionsCubit::open(const QString &messageId)
{
    m_messageId = messageId;
    m_tab = 0;
    emit reactionsChanged();
}

void TribeMessageReactionsCubit::changeTab(int index)
{
    // Tab 0 is "All", so an index equal to the count is valid: with 3 reactions, 0 to 3 pass and 4
    // is refused.
    if (index < 0 || index > reactions().size() || index == m_tab)
        return;
    m_tab = index;
    emitNew<ChangeReactionsTab>();
    emit reactionsChanged();
}

void TribeMessageReactionsCubit::reread()
{
    if (isClosed() || m_messageId.isEmpty())
        return;
    // With tab 3 of 3 selected, losing one reaction leaves 2, and 3 > 2 goes back to tab 0.
    if (m_tab > reactions().size())
        m_tab = 0;
    emit reactionsChanged();
}

QStringList TribeMessageReactionsCubit::tabs() const
{
    QStringList titles{tr("All")};
    for (const QString &title : reaction_rules::tabTitles(reactions()))
        titles << drawnText(title);
    return titles;
}

QVariantList TribeMessageReactionsCubit::reactionGroups() const
{
    QVariantList out;
    QVariantList users;
    QString emoji;
    // Closes the group gathered so far. The empty check keeps the first row's groupStart from
    // adding a group without users.
    const auto flush = [&] {
        if (!users.isEmpty())
            out.append(QVariantMap{{QStringLiteral("emoji"), emoji}, {QStringLiteral("users"), users}});
        users.clear();
    };
    for (const reaction_rules::SheetRow &row : reaction_rules::sheetRows(reactions(), m_tab)) {
        if (row.groupStart)
            flush();
        // Set after the flush, which reads emoji by reference: any earlier, the previous group
        // would get the new row's emoji.
        emoji = drawnText(row.emoji);
        // Only a web address is fetched as a picture.
        const QUrl picture(row.pictureUrl.trimmed());
        users.append(QVariantMap{{QStringLiteral("userId"), row.userId},
                                 {QStringLiteral("firstName"), row.firstName},
                                 {QStringLiteral("pictureUrl"), isWebAddress(picture) ? picture.toString() : QString()},
                                 {QStringLiteral("emoji"), emoji}});
    }
    // No groupStart follows the last group, so it is closed here.
    flush();
    return out;
}

} // namespace tamsel
