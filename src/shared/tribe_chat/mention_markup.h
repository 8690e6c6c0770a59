#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tamsel::mention {

// A mention inside a message's text: "#*" first name "!!@" user name "*#". The composer
// writes it when a member is picked from the list and adds one space after it.

// The markup of one member. Markup characters inside the names ("#*", "*#", "!!@") are left
// out, so a name can never end the markup early or smuggle a second one in; a member without
// a user name gives "null" there, as the server expects.
QString markup(const QString &firstName, const std::optional<QString> &userName);

// One match of the markup in a text: [start, end) in UTF-16 units.
struct Range {
    int start = 0;
    int end = 0;
    QString firstName;
    QString userName;
    bool operator==(const Range &) const = default;
};

// Every match, in order (non-greedy: "#*a*# #*b*#" is two matches).
QList<Range> find(const QString &text);

// What the field shows for a text holding markup: each match becomes "@" and the first name,
// padded with zero-width spaces (or cut) to the match's own length, so that positions in the
// shown text are positions in the stored text. A direction control in the name shows as a
// zero-width space: it would turn the draft after the mention.
QString displayText(const QString &text);

// A piece of a message as the bubble shows it: plain text, or a mention of a member that
// the room knows (its first name and user name). A mention, known or not, shows "@" and its
// first name isolated (member_text::isolated): the name is another member's text, and no
// direction control in it reaches the message after it.
struct Run {
    QString text;      // shown as is (plain text, never markup)
    bool isMention = false;
    QString userName;  // of a mention
    QString firstName; // of a mention
    bool operator==(const Run &) const = default;
};

// Splits a message into runs. A match is a mention only when `isMember(userName,
// firstName)` confirms that this user name belongs to a member of the room with this first
// name; anything else (markup typed by hand, a member whose name is written otherwise in the
// member list, someone who left) shows "@" and its first name as plain text, never the markup.
using MemberCheck = std::function<bool(const QString &userName, const QString &firstName)>;
QList<Run> runs(const QString &text, const MemberCheck &isMember);

// A message's text as plain text, every mention shown as its run shows it, and the message's
// own direction controls closed at its end (member_text::balanced): a reply preview, the
// pinned bar, what a screen reader reads.
QString shownText(const QString &text);

// A message's text as styled text for a view: every character of the text escaped, line
// breaks as breaks, each mention "@" and the first name in bold as a link "member:<user
// name>:<first name>" (both percent-encoded, so nothing of a name ends the tag), the message
// read in the direction of its own first strong character. Nothing of the text is read as
// markup.
QString styledText(const QString &text);

// A styled text (styledText) as a view lays it out, its mentions in `colour`. A text with a
// mention is rich text whose links take the mention's look (the colour, not underlined, the
// weight of 600): styled text underlines every link and knows no weight of 600. Cut to one
// line it stays styled text, which alone cuts and elides, and each mention is drawn in the
// colour in bold without being a link. A text without a mention is the styled text as it is.
struct ViewText {
    QString text;
    bool rich = false;
    bool operator==(const ViewText &) const = default;
};
ViewText viewText(const QString &styled, bool oneLine, const QString &colour);

// The editing rules of the message field, which keep a mention whole.
struct EditValue {
    QString text;
    int selectionBase = 0;
    int selectionExtent = 0;
    bool operator==(const EditValue &) const = default;
};

// The value to store when the field changes from `before` to `after`: a deletion that
// touches a mention removes the touched mentions whole (and only them), with the caret at
// the first removed start; a caret inside a mention moves to its end.
EditValue applyEdit(const EditValue &before, const EditValue &after);

// The selection rule alone: a selection end strictly inside a mention moves to its end.
EditValue keepCaretOutside(const EditValue &value);

} // namespace tamsel::mention
