#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPair>

#include <chrono>

namespace tamsel {

// What a CannedNetworkReply answers: an HTTP status with headers and body, or a network
// error without any answer, after an optional delay.
struct CannedAnswer {
    int status = 200;
    QByteArray body;
    QByteArray contentType = QByteArrayLiteral("application/json");
    QList<QPair<QByteArray, QByteArray>> headers;
    QNetworkReply::NetworkError error = QNetworkReply::NoError; // a transport failure
    std::chrono::milliseconds delay{0};
    bool never = false; // no answer at all until aborted
};

// A reply answered from memory, finishing from the event loop as a real one does. Used by
// the offline network of the test environment and by the tests' fake network.
class CannedNetworkReply : public QNetworkReply {
    Q_OBJECT
public:
    CannedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                       CannedAnswer answer, QObject *parent = nullptr);

    void abort() override;
    qint64 bytesAvailable() const override;
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;

private:
    void deliver();
    void finishWithError(QNetworkReply::NetworkError error, const QString &text);

    CannedAnswer m_answer;
    QByteArray m_buffer;
    qint64 m_offset = 0;
    bool m_done = false;
};

// The Qt error code a real reply reports for an HTTP status outside 2xx.
QNetworkReply::NetworkError networkErrorForStatus(int status);

} // namespace tamsel
