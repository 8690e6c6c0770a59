#pragma once

#include <QMap>
#include <QStringList>

namespace tamsel {

// Reading texts shipped with the application.
class AppPagesContent {
public:
    // The journey's reading texts: page kind (0 to 4) -> 90 texts, element d being the text
    // of day d + 1. Arabic only; a text may hold line breaks. Read once from
    // assets/data/journey_pages.json; a kind the file lacks maps to an empty list.
    static const QMap<int, QStringList> &getAllJourneyPages();

    // Parses the asset's JSON ({"0": [...], ..., "4": [...]}); kinds outside 0-4 and
    // entries that are not texts are left out.
    static QMap<int, QStringList> parseJourneyPages(const QByteArray &json);

    static constexpr int journeyPageKinds = 5;
    static constexpr int journeyDays = 90;
};

} // namespace tamsel
