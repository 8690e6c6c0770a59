#pragma once

#include "core/bloc/cubit.h"
#include "features/journey/data/models/journey_day_page_model.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace journey {
TAMSEL_SIMPLE_STATE(JourneyInitial)
TAMSEL_SIMPLE_STATE(ChangePage)
} // namespace journey

// One journey day: its five reading pages (what happens in recovery today, the gains, the
// obstacles, a question and its answer, the advice) and the page shown.
class JourneyCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Handed to the page by its route")
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY dayChanged)
    // "Day 12" / "يوم 12"
    Q_PROPERTY(QString heading READ heading NOTIFY dayChanged)
    // One entry per page kind: title, color, firstTint, secondTint, icon and the day's text.
    Q_PROPERTY(QVariantList pages READ pagesForView NOTIFY pagesChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pageIndexChanged)
    // The background gradient of the page shown: from its first tint to its strong colour.
    Q_PROPERTY(QColor gradientStart READ gradientStart NOTIFY pageIndexChanged)
    Q_PROPERTY(QColor gradientEnd READ gradientEnd NOTIFY pageIndexChanged)

public:
    explicit JourneyCubit(QObject *parent = nullptr);

    static constexpr int pageKinds = 5;

    // The five page kinds, titled in the current language.
    static QList<JourneyDayPageModel> getPages();

    int dayIndex() const { return m_dayIndex; }
    // Clamped to 0-89.
    void setDayIndex(int index);
    QString heading() const;
    const QList<JourneyDayPageModel> &pageModels() const { return m_pages; }
    QVariantList pagesForView() const;
    // The day's text of a page kind; empty when the texts lack it.
    QString text(int kind) const;
    int pageIndex() const { return m_pageIndex; }
    QColor gradientStart() const;
    QColor gradientEnd() const;

    // Fills the five page models in the session's language.
    Q_INVOKABLE void initPages();
    // Remembers the page shown (clamped to 0-4) and emits ChangePage.
    Q_INVOKABLE void changePage(int index);

signals:
    void dayChanged();
    void pagesChanged();
    void pageIndexChanged();

private:
    QMap<int, QStringList> m_texts;
    QList<JourneyDayPageModel> m_pages;
    int m_dayIndex = 0;
    int m_pageIndex = 0;
    QString m_headingFormat; // "Day %1" in the language of the last initPages()
};

} // namespace tamsel
