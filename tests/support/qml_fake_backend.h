#pragma once

#include "support/fake_network.h"

#include <QObject>

#include <memory>

namespace tamsel::test {

// The fake network for view tests (QML singleton "FakeBackend" of the module "TamselTest"):
//
//     FakeBackend.reply("GET", "/api/v2/card", 200, { success: true, data: {...} })
//     FakeBackend.hang("GET", "/api/user/notifications")
//     compare(FakeBackend.requestCount("GET", "/api/v2/card"), 1)
class QmlFakeBackend : public QObject {
    Q_OBJECT
public:
    explicit QmlFakeBackend(QObject *parent = nullptr);
    ~QmlFakeBackend() override;

    Q_INVOKABLE void reply(const QString &method, const QString &path, int status, const QJsonValue &body);
    Q_INVOKABLE void hang(const QString &method, const QString &path);
    Q_INVOKABLE void fail(const QString &method, const QString &path);
    Q_INVOKABLE int requestCount(const QString &method, const QString &path) const;
    // Switches the views' language ("ar" or "en") as the application does, without saving it.
    Q_INVOKABLE void setLanguage(const QString &languageCode);
    // Drops every route and every recorded request.
    Q_INVOKABLE void reset();

    static void registerQmlType();

private:
    FakeNetwork &network();
    std::unique_ptr<FakeNetwork> m_network;
};

} // namespace tamsel::test
