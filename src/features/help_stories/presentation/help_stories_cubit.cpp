/*
 * Runs the timed stories: a repeating timer counts ticks for the current story and moves on when
 * its time is up, while a separate animation drives the breathing circle. start() begins the
 * timer, and the breathing if the current story needs it. Taps lead to previousStory() or
 * nextStory(), which stop the timer, switch through showStory() and start it again. Passing the
 * last story sets m_finished, after which ticks and moves do nothing.
 */
#include "features/help_stories/presentation/help_stories_cubit.h"

#include "features/help_stories/domain/help_content.h"

namespace tamsel {

using namespace help_stories;

HelpStoriesCubit::HelpStoriesCubit()
    : Cubit(std::make_shared<const BattleStoriesInitial>())
{
    m_timer.setInterval(kTickMs);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &HelpStoriesCubit::tick);

    m_breath.setStartValue(0.0);
    m_breath.setEndValue(1.0);
    m_breath.setDuration(kBreathPhaseMs);
    connect(&m_breath, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_breathValue = value.toReal();
        emit breathValueChanged();
    });
    connect(&m_breath, &QAbstractAnimation::finished, this, &HelpStoriesCubit::onBreathPhaseDone);
}

HelpStoriesCubit::~HelpStoriesCubit() = default;

void HelpStoriesCubit::start()
{
    startTimer();
    if (isBreathingStory())
        startBreathing();
}

void HelpStoriesCubit::startTimer()
{
    if (isClosed() || m_finished)
        return;
    // Starting is not resuming: the count returns to 0, so a story paused halfway runs its full
    // time again.
    m_ticks = 0;
    emit progressChanged();
    m_timer.start();
    emit runningChanged();
}

void HelpStoriesCubit::pauseTimer()
{
    m_timer.stop();
    emit runningChanged();
}

void HelpStoriesCubit::tick()
{
    if (m_finished)
        return;
    ++m_ticks;
    emit progressChanged();
    if (m_ticks >= storyTicks()) {
        pauseTimer();
        nextStory();
    }
    emitNew<StoryProgressState>();
}

void HelpStoriesCubit::nextStory()
{
    if (m_finished)
        return;
    if (m_currentIndex < storyCount() - 1) {
        pauseTimer();
        showStory(m_currentIndex + 1);
        emitNew<NextStoryState>();
        startTimer();
        return;
    }
    // The last story is over: its timer stops so that it cannot ask for the task page again.
    pauseTimer();
    m_finished = true;
    emitNew<StartTaskState>();
}

void HelpStoriesCubit::previousStory()
{
    if (m_finished)
        return;
    if (m_currentIndex > 0) {
        pauseTimer();
        showStory(m_currentIndex - 1);
        emitNew<PreviousStoryState>();
        startTimer();
        return;
    }
    pauseTimer();
    // Going back from the first story asks to close once; further taps while CloseStories is still
    // the current state do not repeat it.
    if (!isIn<CloseStories>())
        emitNew<CloseStories>();
}

void HelpStoriesCubit::showStory(int index)
{
    // Index and count change before the signals below, because progress() and bars() read both.
    m_currentIndex = index;
    m_ticks = 0;
    if (isBreathingStory()) {
        startBreathing();
    } else {
        m_breath.stop();
        // A fresh quote each time the quote story is shown.
        m_quote = help_content::randomQuote();
    }
    emit storyChanged();
    emit progressChanged();
}

void HelpStoriesCubit::changeBreathingState(bool breathing)
{
    if (m_breathing != breathing) {
        m_breathing = breathing;
        emit breathingChanged();
    }
    emitNew<ChangeBreathingState>();
}

void HelpStoriesCubit::startBreathing()
{
    // The circle starts small: breathing in.
    m_breath.stop();
    m_breath.setDirection(QAbstractAnimation::Forward);
    if (m_breathing)
        changeBreathingState(false);
    m_breathValue = 0;
    emit breathValueChanged();
    if (!isClosed())
        m_breath.start();
}

void HelpStoriesCubit::onBreathPhaseDone()
{
    if (isClosed())
        return;
    // After the circle has grown from 0 to 1, the text becomes Exhale and the direction turns
    // back; once it has shrunk to 0, the text becomes Inhale and it grows again.
    const bool grew = m_breath.direction() == QAbstractAnimation::Forward;
    changeBreathingState(grew);
    m_breath.setDirection(grew ? QAbstractAnimation::Backward : QAbstractAnimation::Forward);
    m_breath.start();
}

void HelpStoriesCubit::tapAt(qreal x, qreal width)
{
    // With a width of 400, x = 199 goes back and x = 200 goes on.
    if (x < width / 2)
        previousStory();
    else
        nextStory();
}

void HelpStoriesCubit::close()
{
    // Timer and animation stop first, so that neither reports to a closed cubit.
    m_timer.stop();
    m_breath.stop();
    Cubit::close();
}

void HelpStoriesCubit::setTickInterval(int ms)
{
    m_timer.setInterval(ms);
}

void HelpStoriesCubit::setBreathPhaseDuration(int ms)
{
    m_breath.setDuration(ms);
}

int HelpStoriesCubit::storyTicks() const
{
    // Counts in kTickMs, not in the interval given to setTickInterval(): a shorter interval keeps
    // the number of ticks and makes the story end sooner.
    return kStorySeconds.at(std::size_t(m_currentIndex)) * 1000 / kTickMs;
}

double HelpStoriesCubit::progress() const
{
    return std::min(1.0, double(m_ticks) / double(storyTicks()));
}

QVariantList HelpStoriesCubit::bars() const
{
    QVariantList list;
    // Halfway through the second story the list starts with 1.0 and 0.5, and the stories still to
    // come stand at 0.0.
    for (int i = 0; i < storyCount(); ++i)
        list.append(i < m_currentIndex ? 1.0 : i == m_currentIndex ? progress() : 0.0);
    return list;
}

QString HelpStoriesCubit::breathingText() const
{
    return m_breathing ? tr("Exhale") : tr("Inhale");
}

} // namespace tamsel
