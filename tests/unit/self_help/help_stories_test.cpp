// The help flow: the timed stories, the breathing circle and the random task.
#include "core/di/injection.h"
#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "core/utilities/app_session.h"
#include "features/help_stories/domain/help_content.h"
#include "features/help_stories/presentation/help_stories_cubit.h"
#include "features/help_stories/presentation/help_stories_page_state.h"
#include "features/help_stories/presentation/help_task_box.h"
#include "support/state_recorder.h"

#include <QFile>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace tamsel;
using namespace tamsel::test;

namespace {

// Gives each test a fresh container, an English session and its own cubit. Most tests drive the
// cubit by calling tick() themselves, so 30 seconds of story take no real time; the tests about
// timers shorten the intervals instead.
class HelpStoriesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        configureDependencies(PlatformEnvironment::Test);
        // The session is shared by the whole process, so a language set by an earlier test must be
        // wiped here.
        session() = AppSession{};
        session().appLanguage = QStringLiteral("en");
        cubit = std::make_shared<HelpStoriesCubit>();
    }
    // One test closes the cubit itself, so a second close() has to be harmless.
    void TearDown() override { cubit->close(); }

    // The event loop does not run between these calls, so a timer of the cubit cannot slip in
    // extra ticks.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            cubit->tick();
    }

    std::shared_ptr<HelpStoriesCubit> cubit;
};

// Regression: adding 0.1 / 30 three hundred times stays just below 1.0, so a story counted
// in fractions ended one tick late. Whole ticks end a 30-second story on tick 300 and a
// 15-second one on tick 150.
TEST_F(HelpStoriesTest, AThirtySecondStoryEndsOnTickThreeHundredNotLater)
{
    cubit->start();
    // Attached after start(), so the list begins with the first tick.
    StateRecorder states(*cubit);
    ticks(299);
    EXPECT_EQ(cubit->currentIndex(), 0);
    EXPECT_LT(cubit->progress(), 1.0);
    EXPECT_DOUBLE_EQ(cubit->progress(), 299.0 / 300.0);
    cubit->tick();
    EXPECT_EQ(cubit->currentIndex(), 1) << "the quote story follows at once";
    EXPECT_DOUBLE_EQ(cubit->progress(), 0.0);
    EXPECT_TRUE(cubit->isRunning());
    // The first 299 ticks fill indexes 0 to 298 with one progress state each. From index 298 on
    // that leaves the state of tick 299, then the two of tick 300: the change of story and the new
    // story's progress.
    EXPECT_EQ(states.names.mid(298), (QStringList{"StoryProgressState", "NextStoryState", "StoryProgressState"}));

    ticks(149);
    EXPECT_EQ(cubit->currentIndex(), 1);
    EXPECT_FALSE(cubit->isIn<help_stories::StartTaskState>());
    cubit->tick();
    EXPECT_EQ(states.names.count("StartTaskState"), 1);
    // One progress state per tick, the ticks that end a story included: 300 for the first story
    // and 150 for the second.
    EXPECT_EQ(states.names.count("StoryProgressState"), 450);
    EXPECT_FALSE(cubit->isRunning());
}

// Regression: a tap that ended the last story left its timer running, and every later tick
// asked for the task page again.
TEST_F(HelpStoriesTest, TheLastStoryStopsItsTimerBeforeTheTaskPage)
{
    cubit->setTickInterval(2);
    cubit->start();
    cubit->nextStory();
    ASSERT_TRUE(cubit->isRunning());
    StateRecorder states(*cubit);
    cubit->tapAt(300, 360);
    EXPECT_FALSE(cubit->isRunning());
    // Long enough for a timer still running at interval 2 to tick several times, and each such
    // tick would show up in the recorded states.
    QTest::qWait(30);
    EXPECT_EQ(states.names, QStringList{"StartTaskState"});
    cubit->tapAt(300, 360);
    cubit->tapAt(10, 360);
    EXPECT_EQ(states.names, QStringList{"StartTaskState"}) << "the flow is over";
}

TEST_F(HelpStoriesTest, WithoutATouchTheStoriesRunToTheTask)
{
    cubit->setTickInterval(1);
    // Attached before start(), unlike in the test above, yet the count is again 450, so start()
    // itself adds no progress state.
    StateRecorder states(*cubit);
    cubit->start();
    QTRY_VERIFY_WITH_TIMEOUT(states.names.contains("StartTaskState"), 10000);
    EXPECT_EQ(states.names.count("NextStoryState"), 1);
    EXPECT_EQ(states.names.count("StoryProgressState"), 450);
    EXPECT_EQ(cubit->bars(), (QVariantList{1.0, 1.0}));
}

// Taps and long presses, from each story.
TEST_F(HelpStoriesTest, TapsAndLongPresses)
{
    enum Action { TapLeft, TapRight, LongPressStart, LongPressEnd };
    const struct {
        const char *name;
        // The story the case begins on: 0 is the breathing story, 1 the quote.
        int from;
        QList<Action> actions;
        int index;
        bool running;
        QStringList states;
    } cases[] = {
        {"left on the first story closes", 0, {TapLeft}, 0, false, {"CloseStories"}},
        {"a second left tap does not close twice", 0, {TapLeft, TapLeft}, 0, false, {"CloseStories"}},
        {"right on the first story goes on", 0, {TapRight}, 1, true, {"NextStoryState"}},
        {"left on the quote goes back", 1, {TapLeft}, 0, true, {"PreviousStoryState"}},
        {"right on the quote opens the task", 1, {TapRight}, 1, false, {"StartTaskState"}},
        {"a long press pauses", 0, {LongPressStart, LongPressEnd}, 0, false, {}},
        {"a tap after a long press starts the next story", 0, {LongPressStart, LongPressEnd, TapRight}, 1, true,
         {"NextStoryState"}},
        {"a tap after a long press restarts the previous story", 1, {LongPressStart, TapLeft}, 0, true,
         {"PreviousStoryState"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own cubit, because one whose flow has closed or reached the task
        // ignores further taps.
        auto fresh = std::make_shared<HelpStoriesCubit>();
        fresh->start();
        if (c.from == 1)
            fresh->nextStory();
        // Moves 40 ticks into the story, so that a restart (0 ticks) can be told from a pause
        // (still 40).
        for (int i = 0; i < 40; ++i)
            fresh->tick();
        StateRecorder states(*fresh);
        for (Action a : c.actions) {
            switch (a) {
            // The screen is 360 wide and its middle is 180: 179 is still the left side, while 180
            // itself already counts as right.
            case TapLeft: fresh->tapAt(179, 360); break;
            case TapRight: fresh->tapAt(180, 360); break;
            case LongPressStart: fresh->longPressStarted(); break;
            case LongPressEnd: fresh->longPressEnded(); break;
            }
        }
        EXPECT_EQ(fresh->currentIndex(), c.index);
        EXPECT_EQ(fresh->isRunning(), c.running);
        EXPECT_EQ(states.names, c.states);
        if (c.running) {
            // Holds also for the cases that were paused first: the tap starts the other story from
            // 0 and does not carry the 40 ticks over.
            EXPECT_EQ(fresh->ticks(), 0) << "a story (re)starts from its beginning";
        } else if (c.states.isEmpty()) {
            EXPECT_EQ(fresh->ticks(), 40) << "a paused story keeps its place";
        }
        fresh->close();
    }
}

TEST_F(HelpStoriesTest, ProgressBarsShowEarlierFullAndLaterEmpty)
{
    cubit->start();
    ticks(150);
    // 150 of the first story's 300 ticks are 0.5.
    EXPECT_EQ(cubit->bars(), (QVariantList{0.5, 0.0}));
    cubit->nextStory();
    ticks(30);
    // The second story has 150 ticks, so 30 of them are 0.2. The first bar is full although that
    // story was left halfway.
    EXPECT_EQ(cubit->bars(), (QVariantList{1.0, 0.2}));
}

// The word changes only when the circle is at its largest (exhale) or its smallest (inhale).
TEST_F(HelpStoriesTest, TheBreathingWordChangesOnlyAtTheCirclesExtremes)
{
    cubit->setBreathPhaseDuration(40);
    EXPECT_EQ(cubit->breathingText(), "Inhale");
    QList<QPair<bool, qreal>> changes;
    QStringList words;
    QObject::connect(cubit.get(), &HelpStoriesCubit::breathingChanged, [&] {
        // The flag and the circle's value are taken together at the moment of the change. True
        // belongs to "Exhale" and must come at 1.0, false to "Inhale" at 0.0.
        changes.append({cubit->isBreathing(), cubit->breathValue()});
        words.append(cubit->breathingText());
    });
    QList<qreal> diameters;
    QObject::connect(cubit.get(), &HelpStoriesCubit::breathValueChanged, [&] { diameters.append(cubit->circleDiameter()); });
    StateRecorder states(*cubit);
    cubit->start();
    QTRY_VERIFY_WITH_TIMEOUT(changes.size() >= 3, 5000);
    EXPECT_EQ(changes[0], (QPair<bool, qreal>{true, 1.0}));
    EXPECT_EQ(changes[1], (QPair<bool, qreal>{false, 0.0}));
    EXPECT_EQ(changes[2], (QPair<bool, qreal>{true, 1.0}));
    // At least three, not exactly: the circle may pass another extreme before the polling wait
    // above notices the third.
    EXPECT_GE(states.names.count("ChangeBreathingState"), 3);
    EXPECT_GE(diameters.size(), 3) << "the circle moves between the extremes";
    for (qreal d : diameters) {
        EXPECT_GE(d, HelpStoriesCubit::kCircleMin);
        EXPECT_LE(d, HelpStoriesCubit::kCircleMax);
    }
    // Read at each change: the circle keeps moving while the test polls.
    EXPECT_EQ(words.mid(0, 3), (QStringList{"Exhale", "Inhale", "Exhale"}));
    cubit->close();
    const int seen = int(changes.size());
    // Longer than two phases of 40, so a circle that was still moving would have reached an
    // extreme and added a change.
    QTest::qWait(100);
    EXPECT_EQ(changes.size(), seen) << "closing the page stops the circle";
}

TEST_F(HelpStoriesTest, TheQuoteStoryShowsOneQuoteOfTheList)
{
    const QStringList quotes = help_content::quotes();
    ASSERT_EQ(quotes.size(), 20);
    EXPECT_EQ(quotes.first(), "Remember: Lust is not your enemy, but addiction is your real opponent. Resist!");
    cubit->start();
    cubit->nextStory();
    const QString shown = cubit->quote();
    EXPECT_TRUE(quotes.contains(shown));
    // The quote story lasts 150 ticks, so after 100 it is still the one being shown.
    ticks(100);
    EXPECT_EQ(cubit->quote(), shown) << "fixed while the story shows";
    // quotes() reads the language at each call, so the switch takes effect at once. SetUp puts
    // English back for the next test.
    session().appLanguage = QStringLiteral("ar");
    EXPECT_EQ(help_content::quotes().last(), "لن تُختبر دائمًا بهذه الحدة، لكنها مرحلة وستعبر، فاصبر لها تُفتح لك السكينة.");
}

TEST_F(HelpStoriesTest, ThePageMovesToTheTaskOrCloses)
{
    // This is the application's own router, not one made for the test, so the test brings it to
    // "/" first and leaves it there at the end.
    GoRouter *router = GoRouterConfig::router();
    router->go(QStringLiteral("/"));
    router->push(QStringLiteral("/stories"));
    auto holder = std::dynamic_pointer_cast<HelpStoriesCubit>(router->top()->holderPtr(QStringLiteral("helpStoriesCubit")));
    ASSERT_TRUE(holder);
    HelpStoriesPageState page;
    // The page state moves the router when the cubit reports the end, so it must be bound before
    // the stories run out.
    page.setCubit(holder.get());
    holder->start();
    holder->nextStory();
    // The first call went on to the quote; this one leaves the last story, and "/help-task"
    // replaces "/stories" in the stack.
    holder->nextStory();
    EXPECT_EQ(router->currentPath(), "/help-task");
    EXPECT_EQ(router->depth(), 2) << "the task page takes the stories' place";

    router->push(QStringLiteral("/stories"));
    auto second = std::dynamic_pointer_cast<HelpStoriesCubit>(router->top()->holderPtr(QStringLiteral("helpStoriesCubit")));
    ASSERT_TRUE(second);
    // The first holder is still held here, so different addresses do mean two different cubits.
    EXPECT_NE(second.get(), holder.get()) << "a fresh holder for every visit";
    EXPECT_EQ(second->currentIndex(), 0);
    HelpStoriesPageState secondPage;
    secondPage.setCubit(second.get());
    // Going back from the first story closes the flow: "/stories" is popped and the task page
    // below shows again.
    second->previousStory();
    EXPECT_EQ(router->currentPath(), "/help-task");
    router->go(QStringLiteral("/"));
}

TEST(HelpTaskTest, TheFixedTaskListInBothLanguages)
{
    session().appLanguage = QStringLiteral("en");
    const QList<HelpTaskModel> english = help_content::tasks();
    ASSERT_EQ(english.size(), 26);
    EXPECT_EQ(english[0], (HelpTaskModel{"Do a plank exercise for 30 seconds", "assets/help_images/plank.png"}));
    EXPECT_EQ(english[15].text, "Say the alphabet backwards from (Y) to (A).");
    EXPECT_EQ(english[25], (HelpTaskModel{"Prepare a cup of mint tea", "assets/help_images/tea_cup.png"}));
    EXPECT_EQ(english[10].image, english[13].image) << "tasks 11 and 14 share their picture";
    QSet<QString> images;
    for (const HelpTaskModel &t : english)
        images.insert(t.image);
    // 26 tasks with one shared picture leave 25 different ones.
    EXPECT_EQ(images.size(), 25);
    // QFile reaches compiled-in resources through ":/", while the box below hands the same files
    // to QML as "qrc:/".
    for (const QString &image : images)
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/") + image)) << image.toStdString();

    session().appLanguage = QStringLiteral("ar");
    const QList<HelpTaskModel> arabic = help_content::tasks();
    EXPECT_EQ(arabic[1].text, "خذ ١٠ أنفاس عميقة الآن: ٤ ثوانٍ للداخل، ٨ ثوانٍ للزفير");
    EXPECT_EQ(arabic[21].text, "امشِ حول المنزل أو اصعد السلالم عدة مرات,") << "as written, comma included";
    // Only the texts are translated: both lists must keep the same order, so that a task has the
    // same picture in either language.
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(arabic[i].image, english[i].image);
    // These tests have no fixture to reset the session, so the language is put back by hand.
    session().appLanguage = QStringLiteral("en");
}

TEST(HelpTaskTest, TheBoxDrawsOneTaskAndKeepsIt)
{
    session().appLanguage = QStringLiteral("en");
    QSet<QString> drawn;
    // If all 26 tasks are equally likely, the chance of missing a given one in 3000 draws is
    // (25/26)^3000, roughly 1 in 10^51, so the test does not fail by bad luck.
    for (int i = 0; i < 3000; ++i)
        drawn.insert(help_content::randomTask().text);
    EXPECT_EQ(drawn.size(), 26) << "every task can be drawn";

    HelpTaskBox box;
    QSignalSpy opened(&box, &HelpTaskBox::openedChanged);
    EXPECT_FALSE(box.isOpened());
    EXPECT_TRUE(box.taskText().isEmpty());
    box.open();
    ASSERT_TRUE(box.isOpened());
    const QString text = box.taskText();
    EXPECT_TRUE(drawn.contains(text));
    EXPECT_TRUE(box.taskImage().startsWith("qrc:/assets/help_images/"));
    // Opening again must neither draw another task nor signal a change, hence the single signal
    // counted below.
    box.open();
    EXPECT_EQ(box.taskText(), text) << "the task stays for the life of the page";
    EXPECT_EQ(opened.count(), 1);
}

} // namespace
