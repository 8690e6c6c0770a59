#pragma once

#include <QObject>
#include <QUrl>
#include <QStringList>

#include <optional>

class QLocalServer;

namespace tamsel {

// The platform's application-links service: the link the application was launched with
// and the links that arrive while it runs.
class DeepLinkSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // The launch link, if any.
    virtual std::optional<QUrl> initialLink() = 0;
    // Starts delivering incoming links through linkReceived.
    virtual void listen() = 0;

signals:
    void linkReceived(const QUrl &link);
    void linkError(const QString &message);
};

// Desktop form: the launch link comes from the command line (`--open-url URL`); a second
// launch with `--open-url` hands its link to the running instance over a local socket
// and ends.
class DesktopDeepLinkSource final : public DeepLinkSource {
    Q_OBJECT
public:
    explicit DesktopDeepLinkSource(QStringList arguments, QString serverName = defaultServerName(),
                                   QObject *parent = nullptr);
    ~DesktopDeepLinkSource() override;

    std::optional<QUrl> initialLink() override;
    void listen() override;

    // The local socket's path, in the user's own runtime folder.
    static QString defaultServerName();
    static std::optional<QUrl> linkFromArguments(const QStringList &arguments);
    // Hands `link` to a running instance; true when one took it.
    static bool forwardToRunningInstance(const QUrl &link, const QString &serverName = defaultServerName());

private:
    QStringList m_arguments;
    QString m_serverName;
    QLocalServer *m_server = nullptr;
};

} // namespace tamsel
