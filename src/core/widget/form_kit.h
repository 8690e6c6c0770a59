#pragma once

#include <QDate>
#include <QObject>
#include <QQmlEngine>
#include <QString>

namespace tamsel {

// The rules behind the administration forms' fields (`FormKit` in QML): which day a date box
// opens its picker on, the days a picker offers, how a time of day is shown and the checks of
// required fields and links. The fields only show what they are given.
class FormKit : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(FormKit)
    QML_SINGLETON

public:
    // The last day a date box offers.
    static QDate latestDay() { return QDate(2050, 1, 1); }

    static FormKit *create(QQmlEngine *, QJSEngine *);

    // The day a date box's picker opens on: the shown day ("yyyy-MM-dd"), today when the text
    // is empty or no date; never before `earliest` (when valid) nor after the last day.
    Q_INVOKABLE static QDate pickerDay(const QString &text, const QDate &earliest);
    // A day from the picker's wheels: the day of the month cut to the month's length, then
    // kept between `earliest` (when valid) and the last day.
    Q_INVOKABLE static QDate clampDay(int year, int month, int day, const QDate &earliest);
    Q_INVOKABLE static int daysInMonth(int year, int month);
    // The years a picker offers: from `earliest`'s year (or 2020) to the last day's.
    Q_INVOKABLE static int firstYear(const QDate &earliest);
    Q_INVOKABLE static int lastYear() { return latestDay().year(); }
    // A time of day as the device's short time format writes it.
    Q_INVOKABLE static QString timeText(int hour, int minute);
    // "field required" when the trimmed text is empty, else "".
    Q_INVOKABLE static QString requiredError(const QString &text);
    // "field required", "Enter a valid url" (not a web link), else "".
    Q_INVOKABLE static QString linkError(const QString &text);

private:
    FormKit() = default;
};

} // namespace tamsel
