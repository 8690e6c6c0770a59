#pragma once

#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>

namespace tamsel {

class DeepLinkSource;
class RootNavigator;

// Opens invitation links ("/invite?user=...&device=...") for users who are not logged in;
// every other link is ignored.
class DeepLinksHelper : public QObject {
    Q_OBJECT
public:
    using SecureWriter = std::function<void(const QString &key, const QString &value)>;
    using NavigatorFn = std::function<RootNavigator *()>;

    // Defaults: the registry's link source, the process-wide router, the secure store.
    explicit DeepLinksHelper(std::shared_ptr<DeepLinkSource> source = {}, NavigatorFn navigator = {},
                             SecureWriter writer = {}, QObject *parent = nullptr);
    ~DeepLinksHelper() override;

    // Subscribes to incoming links, then handles the launch link, if any.
    void initDeepLinkListener();
    void handleLink(const QUrl &link);

private:
    std::shared_ptr<DeepLinkSource> m_source;
    NavigatorFn m_navigator;
    SecureWriter m_writer;
    bool m_listening = false;
};

} // namespace tamsel
