#pragma once

#include "shared/tribe_chat/tribe_message_model.h"

#include <QList>
#include <QString>

namespace tamsel::reaction_rules {

// What a reaction gesture asks of the server. The server answers every change with the
// message's new reaction list (`reaction_updated`); nothing changes here before that.
struct Change {
    enum class Kind { None, Add, Remove };
    Kind kind = Kind::None;
    QString emoji;
    bool operator==(const Change &) const = default;
};

// An emoji picked from the table (1 to 171): the user's own reaction picked again is taken
// back, any other is added (the server keeps one reaction per member). An id outside the
// table asks nothing.
Change pickEmoji(const TribeMessageModel &message, const QString &currentUserId, int emojiId);

// A tap on a reaction chip under a message: the user's own reaction is taken back, another
// member's emoji is added as the user's.
Change tapChip(const TribeMessageModel &message, const QString &currentUserId, const QString &emoji);

// The table's id of the user's reaction on a message, 0 when there is none or it is not one of
// the table's emoji (the picker then highlights nothing).
int selectedEmojiId(const TribeMessageModel &message, const QString &currentUserId);

// The reactions sheet: tab 0 lists every reaction, tab n (from 1) only the n-th.
// Titles of tabs 1 to n: the emoji, two spaces and the count.
QStringList tabTitles(const QList<TribeMessageReactionModel> &reactions);

// One member in the sheet, with the emoji they chose; `groupStart` marks the first member of
// a reaction (the sheet draws a separator above every group but the first).
struct SheetRow {
    QString userId;
    QString firstName;
    QString pictureUrl;
    QString emoji;
    bool groupStart = false;
    bool operator==(const SheetRow &) const = default;
};
// The members a tab lists; a tab past the last reaction lists nothing.
QList<SheetRow> sheetRows(const QList<TribeMessageReactionModel> &reactions, int tab);

} // namespace tamsel::reaction_rules
