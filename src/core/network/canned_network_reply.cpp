/*
 * Plays a prepared answer through the QNetworkReply interface. The constructor opens the device
 * and, unless the answer is marked `never`, schedules deliver(), which publishes status, headers
 * and body and then finishes as a success or an error. abort() can end the reply earlier by way of
 * finishWithError(), and a call to deliver() or abort() that comes after the end returns at once
 * because of m_done. Readers drain m_buffer through readData(), with m_offset marking how far they
 * have got.
 */
#include "core/network/canned_network_reply.h"

#include <QTimer>

#include <cstring>

namespace tamsel {

// Statuses with a Qt code of their own are matched first, the rest by their range: 418 gives
// UnknownContentError and 502 UnknownServerError. Below 400 there is no error, so a 304 finishes
// as a success.
QNetworkReply::NetworkError networkErrorForStatus(int status)
{
    switch (status) {
    case 400: return QNetworkReply::ProtocolInvalidOperationError;
    case 401: return QNetworkReply::AuthenticationRequiredError;
    case 403: return QNetworkReply::ContentAccessDenied;
    case 404: return QNetworkReply::ContentNotFoundError;
    case 405: return QNetworkReply::ContentOperationNotPermittedError;
    case 409: return QNetworkReply::ContentConflictError;
    case 410: return QNetworkReply::ContentGoneError;
    case 500: return QNetworkReply::InternalServerError;
    case 501: return QNetworkReply::OperationNotImplementedError;
    case 503: return QNetworkReply::ServiceUnavailableError;
    default: break;
    }
    if (status >= 400 && status < 500)
        return QNetworkReply::UnknownContentError;
    if (status >= 500)
        return QNetworkReply::UnknownServerError;
    return QNetworkReply::NoError;
}

CannedNetworkReply::CannedNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest &request,
                                       CannedAnswer answer, QObject *parent)
    : QNetworkReply(parent)
    , m_answer(std::move(answer))
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    // Even a delay of zero goes through the event loop, so the caller can connect its slots before
    // a signal comes.
    if (!m_answer.never)
        QTimer::singleShot(m_answer.delay, this, &CannedNetworkReply::deliver);
}

void CannedNetworkReply::deliver()
{
    if (m_done)
        return;
    if (m_answer.error != QNetworkReply::NoError) {
        finishWithError(m_answer.error, QStringLiteral("Network error %1").arg(int(m_answer.error)));
        return;
    }
    setAttribute(QNetworkRequest::HttpStatusCodeAttribute, m_answer.status);
    setAttribute(QNetworkRequest::HttpReasonPhraseAttribute, QByteArrayLiteral("Canned"));
    if (!m_answer.contentType.isEmpty())
        setRawHeader("Content-Type", m_answer.contentType);
    for (const auto &header : m_answer.headers)
        setRawHeader(header.first, header.second);
    setHeader(QNetworkRequest::ContentLengthHeader, m_answer.body.size());
    m_buffer = m_answer.body;
    emit metaDataChanged();
    if (!m_buffer.isEmpty()) {
        emit downloadProgress(m_buffer.size(), m_buffer.size());
        emit readyRead();
    }
    // An error status comes after the body, so the answer of a 404 can still be read when its
    // error is reported.
    const QNetworkReply::NetworkError statusError = networkErrorForStatus(m_answer.status);
    if (statusError != QNetworkReply::NoError) {
        finishWithError(statusError, QStringLiteral("Server replied with status %1").arg(m_answer.status));
        return;
    }
    m_done = true;
    setFinished(true);
    emit finished();
}

void CannedNetworkReply::finishWithError(QNetworkReply::NetworkError error, const QString &text)
{
    // Set before the signals, so that a slot calling abort() returns at once instead of finishing
    // the reply twice.
    m_done = true;
    setError(error, text);
    setFinished(true);
    emit errorOccurred(error);
    emit finished();
}

void CannedNetworkReply::abort()
{
    if (m_done)
        return;
    finishWithError(QNetworkReply::OperationCanceledError, QStringLiteral("Operation canceled"));
}

qint64 CannedNetworkReply::bytesAvailable() const
{
    return m_buffer.size() - m_offset + QIODevice::bytesAvailable();
}

qint64 CannedNetworkReply::readData(char *data, qint64 maxSize)
{
    const qint64 count = qMin(maxSize, m_buffer.size() - m_offset);
    // -1 means that no more data will come, 0 that none is there yet.
    if (count <= 0)
        return m_done ? -1 : 0;
    std::memcpy(data, m_buffer.constData() + m_offset, size_t(count));
    m_offset += count;
    return count;
}

} // namespace tamsel
