#pragma once

#include "core/bloc/cubit.h"

#include <QString>
#include <QTimer>
#include <QVariantAnimation>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <array>

namespace tamsel {

namespace help_stories {
TAMSEL_SIMPLE_STATE(BattleStoriesInitial)
TAMSEL_SIMPLE_STATE(StoryProgressState)
TAMSEL_SIMPLE_STATE(NextStoryState)
TAMSEL_SIMPLE_STATE(PreviousStoryState)
TAMSEL_SIMPLE_STATE(StartTaskState)
TAMSEL_SIMPLE_STATE(CloseStories)
TAMSEL_SIMPLE_STATE(ChangeBreathingState)
} // namespace help_stories

// The timed stories of the "Help!" button: a breathing exercise (30 s), then a motivational
// quote (15 s), with a progress bar each. A story's time is counted in whole ticks of
// 100 ms, so a 30-second story ends after exactly 300 ticks. After the last story the task
// page takes over (StartTaskState); going back from the first story closes the page
// (CloseStories).
//
// The breathing circle's phase is driven here as well: it grows for 5 s and shrinks for 5 s,
// endlessly, and the breathing flag (exhale) changes only when the circle reaches one of its
// two extremes.
class HelpStoriesCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the route")
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY storyChanged)
    Q_PROPERTY(int storyCount READ storyCount CONSTANT)
    Q_PROPERTY(bool breathingStory READ isBreathingStory NOTIFY storyChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // One fill per story: full for earlier stories, `progress` for the current one, empty after.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY progressChanged)
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool breathing READ isBreathing NOTIFY breathingChanged)
    Q_PROPERTY(QString breathingText READ breathingText NOTIFY breathingChanged)
    // The breathing circle's phase, 0 (smallest) to 1 (largest), and its diameter in design units.
    Q_PROPERTY(qreal breathValue READ breathValue NOTIFY breathValueChanged)
    Q_PROPERTY(qreal circleDiameter READ circleDiameter NOTIFY breathValueChanged)
    Q_PROPERTY(QString quote READ quote NOTIFY storyChanged)

public:
    static constexpr int kTickMs = 100;
    static constexpr std::array<int, 2> kStorySeconds{30, 15};
    static constexpr int kBreathPhaseMs = 5000;
    static constexpr qreal kCircleMin = 30;
    static constexpr qreal kCircleMax = 230;

    HelpStoriesCubit();
    ~HelpStoriesCubit() override;

    // The page is shown: the current story's timer and the breathing circle start.
    Q_INVOKABLE void start();
    // Restarts the current story's time from its beginning.
    void startTimer();
    Q_INVOKABLE void pauseTimer();
    Q_INVOKABLE void nextStory();
    Q_INVOKABLE void previousStory();
    void changeBreathingState(bool breathing);
    // A tap at `x` on a screen `width` wide: the left half goes back, the rest goes on.
    Q_INVOKABLE void tapAt(qreal x, qreal width);
    // The start and the end of a long press both pause the story until the next tap.
    Q_INVOKABLE void longPressStarted() { pauseTimer(); }
    Q_INVOKABLE void longPressEnded() { pauseTimer(); }
    void close() override;

    // One tick of the story timer (the timer calls it every 100 ms).
    void tick();
    // For tests: shorter ticks and breathing phases.
    void setTickInterval(int ms);
    void setBreathPhaseDuration(int ms);

    int currentIndex() const { return m_currentIndex; }
    int storyCount() const { return int(kStorySeconds.size()); }
    bool isBreathingStory() const { return m_currentIndex == 0; }
    int ticks() const { return m_ticks; }
    // The ticks the current story lasts.
    int storyTicks() const;
    double progress() const;
    QVariantList bars() const;
    bool isRunning() const { return m_timer.isActive(); }
    bool isBreathing() const { return m_breathing; }
    QString breathingText() const;
    qreal breathValue() const { return m_breathValue; }
    qreal circleDiameter() const { return kCircleMin + (kCircleMax - kCircleMin) * m_breathValue; }
    QString quote() const { return m_quote; }

signals:
    void storyChanged();
    void progressChanged();
    void runningChanged();
    void breathingChanged();
    void breathValueChanged();

private:
    void showStory(int index);
    void startBreathing();
    void onBreathPhaseDone();

    QTimer m_timer;
    QVariantAnimation m_breath;
    int m_currentIndex = 0;
    int m_ticks = 0;
    bool m_breathing = false;
    bool m_finished = false;
    qreal m_breathValue = 0;
    QString m_quote;
};

} // namespace tamsel
