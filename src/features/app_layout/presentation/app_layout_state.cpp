/*
 * Backs the main layout's view: it supplies the bottom-bar pages, triggers the loads when the
 * layout opens, turns back presses into a page switch or an exit, and ends the session's holders
 * at the end. Outside work goes through layoutHooks(), so the loads and the audio player are
 * reached without naming their classes. The view sets the properties first, then calls start()
 * and, after drawing, firstFrameDrawn(). Separate flags make start, first frame and close each
 * take effect once per object.
 */
#include "features/app_layout/presentation/app_layout_state.h"

#include "core/di/injection.h"
#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/memory_trim.h"
#include "features/app_layout/presentation/layout_cubit.h"
#include "features/app_layout/presentation/layout_hooks.h"

#include <QCoreApplication>
#include <QVariantMap>

namespace tamsel {

using namespace app_layout;

namespace {

struct PageInfo {
    const char *title; // English source, shown from the catalogue
    const char *icon;
    const char *view; // relative to the module; empty until the page's feature exists
};

// Home, Community, Challenges, Counter, More.
const PageInfo kPages[] = {
    {QT_TRANSLATE_NOOP("tamsel::AppLayoutState", "Home"), "qrc:/assets/icons/home.svg", "qrc:/qt/qml/Tamsel/features/home/presentation/home_page.qml"},
    {QT_TRANSLATE_NOOP("tamsel::AppLayoutState", "Community"), "qrc:/assets/icons/community_icon.svg", "qrc:/qt/qml/Tamsel/features/forum/presentation/forum_page.qml"},
    {QT_TRANSLATE_NOOP("tamsel::AppLayoutState", "Challenges"), "qrc:/assets/icons/challenges_nav_icon.svg",
     "qrc:/qt/qml/Tamsel/features/challenges/presentation/layout/challenges_layout.qml"},
    {QT_TRANSLATE_NOOP("tamsel::AppLayoutState", "Counter"), "qrc:/assets/icons/counter.svg", "qrc:/qt/qml/Tamsel/features/counter/presentation/counter_page.qml"},
    {QT_TRANSLATE_NOOP("tamsel::AppLayoutState", "More"), "qrc:/assets/icons/more_nav_icon.svg",
     "qrc:/qt/qml/Tamsel/features/more_features/presentation/more_features_page.qml"},
};

} // namespace

QString AppLayoutState::advertisementController()
{
    return QStringLiteral("qrc:/qt/qml/Tamsel/features/advertisements/presentation/layout_advertisement_controller.qml");
}

AppLayoutState::AppLayoutState(QObject *parent) : QObject(parent), m_exit([](int code) { QCoreApplication::exit(code); }) {}

// An object that was never started leaves the shared holders alone; after an explicit close() this
// second call does nothing.
AppLayoutState::~AppLayoutState()
{
    if (m_started)
        close();
}

QObject *AppLayoutState::layoutCubit() const
{
    return m_layoutCubit.data();
}

// An object of another type casts to null and so clears the holder, just as passing null does.
void AppLayoutState::setLayoutCubit(QObject *cubit)
{
    auto *typed = qobject_cast<LayoutCubit *>(cubit);
    if (typed == m_layoutCubit)
        return;
    // Without this, a replaced holder that is still alive would go on triggering pagesChanged().
    if (m_layoutCubit)
        disconnect(m_layoutCubit, nullptr, this, nullptr);
    m_layoutCubit = typed;
    // Titles follow the language.
    if (m_layoutCubit)
        connect(m_layoutCubit, &Cubit::stateChanged, this, [this] {
            if (m_layoutCubit->isIn<ChangeLanguage>())
                emit pagesChanged();
        });
    emit layoutCubitChanged();
}

void AppLayoutState::setIsJustSignedIn(bool value)
{
    if (m_isJustSignedIn == value)
        return;
    m_isJustSignedIn = value;
    emit isJustSignedInChanged();
}

// Built anew on each read, so tr() picks up the current language once pagesChanged() makes the
// view read again.
QVariantList AppLayoutState::pages() const
{
    QVariantList list;
    for (const PageInfo &p : kPages) {
        list << QVariantMap{
            {QStringLiteral("title"), tr(p.title)},
            {QStringLiteral("icon"), QString::fromLatin1(p.icon)},
            {QStringLiteral("color"), QStringLiteral("#1BC5CF")},
            {QStringLiteral("view"), QString::fromLatin1(p.view)},
        };
    }
    return list;
}

// Reads isJustSignedIn and the holder once; values set after this call reach neither the profile
// load nor the colour step.
void AppLayoutState::start()
{
    if (m_started)
        return;
    m_started = true;
    layoutHooks().loadProfile(m_isJustSignedIn);
    if (m_layoutCubit)
        m_layoutCubit->changePrimaryColor(session().appPrimaryColor);
    if (layoutHooks().loadPictures)
        layoutHooks().loadPictures();
}

void AppLayoutState::firstFrameDrawn()
{
    if (m_firstFrame)
        return;
    m_firstFrame = true;
    layoutHooks().firstFrameDrawn();
    // The start-up's bursts (answers read, pictures decoded, views compiled) are over by
    // then; what the allocator kept of them goes back to the system.
    releaseFreeMemoryLater(kReleaseMemoryDelayMs);
}

// The first press arms and goes to page 0. With that press at 0 ms, a second at 999 ms exits,
// while one at 1000 ms only disarms, and the press after that arms again. No timer disarms in
// between.
void AppLayoutState::backPressed()
{
    const QDateTime now = clockNow();
    if (!m_armed) {
        m_armed = true;
        m_lastPress = now;
        emit armedChanged();
        if (m_layoutCubit)
            m_layoutCubit->changeBottomNavBarIndex(0);
        return;
    }
    if (m_lastPress && m_lastPress->msecsTo(now) < exitWindowMs) {
        m_exit(0);
        return;
    }
    m_armed = false;
    emit armedChanged();
}

void AppLayoutState::close()
{
    if (m_closed)
        return;
    // Set before the work, so a repeated call cannot reset the holders again.
    m_closed = true;
    layoutHooks().stopAudioPlayer();
    removeSingletonDependencies();
}

} // namespace tamsel
