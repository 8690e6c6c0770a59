#pragma once

#include <QObject>

namespace tamsel {

// Lets a caller stop a call it started: a request that carries the token ends as soon as
// `cancel()` is called (its reply is aborted), with an HttpException of type `cancel`. A
// token is cancelled once and stays so; a call started with a cancelled token sends nothing.
class CancelToken : public QObject {
    Q_OBJECT
public:
    CancelToken() = default;

    bool isCancelled() const { return m_cancelled; }
    void cancel()
    {
        if (m_cancelled)
            return;
        m_cancelled = true;
        emit cancelled();
    }

signals:
    void cancelled();

private:
    bool m_cancelled = false;
};

} // namespace tamsel
