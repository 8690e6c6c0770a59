#pragma once

#include "core/bloc/cubit.h"

#include <QDate>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class JourneyRepo;
class SharedPrefHelper;

namespace journey {
TAMSEL_SIMPLE_STATE(JourneyMapInitial)

struct CalculateOpenedDays final : BlocState {
    TAMSEL_STATE_NAME(CalculateOpenedDays)
    explicit CalculateOpenedDays(int days) : openedDays(days) {}
    int openedDays;
    QVariantMap data() const override { return {{QStringLiteral("openedDays"), openedDays}}; }
};
} // namespace journey

// The journey map: how many days are open since the journey's start date. The start date
// lives in the preferences; the first opening without one makes "now" the start, stores it
// and reports it once to the back end.
class JourneyMapCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    // False until the opened days are known: the page shows its loader.
    Q_PROPERTY(bool ready READ ready NOTIFY openedDaysChanged)
    Q_PROPERTY(int openedDays READ openedDays NOTIFY openedDaysChanged)
    Q_PROPERTY(int totalLevels READ totalLevels CONSTANT)

public:
    JourneyMapCubit(std::shared_ptr<JourneyRepo> repo, std::shared_ptr<SharedPrefHelper> prefs, QObject *parent = nullptr);

    bool ready() const { return m_openedDays >= 0; }
    // -1 until calculated.
    int openedDays() const { return m_openedDays; }
    int totalLevels() const;

    // The calendar date the journey started on (see JourneyCalendar::startDateOf). Without
    // a readable stored date, today becomes the start: it is reported in the background
    // (the answer is ignored) and stored.
    QDate getJourneyStartDate();
    // Reports the start to POST /journey-start, without waiting; failures are not repeated.
    void syncJourneyStartDate(const QString &date);

    Q_INVOKABLE void calculateOpenedDays();
    Q_INVOKABLE bool isDayOpen(int index) const;

signals:
    void openedDaysChanged();

private:
    std::shared_ptr<JourneyRepo> m_repo;
    std::shared_ptr<SharedPrefHelper> m_prefs;
    int m_openedDays = -1;
};

} // namespace tamsel
