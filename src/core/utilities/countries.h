#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tamsel {

// One country of the country picker: its ISO code, the list's own (English) name, its
// Arabic name and its flag.
struct CountryModel {
    QString countryCode; // ISO 3166-1 alpha-2, upper case
    QString name;        // the list's own name, the one sent to the server
    QString nameAr;      // Arabic name; may be empty

    // The name for the interface language: the Arabic name in Arabic (the plain name when
    // there is none), else the plain name.
    QString localizedName(bool english) const;
    // The flag emoji made of the code's two regional indicator letters.
    QString flagEmoji() const;
    // The flag as a list row shows it: the emoji where an installed font draws it, else
    // nothing (a desktop without an emoji font would show two empty boxes).
    QString shownFlag() const;

    bool operator==(const CountryModel &) const = default;
};

// The table of countries (ISO code, English and Arabic names), read once from the bundled
// list; the onboarding questions, the tribes and the announcements pick from it.
class CountryList {
public:
    // Whether an installed font draws a flag's regional indicator letters (needs the GUI
    // application; asked once).
    static bool flagsDrawable();
    // Codes a country picker never offers.
    static const QStringList &leftOut();

    static const QList<CountryModel> &all();
    static std::optional<CountryModel> byCode(const QString &code);
    // The countries whose code is not excluded and whose English or Arabic name contains
    // `query` (any letter case), ordered by the name shown in the interface language.
    static QList<CountryModel> search(const QString &query, const QStringList &excludedCodes, bool english);
    // What a country picker offers: `search` without the codes of `leftOut()`.
    static QList<CountryModel> pickable(const QString &query, bool english);
    // The name of `code` in the interface language; nothing for a code not in the table.
    static std::optional<QString> nameOf(const QString &code, bool english);
};

} // namespace tamsel
