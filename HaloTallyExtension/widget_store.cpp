#include "widget_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>

#include <cmath>
#include <limits>

namespace halo_tally {

namespace {

// The leading integer of a text, as the platform's preferences read a text stored where a
// number is asked for: white space, an optional sign, digits; 0 when there are none.
qint64 leadingInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    qint64 value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        const int d = text[i].unicode() - '0';
        if (value > (std::numeric_limits<qint64>::max() - d) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + d;
    }
    return negative ? -value : value;
}

// A JSON number as a whole number: integers exactly, fractions cut towards zero, numbers
// beyond the 64-bit range held at its ends.
qint64 wholeNumber(const QJsonValue &value)
{
    const qint64 exact = value.toInteger(std::numeric_limits<qint64>::min());
    if (exact != std::numeric_limits<qint64>::min())
        return exact;
    const double d = value.toDouble();
    if (std::isnan(d))
        return 0;
    if (d >= 9.2e18)
        return std::numeric_limits<qint64>::max();
    if (d <= -9.2e18)
        return std::numeric_limits<qint64>::min();
    return qint64(std::trunc(d));
}

} // namespace

QString WidgetStore::defaultPath()
{
    const QString overridden = qEnvironmentVariable(pathVariable);
    if (!overridden.isEmpty())
        return QFileInfo(overridden).absoluteFilePath();
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(base).filePath(QLatin1String(groupId) + QLatin1Char('/') + QLatin1String(fileName));
}

QString WidgetStore::reloadPathFor(const QString &storeFile)
{
    return QFileInfo(storeFile).absoluteDir().filePath(QLatin1String(reloadFileName));
}

std::optional<WidgetStore> WidgetStore::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return WidgetStore(doc.object());
}

qint64 WidgetStore::integer(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    switch (v.type()) {
    case QJsonValue::Double:
        return wholeNumber(v);
    case QJsonValue::Bool:
        return v.toBool() ? 1 : 0;
    case QJsonValue::String:
        return leadingInteger(v.toString());
    default:
        return 0;
    }
}

bool WidgetStore::boolean(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    switch (v.type()) {
    case QJsonValue::Bool:
        return v.toBool();
    case QJsonValue::Double:
        return v.toDouble() != 0.0;
    case QJsonValue::String: {
        // "true", "yes" (any case) or a text that starts with a non-zero number.
        const QString text = v.toString().trimmed();
        if (text.isEmpty())
            return false;
        const QChar first = text.front().toLower();
        if (first == u't' || first == u'y')
            return true;
        return leadingInteger(text) != 0;
    }
    default:
        return false;
    }
}

std::optional<QString> WidgetStore::string(const QString &key) const
{
    const QJsonValue v = m_values.value(key);
    switch (v.type()) {
    case QJsonValue::String:
        return v.toString();
    case QJsonValue::Double: {
        // The platform's text read gives a stored number as its decimal text.
        const qint64 exact = v.toInteger(std::numeric_limits<qint64>::min());
        if (exact != std::numeric_limits<qint64>::min())
            return QString::number(exact);
        return QString::number(v.toDouble(), 'g', 17);
    }
    case QJsonValue::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        return std::nullopt;
    }
}

} // namespace halo_tally
