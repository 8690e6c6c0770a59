#pragma once

#include <QObject>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// What the manual's views pick by the application language (`AppManualView` in QML).
class AppManualView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    static constexpr int kChevronArabic = 0xF579;  // forward chevron
    static constexpr int kChevronOther = 0xF571;   // back chevron

    // The Material code point of an instruction's chevron: the forward one for "ar", the
    // back one for any other language. The view mirrors it with the text direction.
    Q_INVOKABLE static int chevronCodePoint(const QString &language);
    // The picture of that code point.
    Q_INVOKABLE static QUrl chevronIcon(const QString &language);
};

} // namespace tamsel
