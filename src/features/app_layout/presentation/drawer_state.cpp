/*
 * Builds the drawer's entries from constant tables and carries out the taps on them. refresh()
 * reads the profile through layoutHooks(), fills the general list and the administrators' slots,
 * and buildAdminEntries() turns the slots into the list the view reads. Later profile states
 * update slots through profileStateChanged() and rebuild only that administrators' list. Taps come
 * back as a key or an index, which is looked up in the same tables, then leads to a route, an
 * outside link or the share sheet.
 */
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
#include "shared/account/profile_tracker_feed.h"

#include <QVariantMap>

#include <iterator>

namespace tamsel {

namespace {

// The product's social pages, in the row's order, with their configured addresses.
// `name` is what a screen reader says for the icon; the brands keep their names.
struct SocialLink {
    const char *icon;
    const char *name;
    // A pointer to member: the table holds no address itself, and each use reads the current one
    // from AppConfig::instance().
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

// The administrators' entries' places in kAdmin.
enum AdminSlotIndex { kPostsSlot, kReportsSlot, kVerificationsSlot, kAnnouncementsSlot, kAdsSlot };

// Keys must be unique across all the tables, since the first match wins. The result points into
// constant tables and stays valid; an unknown key gives null.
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

// The title is translated here, at build time, so a list already built keeps its old language
// until it is built again. General entries use the defaults: no count and no badge colour.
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
    // Needs only layoutHooks(), so the entries exist before the setters hand over the links and
    // the share sheet.
    refresh();
}

// With no profile, the general list has eight entries: home and the seven of kGeneral. Donations
// switched on add a ninth, always last.
void DrawerState::refresh()
{
    const std::optional<DrawerProfile> profile = layoutHooks().drawerProfile();

    m_entries.clear();
    m_entries << tile(kHome);
    for (const Entry &e : kGeneral)
        m_entries << tile(e);
    if (profile && profile->donationsOn)
        m_entries << tile(kDonate);

    // An administrators' entry needs both this flag and its own slot's permission to appear.
    m_showAdmin = layoutHooks().isAdmin();
    // Cleared first so that, with no profile, nothing from the previous user stays shown.
    for (AdminSlot &slot : m_adminSlots)
        slot = {};
    if (profile) {
        m_adminSlots[kPostsSlot] = {profile->canEditPosts, profile->pendingPosts};
        m_adminSlots[kReportsSlot] = {profile->canViewReports, profile->pendingReports};
        m_adminSlots[kVerificationsSlot] = {profile->canManageVerifications, profile->verificationRequests};
        m_adminSlots[kAnnouncementsSlot] = {profile->canViewAnnouncements, 0};
        m_adminSlots[kAdsSlot] = {profile->canViewAds, 0};
    }
    buildAdminEntries();
    emit changed();
}

// Leaves the general entries and m_showAdmin as refresh() set them. The reports slot keeps its
// last value unless the state names it: if pendingReports has gone from 3 to 2, the badge still
// says 3 until "DecreasePendingReportsNumber" arrives.
void DrawerState::profileStateChanged(const QString &state)
{
    const std::optional<DrawerProfile> profile = layoutHooks().drawerProfile();
    // A missing profile counts as not allowed.
    m_adminSlots[kPostsSlot] = {profile && profile->canEditPosts, profile ? profile->pendingPosts : 0};
    m_adminSlots[kAnnouncementsSlot] = {profile && profile->canViewAnnouncements, 0};
    m_adminSlots[kAdsSlot] = {profile && profile->canViewAds, 0};
    if (state == QLatin1String("DecreasePendingReportsNumber"))
        m_adminSlots[kReportsSlot] = {profile && profile->canViewReports, profile ? profile->pendingReports : 0};
    // Whether the entry is shown was decided when the list was built; its count follows.
    if (state == QLatin1String("DecreasePendingVerificationRequests"))
        m_adminSlots[kVerificationsSlot].count = profile ? profile->verificationRequests : 0;
    buildAdminEntries();
    emit changed();
}

// Clearing comes before the early return, so a user who is no administrator gets an empty list and
// not the earlier one.
void DrawerState::buildAdminEntries()
{
    m_adminEntries.clear();
    if (!m_showAdmin)
        return;
    // Matched to kAdmin by position, as are AdminSlotIndex and m_adminSlots. The assertion
    // compares lengths only, so reordering or adding an entry means changing all four together.
    // For example, slot 1 holding {true, 3} gives the "reports" entry a count of 3 in #BB2727.
    const char *colors[] = {"#1AC5CF", "#BB2727", "#FFBB2F", "", ""};
    static_assert(std::size(colors) == std::size(kAdmin));
    for (int i = 0; i < int(std::size(kAdmin)); ++i)
        if (m_adminSlots[i].shown)
            m_adminEntries << tile(kAdmin[i], m_adminSlots[i].count, QString::fromLatin1(colors[i]));
}

// Unknown keys are ignored. Entries without a route must return before the push at the end, so a
// new one needs its own branch here.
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

// Both failures end in the log and the drawer carries on: a refused sheet is logged as
// information, a standard exception as a warning. With no share sheet set, the condition stops
// early and nothing is logged.
void DrawerState::share() const
{
    try {
        if (m_share && !m_share->shareText(shareText()))
            qCInfo(lcPlatform) << "the share sheet was not taken";
    } catch (const std::exception &e) {
        qCWarning(lcPlatform) << "sharing failed:" << e.what();
    }
}

void DrawerState::followProfile(const std::shared_ptr<ProfileTrackerFeed> &profile)
{
    if (!profile)
        return;
    // The callback captures this object, which is also passed as the first argument; each call
    // adds a watch without dropping an earlier one.
    profile->watchStates(this, [this](const QString &state) { profileStateChanged(state); });
}

// Keeps the order of kSocialLinks, because the view hands a position in this list back to
// openSocialLink().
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
    // The index comes from the view; anything outside 0 to 4 would read past the table.
    if (index < 0 || index >= int(std::size(kSocialLinks)))
        return;
    if (m_links)
        m_links->openOutsideLink(AppConfig::instance().*kSocialLinks[index].url);
}

// The invitation goes through inArabic() and not tr(), so it doesn't follow the language chosen
// for the drawer's titles. Blank lines separate it from the two store links.
QString DrawerState::shareText()
{
    return l10n::inArabic(QT_TRANSLATE_NOOP("ArabicInBothLanguages", "Download the Tamsel app and discover yourself anew, you are stronger without addiction!")) + QStringLiteral("\n\n")
           + QStringLiteral("Google Play : ") + AppConfig::instance().googlePlayLink + QStringLiteral(" ") + QStringLiteral("\n\n")
           + QStringLiteral("App Store : ") + AppConfig::instance().appStoreLink;
}

} // namespace tamsel
