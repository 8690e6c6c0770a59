#pragma once

#include <QObject>

#include <type_traits>
#include <utility>

namespace tamsel {

// The signal half of a SessionValue. Copying a value copies what it holds, never who
// listens to it.
class SessionValueSignal : public QObject {
    Q_OBJECT

public:
    SessionValueSignal() = default;
    SessionValueSignal(const SessionValueSignal &) : QObject() {}
    SessionValueSignal &operator=(const SessionValueSignal &) { return *this; }

signals:
    // The value became a different one.
    void changed();
};

// One session value that changes while the application runs (the token, the language), owned
// by the session cache and signalling each change:
//
//     connect(&session().sessionToken, &SessionValueSignal::changed, this, ...);
//
// It reads as the value itself, and assigning to it sets it, so code that reads or writes
// the plain value keeps working. Setting an equal value keeps the new one (a date-time may
// name the same moment in another zone) but does not signal.
template <class T>
class SessionValue : public SessionValueSignal {
public:
    SessionValue() = default;
    explicit SessionValue(T initial) : m_value(std::move(initial)) {}
    SessionValue(const SessionValue &other) : SessionValueSignal(), m_value(other.m_value) {}
    SessionValue &operator=(const SessionValue &other)
    {
        set(other.m_value);
        return *this;
    }
    SessionValue &operator=(const T &value)
    {
        set(value);
        return *this;
    }

    const T &value() const { return m_value; }
    operator const T &() const { return m_value; }
    const T *operator->() const { return &m_value; }

    void set(T value)
    {
        const bool differs = !(value == m_value);
        m_value = std::move(value);
        if (differs)
            emit changed();
    }
    void clear() { set(T()); }
    SessionValue &operator+=(const T &more)
    {
        set(m_value + more);
        return *this;
    }

    // The readers that callers use on the plain value.
    bool isEmpty() const { return m_value.isEmpty(); }
    bool isValid() const { return m_value.isValid(); }
    auto toUtf8() const { return m_value.toUtf8(); }
    template <class Format>
    auto toString(const Format &format) const
    {
        return m_value.toString(format);
    }

    friend bool operator==(const SessionValue &a, const SessionValue &b) { return a.m_value == b.m_value; }
    template <class U>
    friend bool operator==(const SessionValue &a, const U &b)
        requires(!std::is_base_of_v<SessionValueSignal, U>) && requires(const T &t, const U &u) { t == u; }
    {
        return a.m_value == b;
    }

private:
    T m_value{};
};

} // namespace tamsel
