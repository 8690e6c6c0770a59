#pragma once

#include <QNetworkReply>

namespace tamsel {

// What a reply may hold unread. Qt's HTTP thread hands a reply the chunks it reads without
// waiting for them to be taken, and while more are on their way the reply holds back its
// readyRead and downloadProgress: against a fast server nothing is seen (no size checked,
// nothing written to a file) until the last byte is in memory. A bounded read buffer makes
// Qt stop reading from the connection until the reader has taken what is there, so every
// chunk reaches the reader as it arrives, and a limit stops the transfer at the first
// chunk over it.
inline constexpr qint64 kReplyReadBufferBytes = qint64(1) << 20;

// Bounds what `reply` may hold unread; call it right after the request is sent, and read
// everything on each readyRead (a reply that is never read stops).
inline void boundReadBuffer(QNetworkReply *reply, qint64 bytes = kReplyReadBufferBytes)
{
    reply->setReadBufferSize(bytes);
}

} // namespace tamsel
