#pragma once

#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace tamsel::test {

// A web server on the loopback address that answers every GET with one HTML page
// (`LoopbackPageServer` in `import TamselTest`): a stand-in for an outside web site, such as
// the video service's embedded player. It records the path of every request.
class LoopbackPageServer : public QObject {
    Q_OBJECT
    // "http://127.0.0.1:<port>", empty until `html` is set.
    Q_PROPERTY(QString origin READ origin NOTIFY originChanged)
    Q_PROPERTY(QString html MEMBER m_html)
    Q_PROPERTY(QStringList paths READ paths NOTIFY pathsChanged)
public:
    explicit LoopbackPageServer(QObject *parent = nullptr);

    QString origin() const;
    QStringList paths() const { return m_paths; }

    // Makes the application's embedded video player load from this server; undone when the
    // server goes.
    Q_INVOKABLE void serveVideoPlayer();
    // From now on nothing answers at the server's address (a site that cannot be reached);
    // the embedded player still points at it.
    Q_INVOKABLE void refuse() { m_server.close(); }

    static void registerQmlType();

    ~LoopbackPageServer() override;

signals:
    void originChanged();
    void pathsChanged();

private:
    void answer();

    QTcpServer m_server;
    QString m_html;
    QStringList m_paths;
    QString m_savedEmbedHost;
    bool m_servesPlayer = false;
};

} // namespace tamsel::test
