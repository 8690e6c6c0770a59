/*
 * Keeps headers in one list that is scanned from the front for each lookup. Both ways of adding
 * several entries go through set, which is what keeps a name from appearing twice.
 */
#include "core/network/http_headers.h"

namespace tamsel {

HttpHeaders::HttpHeaders(std::initializer_list<QPair<QString, QString>> entries)
{
    for (const auto &entry : entries)
        set(entry.first, entry.second);
}

qsizetype HttpHeaders::indexOf(const QString &name) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void HttpHeaders::set(const QString &name, const QString &value)
{
    const qsizetype i = indexOf(name);
    // A replaced header keeps its place and first spelling: setting "accept" after "Accept"
    // changes only the value.
    if (i < 0)
        m_entries.append({name, value});
    else
        m_entries[i].second = value;
}

void HttpHeaders::setAll(const HttpHeaders &other)
{
    for (const auto &entry : other.m_entries)
        set(entry.first, entry.second);
}

void HttpHeaders::remove(const QString &name)
{
    // At most one entry can match, so one removal is enough.
    const qsizetype i = indexOf(name);
    if (i >= 0)
        m_entries.removeAt(i);
}

bool HttpHeaders::contains(const QString &name) const
{
    return indexOf(name) >= 0;
}

QString HttpHeaders::value(const QString &name) const
{
    const qsizetype i = indexOf(name);
    return i < 0 ? QString() : m_entries[i].second;
}

} // namespace tamsel
