#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace tamsel {

// One emoji a member can react with; `emoji` is exactly the text the server stores as the
// reaction's name (variation selectors and joiners included).
struct EmojiModel {
    QString emoji;
    int id = 0;
    bool operator==(const EmojiModel &) const = default;
};

// The fixed table of the 171 reaction emoji, ids 1 to 171 in order.
class CustomEmojis {
public:
    static constexpr int kCount = 171;

    static const QList<EmojiModel> &emojisList();
    // The entry with this id, or nothing.
    static std::optional<EmojiModel> byId(int id);
    // The first entry whose text is exactly `emoji`, or nothing.
    static std::optional<EmojiModel> byEmoji(const QString &emoji);
};

} // namespace tamsel
