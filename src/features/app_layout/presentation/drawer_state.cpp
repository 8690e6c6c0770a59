#include "features/app_layout/presentation/drawer_state.h"

#include "core/config/app_config.h"
#include "core/router/root_navigator.h"
#include "core/utilities/app_session.h"
#include "core/utilities/utils.h"
#include "features/app_layout/presentation/layout_hooks.h"
#include "core/logging/app_log.h"
#include "core/platform/share/share_sheet.h"
#include "core/platform/url_launcher/outside_links.h"
#include "l10n/translated_into.h"
#include "shared/account/current_user.h"

#include <QVariantMap>

#include <iterator>

namespace tamsel {

namespace {

// The product's social pages, in the row's order, with their configured addresses.
// `name` is what a screen reader says for the icon; the brands keep their names.
struct SocialLink {
    const char *icon;
    const char *name;
    QString AppConfig::*url;
};
const SocialLink kSocialLinks[] = {
    {"qrc:/assets/icons/website_icon.svg", "Tamsel", &AppConfig::socialWebsiteUrl},
    {"qrc:/assets/icons/facebook_icon.svg", "Facebook", &AppConfig::socialFacebookUrl},
    {"qrc:/assets/icons/youtube_icon.svg", "YouTube", &AppConfig::socialYoutubeUrl},
    {"qrc:/assets/icons/twitter_icon.svg", "Twitter", &AppConfig::socialTwitterUrl},
    {"qrc:/assets/icons/telegram_icon.svg", "Telegram", &AppConfig::socialTelegramUrl},
};

struct Entry {
    const char *key;
    const char *title; // English source, shown from the catalogue
    const char *icon;
    const char *route; // empty: an action of its own
};

const Entry kHome{"home", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Home"), "drawer_home.svg", ""};
const Entry kGeneral[] = {
    {"favourites", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Favorite"), "drawer_favourites.svg", "/favourites"},
    {"languages", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Change Language"), "language.svg", "/languages"},
    {"settings", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Settings"), "drawer_settings.svg", "/profile"},
    {"rate", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Rate App"), "drawer_rate.svg", ""},
    {"share", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Share App"), "drawer_share.svg", ""},
    {"faqs", QT_TRANSLATE_NOOP("tamsel::DrawerState", "FAQs"), "drawer_faqs.svg", "/support"},
    {"manual", QT_TRANSLATE_NOOP("tamsel::DrawerState", "App Manual"), "drawer_faqs.svg", "/appInstructions"},
};
const Entry kDonate{"donate", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Donate to Tamsel"), "drawer_donate.svg", "/donation"};
const Entry kAdmin[] = {
    {"adminPosts", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Forum"), "admin_forum.svg", "/adminPosts"},
    {"reports", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Reports"), "drawer_reports.svg", "/reports"},
    {"verifications", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Verification Requests"), "drawer_verifications_icon.svg",
     "/female-verification-requests"},
    {"announcements", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Notifications"), "admin_notifications.svg", "/admin-notifications"},
    {"ads", QT_TRANSLATE_NOOP("tamsel::DrawerState", "Advertisements"), "advertisements_drawer_icon.svg", "/admin-advertisements"},
};

const Entry *findEntry(const QString &key)
{
    if (key == QLatin1String(kHome.key))
        return &kHome;
    if (key == QLatin1String(kDonate.key))
        return &kDonate;
    for (const Entry &e : kGeneral)
        if (key == QLatin1String(e.key))
            return &e;
    for (const Entry &e : kAdmin)
        if (key == QLatin1String(e.key))
            return &e;
    return nullptr;
}

QVariantMap tile(const Entry &e, int count = 0, const QString &badgeColor = {})
{
    return QVariantMap{
        {QStringLiteral("key"), QString::fromLatin1(e.key)},
        {QStringLiteral("title"), DrawerState::tr(e.title)},
        {QStringLiteral("icon"), QStringLiteral("qrc:/assets/icons/") + QString::fromLatin1(e.icon)},
        {QStringLiteral("count"), count},
        {QStringLiteral("badgeColor"), badgeColor},
    };
}

} // namespace

DrawerState::DrawerState(QObject *parent) : QObject(parent)
{
    refresh();
}

void DrawerState::refresh()
{
    const std::optional<DrawerProfile> profile = layoutHooks().drawerProfile();

    m_entries.clear();
    m_entries << tile(kHome);
    for (const Entry &e : kGeneral)
        m_entries << tile(e);
    if (profile && profile->donationsOn)
        m_entries << tile(kDonate);

    m_showAdmin = layoutHooks().isAdmin();
    m_adminEntries.clear();
    if (m_showAdmin && profile) {
        const bool allowed[] = {profile->canEditPosts, profile->canViewReports, profile->canManageVerifications,
                                profile->canViewAnnouncements, profile->canViewAds};
        const int counts[] = {profile->pendingPosts, profile->pendingReports, profile->verificationRequests, 0, 0};
        const char *colors[] = {"#1AC5CF", "#BB2727", "#FFBB2F", "", ""};
        static_assert(std::size(allowed) == std::size(kAdmin));
        for (int i = 0; i < int(std::size(kAdmin)); ++i)
            if (allowed[i])
                m_adminEntries << tile(kAdmin[i], counts[i], QString::fromLatin1(colors[i]));
    }
    emit changed();
}

void DrawerState::activate(const QString &key)
{
    const Entry *entry = findEntry(key);
    if (!entry || key == QLatin1String(kHome.key))
        return; // "Home" only closes the drawer
    if (key == QLatin1String("rate")) {
        if (m_links)
            m_links->openAppOnStore();
        return;
    }
    if (key == QLatin1String("share")) {
        share();
        return;
    }
    if (RootNavigator *nav = rootNavigator())
        nav->push(QString::fromLatin1(entry->route));
}

void DrawerState::share() const
{
    try {
        if (m_share && !m_share->shareText(shareText()))
            qCInfo(lcPlatform) << "the share sheet was not taken";
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "sharing failed:" << e.what();
    }
}

void DrawerState::followProfile(const std::shared_ptr<CurrentUser> &user)
{
    if (!user)
        return;
    connect(user.get(), &CurrentUser::profileChanged, this, &DrawerState::refresh);
    connect(user.get(), &CurrentUser::countersChanged, this, &DrawerState::refresh);
}

QVariantList DrawerState::socialLinks() const
{
    QVariantList list;
    for (const SocialLink &s : kSocialLinks)
        list << QVariantMap{{QStringLiteral("icon"), QString::fromLatin1(s.icon)},
                            {QStringLiteral("name"), QString::fromLatin1(s.name)},
                            {QStringLiteral("url"), AppConfig::instance().*s.url}};
    return list;
}

void DrawerState::openSocialLink(int index)
{
    if (index < 0 || index >= int(std::size(kSocialLinks)))
        return;
    if (m_links)
        m_links->openOutsideLink(AppConfig::instance().*kSocialLinks[index].url);
}

QString DrawerState::shareText()
{
    return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Download the Tamsel app and discover yourself anew, you are stronger without addiction!")) + QStringLiteral("\n\n")
           + QStringLiteral("Google Play : ") + AppConfig::instance().googlePlayLink + QStringLiteral(" ") + QStringLiteral("\n\n")
           + QStringLiteral("App Store : ") + AppConfig::instance().appStoreLink;
}

} // namespace tamsel
