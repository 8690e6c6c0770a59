/*
 * Joins a fixed table of page titles, colours and icons with the texts of one day and hands the
 * result to QML as a list of maps. Two indexes drive it: the day picks an entry from each kind's
 * texts, the page picks the gradient. The page models exist only after initPages(); until then the
 * list is empty and both gradient colours are invalid. Both setters clamp before storing, so
 * neither index can be negative.
 */
#include "features/journey/presentation/journey_cubit.h"

#include "core/utilities/app_session.h"
#include "features/journey/data/app_pages_content.h"
#include "features/journey/domain/journey_calendar.h"

#include <QVariantMap>

#include <algorithm>

namespace tamsel {

using namespace journey;

namespace {

struct PageKind {
    const char *title; // English source, shown from the catalogue
    QRgb color;
    QRgb firstTint;
    QRgb secondTint;
    const char *icon;
};

// A row's position is its kind number, which also picks its texts in m_texts. Reordering the rows
// would put titles over another kind's texts.
constexpr PageKind kKinds[JourneyCubit::pageKinds] = {
    {QT_TRANSLATE_NOOP("tamsel::JourneyCubit", "Recovery under scrutiny"), 0xFFF28618, 0xFFFFE6CC, 0xFFFFF2E5, "info.svg"},
    {QT_TRANSLATE_NOOP("tamsel::JourneyCubit", "spoils of war"), 0xFF1BB53C, 0xFFCCFFD7, 0xFFE5FFEB, "spoils.svg"},
    {QT_TRANSLATE_NOOP("tamsel::JourneyCubit", "common obstacles"), 0xFFEF2125, 0xFFFFCCCD, 0xFFFFE5E6, "alert_triangle.svg"},
    {QT_TRANSLATE_NOOP("tamsel::JourneyCubit", "question and answer"), 0xFF9000F7, 0xFFEACCFF, 0xFFF4E5FF, "question.svg"},
    {QT_TRANSLATE_NOOP("tamsel::JourneyCubit", "today advice"), 0xFF008CF7, 0xFFCCE9FF, 0xFFE5F4FF, "lamp.svg"},
};

} // namespace

JourneyCubit::JourneyCubit(QObject *parent)
    : Cubit(std::make_shared<const JourneyInitial>(), parent)
    , m_texts(AppPagesContent::getAllJourneyPages())
    , m_headingFormat(tr("Day %1"))
{
}

QList<JourneyDayPageModel> JourneyCubit::getPages()
{
    QList<JourneyDayPageModel> pages;
    for (const PageKind &kind : kKinds) {
        pages << JourneyDayPageModel{tr(kind.title),
                                     QColor::fromRgba(kind.color), QColor::fromRgba(kind.firstTint),
                                     QColor::fromRgba(kind.secondTint),
                                     QStringLiteral("assets/icons/") + QString::fromLatin1(kind.icon)};
    }
    return pages;
}

void JourneyCubit::setDayIndex(int index)
{
    index = std::clamp(index, 0, JourneyCalendar::totalDays - 1);
    // The comparison follows the clamp, so asking for day 95 while at index 89 changes nothing and
    // emits nothing.
    if (index == m_dayIndex)
        return;
    m_dayIndex = index;
    emit dayChanged();
    // The page list carries the day's texts, so it changes along with the heading.
    emit pagesChanged();
}

QString JourneyCubit::heading() const
{
    return m_headingFormat.arg(m_dayIndex + 1);
}

QString JourneyCubit::text(int kind) const
{
    // An unknown kind yields an empty list here, so the one bounds check below covers both a
    // missing kind and a list too short for the day.
    const QStringList texts = m_texts.value(kind);
    return m_dayIndex < texts.size() ? texts.at(m_dayIndex) : QString();
}

QVariantList JourneyCubit::pagesForView() const
{
    QVariantList list;
    for (int kind = 0; kind < m_pages.size(); ++kind) {
        const JourneyDayPageModel &page = m_pages.at(kind);
        list << QVariantMap{{QStringLiteral("title"), page.title},
                            {QStringLiteral("color"), page.color},
                            {QStringLiteral("firstTint"), page.firstTint},
                            {QStringLiteral("secondTint"), page.secondTint},
                            {QStringLiteral("icon"), page.icon},
                            {QStringLiteral("text"), text(kind)}};
    }
    return list;
}

QColor JourneyCubit::gradientStart() const
{
    return m_pageIndex < m_pages.size() ? m_pages.at(m_pageIndex).firstTint : QColor();
}

QColor JourneyCubit::gradientEnd() const
{
    return m_pageIndex < m_pages.size() ? m_pages.at(m_pageIndex).color : QColor();
}

void JourneyCubit::initPages()
{
    // The format was translated at construction, so it is fetched again with the titles to keep
    // both in the same language.
    m_headingFormat = tr("Day %1");
    m_pages = getPages();
    emit dayChanged();
    emit pagesChanged();
    emit pageIndexChanged();
}

void JourneyCubit::changePage(int index)
{
    m_pageIndex = std::clamp(index, 0, pageKinds - 1);
    emit pageIndexChanged();
    // Unlike setDayIndex, this emits even when the page stays the same.
    emitNew<ChangePage>();
}

} // namespace tamsel
