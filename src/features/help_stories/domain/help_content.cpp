/*
 * Holds the fixed tasks and quotes as tables of English literals and turns them into display texts
 * on request. tasks() and quotes() walk their table in order and look up each literal under the
 * HelpContent context; randomTask() and randomQuote() build the whole list that way and pick one
 * index. Nothing is cached, so a text follows the translators installed at the time of the call.
 * HelpStoriesCubit draws a quote from here when it moves to a story other than a breathing one.
 */
#include "features/help_stories/domain/help_content.h"

#include <QCoreApplication>

#include <QRandomGenerator>

namespace tamsel::help_content {

namespace {

// The English source of each text; the shown text comes from the catalogue.
struct TaskText {
    // Both the lookup key and the fallback: translate() returns this English text when the
    // catalogue has no entry for it, so rewording a task here loses its existing translations
    // until the catalogue is updated.
    const char *text;
    // An asset path that is copied as it is, not translated. It is read as Latin-1, so it must
    // stay within that character set.
    const char *image;
};

// QT_TRANSLATE_NOOP marks a literal for the translation tools and leaves it unchanged, so the
// table holds plain pointers and needs no translator when it is set up. The context in the macro
// must match the one tasks() passes to translate(), or the lookup misses. Text and picture are
// paired by row, and a picture may serve more than one row: comment.png goes with both the 5-word
// and the 7-word sentence. The functions below take the count from the table, so a new row joins
// the random draw by itself.
const TaskText kTasks[] = {
    {QT_TRANSLATE_NOOP("HelpContent", "Do a plank exercise for 30 seconds"),
     "assets/help_images/plank.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Take 10 deep breaths now: 4 seconds in, 8 seconds out"),
     "assets/help_images/breathing.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Set a timer for 5 minutes and focus only on your breathing until it rings"),
     "assets/help_images/stopwatch.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Spend 30 minutes organizing your closet"),
     "assets/help_images/closet.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Get a glass of water and drink it slowly, focusing on each sip"),
     "assets/help_images/drink_water.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Count down from 100 by 7 now (100, 93, 86...)"),
     "assets/help_images/countdown.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Go for a 15-minute run in a nearby park"),
     "assets/help_images/training.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Look out the window and focus on the natural elements you can see"),
     "assets/help_images/windows.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Hold an ice cube in your hand until it melts (or use something cold)"),
     "assets/help_images/ice_cube.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Describe your external appearance now as if you were describing a stranger you see for the first time"),
     "assets/help_images/man.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Make a 5-word sentence where each word starts with the same letter"),
     "assets/help_images/comment.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Imagine a perfect breakfast meal, and describe its ingredients in detail in your mind"),
     "assets/help_images/breakfast.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Choose a specific color, and count 10 things you see around you in that color"),
     "assets/help_images/colors.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Create a 7-word sentence, then rearrange the words in reverse order"),
     "assets/help_images/comment.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Remember 5 childhood friends and arrange their names alphabetically"),
     "assets/help_images/relationship.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Say the alphabet backwards from (Y) to (A)."),
     "assets/help_images/dhad.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Draw a map in your mind of a place you love or know well, and imagine it in detail"),
     "assets/help_images/map.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Mention 10 countries that start with a specific letter of your choice (e.g., the letter M)"),
     "assets/help_images/earth.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Count from 1 to 30 and skip every number divisible by 3"),
     "assets/help_images/counting.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Memorize a fake 10-digit phone number within a minute, then write it down from your memory"),
     "assets/help_images/phone_book.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Name 5 animals that live on land, 5 in the sea, and 5 that fly in the air"),
     "assets/help_images/wild_animals.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Walk around the house or climb the stairs several times"),
     "assets/help_images/walking_man.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Prepare a meal"),
     "assets/help_images/cooking.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Contact your best friend, talk to them about your day"),
     "assets/help_images/phone_call.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Participate with a family member in any home activity"),
     "assets/help_images/alphabets.png"},
    {QT_TRANSLATE_NOOP("HelpContent", "Prepare a cup of mint tea"),
     "assets/help_images/tea_cup.png"},
};

// Plain strings, as a quote has no picture. The context must again be the one that quotes() asks
// for. The row order sets the order of the returned list but has no effect on the odds of the
// random draw.
const char *const kQuotes[] = {
    QT_TRANSLATE_NOOP("HelpContent", "Remember: Lust is not your enemy, but addiction is your real opponent. Resist!"),
    QT_TRANSLATE_NOOP("HelpContent", "Don't give up! A moment of weakness doesn't mean you are weak, but that you are being tested. Endure!"),
    QT_TRANSLATE_NOOP("HelpContent", "Every small victory is a boost to your mind's strength against your desire. Don't underestimate it."),
    QT_TRANSLATE_NOOP("HelpContent", "Your desire is temporary, but your decision lasts. Choose what remains, not what fades away."),
    QT_TRANSLATE_NOOP("HelpContent", "The devil whispers: Your attempts will not benefit you, but the truth is that you are capable, and the proof is that you are resisting now!"),
    QT_TRANSLATE_NOOP("HelpContent", "Every time you face your desire, you become more able to deter it later. Build your fortress!"),
    QT_TRANSLATE_NOOP("HelpContent", "The attack of lust is frequent, but you are not alone. With every time you endure, you become more immune."),
    QT_TRANSLATE_NOOP("HelpContent", "Beware: Addictive desire is never satisfied. If you yield to it now, it will return stronger later."),
    QT_TRANSLATE_NOOP("HelpContent", "Is your desire strong? Get up and wash your face, change your place, and remind yourself of your goal."),
    QT_TRANSLATE_NOOP("HelpContent", "Don't delay implementation! Any good idea to resist lust, implement it immediately before it fades away."),
    QT_TRANSLATE_NOOP("HelpContent", "In a moment of weakness, don't think about comfort, think about tomorrow... about the strength you are building."),
    QT_TRANSLATE_NOOP("HelpContent", "Every moment of victory is a slap in the face of addiction. Make it a habit!"),
    QT_TRANSLATE_NOOP("HelpContent", "Be patient! The attack of lust does not last, it will not continue for more than ten to fifteen minutes, then it will subside."),
    QT_TRANSLATE_NOOP("HelpContent", "Don't rush the decision! What you feel now is temporary, don't let it govern your choices."),
    QT_TRANSLATE_NOOP("HelpContent", "With time, your lust will return to its natural state, and dealing with it will become much easier."),
    QT_TRANSLATE_NOOP("HelpContent", "Your desire now does not represent your reality, but it is a moment of pressure that will end if you remain steadfast."),
    QT_TRANSLATE_NOOP("HelpContent", "Your strength is not in the absence of lust, but in your ability to manage it wisely."),
    QT_TRANSLATE_NOOP("HelpContent", "Every time you are patient, you program your brain to calm down and break the connection between you and the habit."),
    QT_TRANSLATE_NOOP("HelpContent", "Whoever resisted many times, survived with stability. Continue, for you are on the path."),
    QT_TRANSLATE_NOOP("HelpContent", "You will not always be tested with this intensity, but it is a stage and it will pass, so be patient with it, tranquility will be opened for you."),
};

} // namespace

// Translates the rows anew on each call, so a list made before a language change keeps the old
// language and has to be asked for again.
QList<HelpTaskModel> tasks()
{
    QList<HelpTaskModel> list;
    for (const TaskText &t : kTasks)
        list.append(HelpTaskModel{QCoreApplication::translate("HelpContent", t.text), QString::fromLatin1(t.image)});
    return list;
}

// The list is a fresh copy that belongs to the caller, so reordering or trimming it leaves the
// table alone.
QStringList quotes()
{
    QStringList list;
    for (const char *q : kQuotes)
        list.append(QCoreApplication::translate("HelpContent", q));
    return list;
}

HelpTaskModel randomTask()
{
    const QList<HelpTaskModel> list = tasks();
    // bounded(n) gives a number from 0 up to but not including n: with 26 tasks the index runs
    // from 0 to 25 and fits at(). The table must keep at least one row, because an empty list has
    // no valid index. Draws are independent, so the same task can come up twice in a row, with a
    // chance of 1 in 26.
    return list.at(int(QRandomGenerator::global()->bounded(qsizetype(list.size()))));
}

QString randomQuote()
{
    const QStringList list = quotes();
    // With 20 quotes the index runs from 0 to 19. The previous quote is not remembered, so the
    // next draw can return the same text.
    return list.at(int(QRandomGenerator::global()->bounded(qsizetype(list.size()))));
}

} // namespace tamsel::help_content
