#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include "core/di/view_wiring.h"

#include <memory>

namespace tamsel {

class OutsideLinks;
class ShareSheet;
class ToastService;

// The drawer's entries, built from the session and the current user each time the drawer
// is refreshed, and what a tap on each one does.
//
// An entry is a map: key, title, icon, count (0: no badge), badgeColor. `entries` are the
// general ones (1 to 9), `adminEntries` the administrators' section, present only while
// `showAdminSection` is true. The layout module hands it the opener of outside links (the
// store page, the social pages), the share sheet and the toast queue: a share that no
// application took is told there.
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
    void setToastService(std::shared_ptr<ToastService> toasts) { m_toasts = std::move(toasts); }

    QVariantList entries() const { return m_entries; }
    bool showAdminSection() const { return m_showAdmin; }
    QVariantList adminEntries() const { return m_adminEntries; }
    QVariantList socialLinks() const;

    // Re-reads the session and the current user.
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
    // "Share App": offers shareText() to other applications; a refusal is told.
    void share() const;

    QVariantList m_entries;
    QVariantList m_adminEntries;
    bool m_showAdmin = false;
    std::shared_ptr<OutsideLinks> m_links;
    std::shared_ptr<ShareSheet> m_share;
    std::shared_ptr<ToastService> m_toasts;
};

} // namespace tamsel
