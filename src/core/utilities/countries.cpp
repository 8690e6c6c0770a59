/*
 * Serves the country list from a bundled JSON resource, with lookup by code, filtered and sorted
 * search, and flags as emoji. The list is loaded on the first call of all() and shared from then
 * on by byCode and search, on which nameOf and pickable build. Flags are shown only if a one-time
 * layout test finds glyphs for them.
 */
#include "core/utilities/countries.h"

#include "core/logging/app_log.h"
#include "core/utilities/json_fields.h"

#include <QCollator>
#include <QFile>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QTextLayout>

#include <algorithm>

namespace tamsel {

QString CountryModel::localizedName(bool english) const
{
    if (english || nameAr.isEmpty())
        return name;
    return nameAr;
}

QString CountryModel::flagEmoji() const
{
    if (countryCode.size() != 2)
        return QString();
    QString flag;
    for (const QChar letter : countryCode) {
        // Each letter maps to a regional indicator symbol: "SA" gives 0x1F1F8 and 0x1F1E6, which
        // fonts draw together as one flag. The arithmetic presumes letters A to Z; only the length
        // is checked above.
        const char32_t indicator = 0x1F1E6 + (letter.toUpper().unicode() - u'A');
        flag += QString::fromUcs4(&indicator, 1);
    }
    return flag;
}

QString CountryModel::shownFlag() const
{
    return CountryList::flagsDrawable() ? flagEmoji() : QString();
}

bool CountryList::flagsDrawable()
{
    // Laid out with the application's font and its fallbacks: a letter no font has comes
    // out as glyph 0, the empty box.
    static const bool drawable = [] {
        // Fonts need a QGuiApplication. The answer is kept for the whole process, so a first call
        // before the application object exists fixes it at false.
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            return false;
        QTextLayout layout(CountryModel{QStringLiteral("SA"), {}, {}}.flagEmoji(), QGuiApplication::font());
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = layout.glyphRuns();
        if (runs.isEmpty())
            return false;
        for (const QGlyphRun &run : runs) {
            const QList<quint32> glyphs = run.glyphIndexes();
            if (glyphs.isEmpty() || glyphs.contains(0u))
                return false;
        }
        return true;
    }();
    return drawable;
}

// Only pickable applies these codes; byCode and nameOf still resolve them, so a stored code keeps
// its name.
const QStringList &CountryList::leftOut()
{
    static const QStringList codes{QStringLiteral("IL")};
    return codes;
}

const QList<CountryModel> &CountryList::all()
{
    static const QList<CountryModel> countries = [] {
        QList<CountryModel> list;
        QFile file(QStringLiteral(":/assets/data/countries.json"));
        // The empty list is cached like a loaded one, so the file is not tried again and the
        // warning appears once.
        if (!file.open(QIODevice::ReadOnly)) {
            qCWarning(lcPlatform) << "country list missing";
            return list;
        }
        const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
        for (const QJsonValue &value : array) {
            const QJsonObject o = value.toObject();
            const QString code = json::looseText(o, "code").toUpper();
            // Entries without a two-letter code are skipped. Codes are stored in upper case, which
            // the exact comparison in byCode relies on.
            if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter())
                continue;
            list.append(CountryModel{code, json::looseText(o, "name"),
                                     json::looseText(o, "name_ar")});
        }
        return list;
    }();
    return countries;
}

std::optional<CountryModel> CountryList::byCode(const QString &code)
{
    const QString wanted = code.toUpper();
    for (const CountryModel &country : all()) {
        if (country.countryCode == wanted)
            return country;
    }
    return std::nullopt;
}

QList<CountryModel> CountryList::search(const QString &query, const QStringList &excludedCodes, bool english)
{
    const QString needle = query.trimmed();
    QList<CountryModel> found;
    for (const CountryModel &country : all()) {
        if (excludedCodes.contains(country.countryCode, Qt::CaseInsensitive))
            continue;
        // The query is tried against both names whatever the display language; an empty one keeps
        // every country not excluded.
        if (!needle.isEmpty() && !country.name.contains(needle, Qt::CaseInsensitive)
            && !country.nameAr.contains(needle, Qt::CaseInsensitive))
            continue;
        found.append(country);
    }
    QCollator collator(english ? QLocale(QLocale::English) : QLocale(QLocale::Arabic));
    // Sorting uses the name that will be displayed, including the fallback for a missing Arabic
    // one, and equal names keep their file order.
    std::stable_sort(found.begin(), found.end(), [&](const CountryModel &a, const CountryModel &b) {
        return collator.compare(a.localizedName(english), b.localizedName(english)) < 0;
    });
    return found;
}

QList<CountryModel> CountryList::pickable(const QString &query, bool english)
{
    return search(query, leftOut(), english);
}

std::optional<QString> CountryList::nameOf(const QString &code, bool english)
{
    const std::optional<CountryModel> country = byCode(code);
    if (!country)
        return std::nullopt;
    return country->localizedName(english);
}

} // namespace tamsel
