/*
 * Keeps the reaction emoji as code points and looks them up by id or by text. On first use
 * buildTable turns kRows into one shared list, and both lookups take their results from it. byId
 * computes the position from the id, so the rows must stay in id order, without gaps, and as many
 * as kCount. byEmoji goes through a hash from text to position, which is built from the same list
 * on its own first use. Neither cache changes once it is built.
 */
#include "shared/tribe_chat/custom_emojis.h"

#include <QHash>

#include <initializer_list>

namespace tamsel {

namespace {

// An initializer_list only refers to its numbers and does not own them. The braces in kRows keep
// those arrays alive as long as kRows itself; a Row made inside a function and returned would
// point at numbers that are gone.
struct Row {
    int id;
    std::initializer_list<char32_t> codePoints;
};

// Code points written out so that every variation selector (U+FE0F) and joiner (U+200D)
// is visible; the flags are regional-indicator pairs by country code.
const Row kRows[] = {
    {1, {0x1F923}},
    {2, {0x1F60A}},
    {3, {0x1F60D}},
    {4, {0x1F970}},
    {5, {0x1F618}},
    {6, {0x1F609}},
    {7, {0x1F601}},
    {8, {0x1F973}},
    {9, {0x1F914}},
    {10, {0x1F60C}},
    {11, {0x1F644}},
    {12, {0x1F629}},
    {13, {0x1F62D}},
    {14, {0x1F621}},
    {15, {0x1F608}},
    {16, {0x1F480}},
    {17, {0x1F47D}},
    {18, {0x1F60E}},
    {19, {0x1F92F}},
    {20, {0x1F634}},
    {21, {0x1F62E}},
    {22, {0x1F624}},
    {23, {0x1F62C}},
    {24, {0x1F607}},
    {25, {0x1F929}},
    {26, {0x1F97A}},
    {27, {0x1F642}},
    {28, {0x1F643}},
    {29, {0x1F44D}},
    {30, {0x1F64F}},
    {31, {0x1F44B}},
    {32, {0x1F44C}},
    {33, {0x270C, 0xFE0F}},
    {34, {0x1F91E}},
    {35, {0x1F4AA}},
    {36, {0x1F64C}},
    {37, {0x1F44F}},
    {38, {0x1F590, 0xFE0F}},
    {39, {0x1F602}},
    {40, {0x2764, 0xFE0F}},
    {41, {0x2665, 0xFE0F}},
    {42, {0x1F495}},
    {43, {0x1F496}},
    {44, {0x1F493}},
    {45, {0x1F494}},
    {46, {0x1F498}},
    {47, {0x2763, 0xFE0F}},
    {48, {0x1F49E}},
    {49, {0x1F49D}},
    {50, {0x1F9E1}},
    {51, {0x1F49B}},
    {52, {0x1F49A}},
    {53, {0x1F499}},
    {54, {0x1F49C}},
    {55, {0x1F5A4}},
    {56, {0x1F90D}},
    {57, {0x1F90E}},
    {58, {0x2764, 0xFE0F, 0x200D, 0x1F525}},
    {59, {0x2764, 0xFE0F, 0x200D, 0x1FA79}},
    {60, {0x1F331}},
    {61, {0x1F338}},
    {62, {0x1F334}},
    {63, {0x1F30D}},
    {64, {0x1F436}},
    {65, {0x1F431}},
    {66, {0x1F42D}},
    {67, {0x1F43C}},
    {68, {0x1F981}},
    {69, {0x1F648}},
    {70, {0x1F649}},
    {71, {0x1F64A}},
    {72, {0x1F41D}},
    {73, {0x1F41E}},
    {74, {0x1F98B}},
    {75, {0x1F41F}},
    {76, {0x1F42C}},
    {77, {0x1F419}},
    {78, {0x1F995}},
    {79, {0x1F996}},
    {80, {0x1F984}},
    {81, {0x1F993}},
    {82, {0x1F992}},
    {83, {0x1F418}},
    {84, {0x1F413}},
    {85, {0x1F412}},
    {86, {0x1F354}},
    {87, {0x1F355}},
    {88, {0x1F35F}},
    {89, {0x1F32E}},
    {90, {0x1F363}},
    {91, {0x1F370}},
    {92, {0x1F382}},
    {93, {0x2615}},
    {94, {0x1F964}},
    {95, {0x1F34E}},
    {96, {0x1F353}},
    {97, {0x1F347}},
    {98, {0x1F349}},
    {99, {0x1F34C}},
    {100, {0x1F950}},
    {101, {0x1F366}},
    {102, {0x1F369}},
    {103, {0x1F36B}},
    {104, {0x1F37A}},
    {105, {0x1F942}},
    {106, {0x2728}},
    {107, {0x1F389}},
    {108, {0x1F4AF}},
    {109, {0x1F525}},
    {110, {0x2705}},
    {111, {0x2B50}},
    {112, {0x1F3B6}},
    {113, {0x1F4F1}},
    {114, {0x1F4DA}},
    {115, {0x23F0}},
    {116, {0x1F381}},
    {117, {0x1F4A1}},
    {118, {0x1F4B0}},
    {119, {0x1F4BB}},
    {120, {0x1F4C8}},
    {121, {0x1F4CA}},
    {122, {0x1F3A4}},
    {123, {0x1F3AC}},
    {124, {0x1F511}},
    {125, {0x1F50B}},
    {126, {0x2699, 0xFE0F}},
    {127, {0x1F517}},
    {128, {0x1F512}},
    {129, {0x1F5D1, 0xFE0F}},
    {130, {0x1F527}},
    {131, {0x1F6E0, 0xFE0F}},
    {132, {0x1F528}},
    {133, {0x1F1E9, 0x1F1FF}},
    {134, {0x1F1E6, 0x1F1F7}},
    {135, {0x1F1E6, 0x1F1FA}},
    {136, {0x1F1E7, 0x1F1ED}},
    {137, {0x1F1E7, 0x1F1F7}},
    {138, {0x1F1E8, 0x1F1E6}},
    {139, {0x1F1E8, 0x1F1F3}},
    {140, {0x1F1F0, 0x1F1F2}},
    {141, {0x1F1E9, 0x1F1EF}},
    {142, {0x1F1EA, 0x1F1EC}},
    {143, {0x1F1EB, 0x1F1F7}},
    {144, {0x1F1E9, 0x1F1EA}},
    {145, {0x1F1EE, 0x1F1F3}},
    {146, {0x1F1EE, 0x1F1F6}},
    {147, {0x1F1EE, 0x1F1F9}},
    {148, {0x1F1EF, 0x1F1F4}},
    {149, {0x1F1EF, 0x1F1F5}},
    {150, {0x1F1F0, 0x1F1FC}},
    {151, {0x1F1F1, 0x1F1E7}},
    {152, {0x1F1F1, 0x1F1FE}},
    {153, {0x1F1F2, 0x1F1F7}},
    {154, {0x1F1F2, 0x1F1FD}},
    {155, {0x1F1F2, 0x1F1E6}},
    {156, {0x1F1F4, 0x1F1F2}},
    {157, {0x1F1F5, 0x1F1F8}},
    {158, {0x1F1F6, 0x1F1E6}},
    {159, {0x1F1F7, 0x1F1FA}},
    {160, {0x1F1F8, 0x1F1E6}},
    {161, {0x1F1F8, 0x1F1F4}},
    {162, {0x1F1FF, 0x1F1E6}},
    {163, {0x1F1F0, 0x1F1F7}},
    {164, {0x1F1EA, 0x1F1F8}},
    {165, {0x1F1F8, 0x1F1E9}},
    {166, {0x1F1F8, 0x1F1FE}},
    {167, {0x1F1F9, 0x1F1F3}},
    {168, {0x1F1E6, 0x1F1EA}},
    {169, {0x1F1EC, 0x1F1E7}},
    {170, {0x1F1FA, 0x1F1F8}},
    {171, {0x1F1FE, 0x1F1EA}},
};

// The list takes over the order of kRows unchanged, and byId depends on that order.
QList<EmojiModel> buildTable()
{
    QList<EmojiModel> list;
    list.reserve(CustomEmojis::kCount);
    for (const Row &row : kRows) {
        QString text;
        // A code point above U+FFFF becomes two UTF-16 units, so the text can be longer than the
        // row: row 58 has four code points but gives 1 + 1 + 1 + 2 = 5 units.
        for (const char32_t cp : row.codePoints)
            text += QString::fromUcs4(&cp, 1);
        list.append({text, row.id});
    }
    return list;
}

} // namespace

const QList<EmojiModel> &CustomEmojis::emojisList()
{
    // Built by the first caller; later calls get the same list, so the reference stays good until
    // the program shuts down.
    static const QList<EmojiModel> list = buildTable();
    return list;
}

std::optional<EmojiModel> CustomEmojis::byId(int id)
{
    // Ids start at 1, so 0 and 172 both end here; without this check at() would be asked for a
    // position outside the list.
    if (id < 1 || id > kCount)
        return std::nullopt;
    // Position is id minus one: id 58 reads index 57, which holds row 58. A row inserted in the
    // middle or left out would shift the ids after it.
    return emojisList().at(id - 1);
}

// The comparison is unit by unit, with no normalising. U+2764 alone finds nothing, because row 40
// also carries U+FE0F.
std::optional<EmojiModel> CustomEmojis::byEmoji(const QString &emoji)
{
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        const QList<EmojiModel> &list = emojisList();
        // insert replaces an earlier value, hence the walk from the end: with one text at
        // positions 9 and 3, 9 goes in first and 3 then overwrites it.
        for (qsizetype i = list.size() - 1; i >= 0; --i)
            h.insert(list.at(i).emoji, int(i)); // the first entry of a text wins
        return h;
    }();
    // The hash holds positions, and 0 is a real one (the first row), so a miss has to be told by
    // the iterator and not by a default value of 0.
    const auto it = index.constFind(emoji);
    if (it == index.constEnd())
        return std::nullopt;
    return emojisList().at(*it);
}

} // namespace tamsel
