#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace tamsel::long_text {

// A member's text may be as long as its category allows, and some allow any length: a card
// shows its start, and a page lays it out a block at a time. Both cut between characters
// (never inside a surrogate pair or before a combining mark) and, where they can, at a space
// or a line break, which never falls inside a link, a hashtag or an e-mail address.

// The start of a text as a card shows it.
struct Preview {
    QString text;           // the whole text when it fits, else its start without trailing spaces
    bool truncated = false; // whether something other than spaces was left out
};

// A card's bound: at most this many characters (UTF-16 units) and lines.
inline constexpr qsizetype kPreviewChars = 280;
inline constexpr int kPreviewLines = 6;

// Reads at most `maxChars` (and a little more to see what follows) of `text`, whatever its length.
Preview preview(const QString &text, qsizetype maxChars = kPreviewChars, int maxLines = kPreviewLines);

// One block of a text: [start, start + length).
struct Block {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const Block &, const Block &) = default;
};

// A page's block: about this many characters.
inline constexpr qsizetype kBlockChars = 2000;

// The text in blocks of at most `blockChars` characters, each ending at the last line break
// that fits (the break itself belongs to neither block), else after the last space that
// fits in its second half, else at the last character boundary that fits. The blocks with
// the breaks between them make up the text again; an empty text has no block.
QList<Block> blocks(QStringView text, qsizetype blockChars = kBlockChars);

} // namespace tamsel::long_text
