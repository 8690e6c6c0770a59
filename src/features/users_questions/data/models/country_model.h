#pragma once

#include <QList>
#include <QString>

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

    bool operator==(const CountryModel &) const = default;
};

// The countries of the picker, read once from the bundled list.
class CountryList {
public:
    static const QList<CountryModel> &all();
    static std::optional<CountryModel> byCode(const QString &code);
    // The countries whose code is not excluded and whose English or Arabic name contains
    // `query` (any letter case), ordered by the name shown in the interface language.
    static QList<CountryModel> search(const QString &query, const QStringList &excludedCodes, bool english);
};

} // namespace tamsel
