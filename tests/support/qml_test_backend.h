#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace tamsel::test {

class FakeNetwork;

// The view tests' handle on the test doubles (`TestBackend` in `import TamselTest`): canned
// back-end answers through a FakeNetwork, the connectivity and web engine doubles and the
// language.
//
//     TestBackend.reply("GET", "/api/v2/instructions", 200, "static/instructions.json")
class QmlTestBackend : public QObject {
    Q_OBJECT
public:
    explicit QmlTestBackend(QObject *parent = nullptr);
    ~QmlTestBackend() override;

    // Answers with the JSON fixture tests/data/<fixture>.
    Q_INVOKABLE void replyFile(const QString &method, const QString &path, int status, const QString &fixture);
    // The JSON fixture tests/data/<fixture> as a JavaScript value, to answer with a changed
    // copy (undefined when it cannot be read).
    Q_INVOKABLE QVariant fixture(const QString &fixture) const;
    // Answers with a JavaScript object or array, or with JSON text.
    Q_INVOKABLE void reply(const QString &method, const QString &path, int status, const QVariant &body);
    // As `reply` (a JavaScript object or array), the answer coming `delayMs` milliseconds late (a slow server).
    Q_INVOKABLE void replyAfter(const QString &method, const QString &path, int status, const QVariant &body, int delayMs);
    // Answers with the bytes of a file on this machine (a document, a recording); false when
    // it cannot be read.
    Q_INVOKABLE bool replyLocalFile(const QString &method, const QString &path, int status, const QString &filePath,
                                    const QString &contentType);
    // Forgets every canned answer: the network is offline again, the web engine starts and
    // the device has a sound output.
    Q_INVOKABLE void reset();
    // Never answers (the page stays loading).
    Q_INVOKABLE void hang(const QString &method, const QString &path);
    // A refused connection: no internet.
    Q_INVOKABLE void fail(const QString &method, const QString &path);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // The body of the last request to `path`, as text ("" when none came).
    Q_INVOKABLE QString lastBody(const QString &method, const QString &path) const;
    // The query of each request to `path`, in order ("category=12", "" for none).
    Q_INVOKABLE QStringList queries(const QString &method, const QString &path) const;
    // "METHOD /path" of every request that no canned answer matched (answered 404).
    Q_INVOKABLE QStringList unmatchedRequests() const;

    Q_INVOKABLE void setOnline(bool online);
    // Whether the web engine (the video player's) can start, as it cannot under root with its
    // sandbox on; and how many web views it holds open.
    Q_INVOKABLE void setWebEngineStarts(bool starts);
    Q_INVOKABLE int webViewsOpen() const;
    // Whether the device has a sound output, as every audio player made from then on says.
    Q_INVOKABLE void setSoundOutput(bool present);
    // "ar" or "en" for the whole session.
    Q_INVOKABLE void setLanguage(const QString &code);
    // Whether Qt's own catalogue of the language is on this system (read beside ours).
    Q_INVOKABLE bool hasQtCatalogue(const QString &code) const;

    // Registers the singleton; call before the first engine loads a test.
    static void registerQmlType();

private:
    FakeNetwork &network();

    std::unique_ptr<FakeNetwork> m_network;
};

} // namespace tamsel::test
