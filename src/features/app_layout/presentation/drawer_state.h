#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <memory>

namespace tamsel {

class OutsideLinks;
class ProfileTrackerFeed;
class ShareSheet;

// The drawer's entries, built from the session and the current user each time the drawer
// is refreshed, and what a tap on each one does.
//
// An entry is a map: key, title, icon, count (0: no badge), badgeColor. `entries` are the
// general ones (1 to 9), `adminEntries` the administrators' section, present only while
// `showAdminSection` is true. The layout module hands it the opener of outside links (the
// store page, the social pages), the share sheet and the profile holder's states: on each
// one the pending-posts, announcements and advertisements entries are built again, the
// reports entry only when a pending report was handled and the verification entry only when
// a verification request was.
class DrawerState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
    Q_PROPERTY(bool showAdminSection READ showAdminSection NOTIFY changed)
    Q_PROPERTY(QVariantList adminEntries READ adminEntries NOTIFY changed)
    Q_PROPERTY(QVariantList socialLinks READ socialLinks CONSTANT)

public:
    explicit DrawerState(QObject *parent = nullptr);

    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }
    void setShareSheet(std::shared_ptr<ShareSheet> share) { m_share = std::move(share); }
    // Follows the profile holder's states.
    void followProfile(const std::shared_ptr<ProfileTrackerFeed> &profile);
    // One state of the profile holder, by its name.
    void profileStateChanged(const QString &state);

    QVariantList entries() const { return m_entries; }
    bool showAdminSection() const { return m_showAdmin; }
    QVariantList adminEntries() const { return m_adminEntries; }
    QVariantList socialLinks() const;

    // Builds every entry again from the session and the current user.
    Q_INVOKABLE void refresh();
    // Runs the action of the entry `key` (the drawer closes itself first).
    Q_INVOKABLE void activate(const QString &key);
    // Opens one of the social pages by its index in `socialLinks`.
    Q_INVOKABLE void openSocialLink(int index);

    // The text that "Share App" offers.
    static QString shareText();

signals:
    void changed();

private:
    // "Share App": offers shareText() to other applications.
    void share() const;
    // The administrators' entries from their slots.
    void buildAdminEntries();

    // One administrators' entry as last built: shown or not, and its count.
    struct AdminSlot {
        bool shown = false;
        int count = 0;
    };
    AdminSlot m_adminSlots[5];
    QVariantList m_entries;
    QVariantList m_adminEntries;
    bool m_showAdmin = false;
    std::shared_ptr<OutsideLinks> m_links;
    std::shared_ptr<ShareSheet> m_share;
};

} // namespace tamsel
