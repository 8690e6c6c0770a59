/*
 * Turns two constant tables, one of achievements and one of counter shapes, into lists of models
 * for the interface. The rows hold English source texts and asset names; the list builders walk a
 * table from top to bottom, translate its texts at the time of the call and return the result by
 * value. Nothing is cached, so a list keeps the language, and for shapes the theme, it was built
 * with. A row's position is its level or shape number, so reordering rows changes what existing
 * numbers mean.
 */
#include "features/counter/domain/counter_catalog.h"

#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"

#include <QCoreApplication>

#include <algorithm>

namespace tamsel {

namespace {

// The English sources of the texts; the shown texts come from the catalogue.
struct AchievementRow {
    // Doubles as the lookup key for the translation: rewording it here loses the translated text
    // until the catalogue carries the new wording too.
    const char *title;
    const char *description;
    // Used as it stands, in every language. The number in the file name is not the level:
    // shield7.png stands at position 2.
    const char *image;
};

// Level order: the position is the level index.
const AchievementRow kAchievements[] = {
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Decision"), QT_TRANSLATE_NOOP("CounterCatalog", "You have acknowledged your addiction and taken the most important step in your life - the decision to recover. Congratulations!"), "assets/shields/shield0.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Hope"), QT_TRANSLATE_NOOP("CounterCatalog", "The sun of hope is shining in your life again with the first days of recovery. Stay strong and continue, better days are ahead."), "assets/shields/shield3.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Progress"), QT_TRANSLATE_NOOP("CounterCatalog", "You've successfully completed the first week. Thank God and reward yourself for this great victory."), "assets/shields/shield7.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Patience"), QT_TRANSLATE_NOOP("CounterCatalog", "Two weeks of victory and steadfastness despite the difficulty of withdrawal symptoms. Be patient and continue on your path; recovery is worth it."), "assets/shields/shield14.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Building"), QT_TRANSLATE_NOOP("CounterCatalog", "You deserve this special medal for building new healthy habits in your life. Keep fighting, the first month is near."), "assets/shields/shield21.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Bronze Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "This is your first cup in your journey. You've earned it after completing a month of recovery. Congratulations!"), "assets/shields/cup30.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Light"), QT_TRANSLATE_NOOP("CounterCatalog", "You are seeing the light again and seeing life in its colors after reaching fifty days. The silver cup awaits you soon, so seek help from God and don't give up!"), "assets/shields/shield50.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Silver Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "You've reached two months of recovery and deserve the silver cup. Thank God and continue the journey, and make sure your recovery is a real change and not just counting days!"), "assets/shields/cup60.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Good News"), QT_TRANSLATE_NOOP("CounterCatalog", "This is the most beautiful medal ever! The first ninety days are near, and the signs of victory are on the horizon. Light the fire of your war and continue to sweep addiction away."), "assets/shields/shield75.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Gold Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "These are the first ninety days of your life, and what a wonderful ninety days they are! A great achievement after many long days of pain, patience, falling, learning, and working... Congratulations on the golden cup."), "assets/shields/cup90.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Victory Shield"), QT_TRANSLATE_NOOP("CounterCatalog", "We congratulate you on reaching one hundred days of victories and earning your first shield, the 'Victory Shield'."), "assets/shields/shield100.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Medal of Wisdom"), QT_TRANSLATE_NOOP("CounterCatalog", "You deserve the Medal of Wisdom for what you've learned and achieved during five months of recovery. You are one of the few wise people in this era who refused to be enslaved by desires. Keep going!"), "assets/shields/shield150.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Crystal Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "Six months of recovery, hard work, and fighting addiction have improved all aspects of your life. Congratulations on the crystal cup!"), "assets/shields/cup180.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Shield of Steadfastness"), QT_TRANSLATE_NOOP("CounterCatalog", "Everyone bet that it was impossible, that it was an illusion, but you were sincere in your intention and took the necessary steps to reach two hundred days of steadfastness on the path to recovery! You deserve this shield."), "assets/shields/shield200.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Flame Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "We congratulate you on earning the Flame Cup. After reaching nine months of recovery, the light in your heart has increased, and you begin to see life from a new perspective."), "assets/shields/cup270.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Shield of Freedom"), QT_TRANSLATE_NOOP("CounterCatalog", "You deserve this special shield for reaching ten months without pornography. This period has given you freedom and enabled you to curb addiction! Keep progressing."), "assets/shields/shield300.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Diamond Cup"), QT_TRANSLATE_NOOP("CounterCatalog", "We congratulate you on earning the most precious cup, the 'Diamond Cup', as you have reached a full year of recovery and achieved the dream. May God keep you steadfast and increase you in His bounty."), "assets/shields/cup365.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Shield of Kings"), QT_TRANSLATE_NOOP("CounterCatalog", "You deserve the Shield of Kings for reaching four hundred days without addiction. You are now the king of your mind! Keep going."), "assets/shields/shield400.png"},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Shield of Legends"), QT_TRANSLATE_NOOP("CounterCatalog", "You deserve the Shield of Legends because you are one of the few heroes who continued the journey and reached this point. You are a legend, congratulations!"), "assets/shields/shield500.png"},
};

// The raw material of one CounterModel. A new shape needs a row at the end, so that the numbers
// already stored keep their meaning, and three pictures: a preview, a dark one and a light one.
struct ShapeRow {
    const char *title;
    // Base of the picture file names. It does not follow the title: "Mind Shape" uses organ, while
    // mind belongs to "Thinker Shape".
    const char *stem;
    // One byte each for red, green and blue, from high to low: 0x1BC5CF is red 27, green 197 and
    // blue 207.
    unsigned rgb;
};

// Shape order: the position is the shape number kept in the session and the store.
const ShapeRow kShapes[] = {
    {QT_TRANSLATE_NOOP("CounterCatalog", "90 Shape"), "ninety", 0x1BC5CF},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Thinker Shape"), "mind", 0xE9A81B},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Mind Shape"), "organ", 0x8743A4},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Growth Shape"), "plant", 0x50CD89},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Rose Shape"), "rose", 0xE48EBB},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Cup Shape"), "cup", 0xEEE43C},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Battery Shape"), "battery", 0x4BD259},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Gift Shape"), "gift", 0x2C496F},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Clock Shape"), "clock", 0xD79A3F},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Fire Shape"), "fire", 0xD68C56},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Bulb Shape"), "bulb", 0xDB5C5C},
    {QT_TRANSLATE_NOOP("CounterCatalog", "Rocket Shape"), "rocket", 0x16B5BE},
};

// The arrays take their size from their rows, so a row added or dropped without its constant stops
// the build here. Only the number of rows is checked: two swapped rows still compile and would
// give both levels the wrong medal.
static_assert(std::size(kAchievements) == CounterCatalog::kLevelCount);
static_assert(std::size(kShapes) == CounterCatalog::kShapeCount);

// For strings that must stay the same in every language, such as asset paths and file stems; texts
// meant for the reader go through translated() instead.
QString text(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The context must match the one in the QT_TRANSLATE_NOOP marks above, because Qt looks a text up
// by context and source together. Where it finds no translation it returns the source, so the
// English text shows.
QString translated(const char *source)
{
    return QCoreApplication::translate("CounterCatalog", source);
}

} // namespace

// The texts are translated during the call, so after a change of language a list obtained earlier
// keeps its old texts until the caller asks for a new one.
QList<AchievementModel> getAchievements()
{
    QList<AchievementModel> list;
    list.reserve(CounterCatalog::kLevelCount);
    // Appending in table order is what makes the list index equal the level: "Bronze Cup" is the
    // sixth row and lands at index 5.
    for (const AchievementRow &row : kAchievements)
        list.append({translated(row.title), translated(row.description),
                     text(row.image)});
    return list;
}

// The theme affects the counter picture alone; title, color and preview are the same for both
// values of the flag.
QList<CounterModel> counters(bool dark)
{
    QList<CounterModel> list;
    list.reserve(CounterCatalog::kShapeCount);
    for (const ShapeRow &row : kShapes) {
        const QString stem = text(row.stem);
        // fromRgb ignores the alpha byte and yields an opaque color, so the table's values need no
        // alpha part. For the first row with dark set, the paths become assets/images/ninety.png
        // and assets/counter/ninety_dark.png.
        list.append({translated(row.title), QColor::fromRgb(row.rgb),
                     QStringLiteral("assets/images/%1.png").arg(stem),
                     QStringLiteral("assets/counter/%1_%2.png").arg(stem, dark ? QStringLiteral("dark") : QStringLiteral("light"))});
    }
    return list;
}

// Reads the session's theme once, at the call; the returned list does not follow a later switch.
QList<CounterModel> counters()
{
    return counters(session().isDarkMode);
}

} // namespace tamsel
