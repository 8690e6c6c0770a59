#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace tamsel {

// HTTP headers: names compare without regard to case, the first spelling of a name is kept
// and the order of insertion is preserved.
class HttpHeaders {
public:
    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<QPair<QString, QString>> entries);

    // Sets one header, replacing any value under the same name.
    void set(const QString &name, const QString &value);
    // Every header of `other` over the ones held here.
    void setAll(const HttpHeaders &other);
    void remove(const QString &name);
    bool contains(const QString &name) const;
    // The value, or a null text when the header is absent.
    QString value(const QString &name) const;

    const QList<QPair<QString, QString>> &entries() const { return m_entries; }
    bool isEmpty() const { return m_entries.isEmpty(); }

private:
    qsizetype indexOf(const QString &name) const;
    QList<QPair<QString, QString>> m_entries;
};

} // namespace tamsel
