/*
 * Reads date texts into QDateTime, writes dates by letter patterns in a chosen language, and words
 * ages and countdowns relative to `clockNow()`. ISO text goes through `parseIso`, which tries a
 * reader with fixed positions before the slower regular expression. Formatting expands a skeleton
 * to a pattern, then walks it and hands each run of one letter to `field`. No method reports an
 * error: depending on the method, unreadable input comes back as the same text, as the current
 * time or as zeros, so callers cannot always tell a failure from a value.
 */
#include "core/utilities/app_date_formatter.h"

#include <QCoreApplication>

#include "core/utilities/app_session.h"
#include "core/utilities/clock.h"
#include "core/utilities/account_facts.h"

#include <QLocale>
#include <QRegularExpression>

namespace tamsel {

namespace {

// ---- Names and digits of the two application languages ----

struct DateNames {
    // Looked up with `month() - 1` and `dayOfWeek() - 1`, so both the order and the full length of
    // each list matter.
    QStringList monthsLong, monthsShort; // January first
    QStringList daysLong, daysShort;     // Monday first
    QString am, pm;
};

const DateNames &englishNames()
{
    static const DateNames names{
        {"January", "February", "March", "April", "May", "June", "July", "August", "September",
         "October", "November", "December"},
        {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"},
        {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"},
        {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"},
        QStringLiteral("AM"),
        QStringLiteral("PM")};
    return names;
}

// The Arabic names are Qt's locale data for Arabic (the same for the short forms).
const DateNames &arabicNames()
{
    static const DateNames names = [] {
        const QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        QStringList months, days;
        for (int month = 1; month <= 12; ++month)
            months << arabic.monthName(month, QLocale::LongFormat);
        for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
            days << arabic.dayName(day, QLocale::LongFormat);
        return DateNames{months, months, days, days, arabic.amText(), arabic.pmText()};
    }();
    return names;
}

// What `format` needs to write one language: the code picks the skeleton's field order, the names
// fill the text fields, and `zero` shifts the digits.
struct DateLanguage {
    QString code;
    DateNames names;
    QChar zero; // first of the ten digits
};

DateLanguage languageFor(const std::optional<QString> &requested)
{
    // Without a language the default one (English names, Western digits) is used.
    const QString code = (requested && !requested->isEmpty() ? *requested : QStringLiteral("en")).toLower();
    // Region forms such as "ar_EG" collapse to the bare code, because `expandSkeleton` compares
    // with exactly "ar" to choose the day-first order.
    if (code == QLatin1String("ar") || code.startsWith(QLatin1String("ar_")) || code.startsWith(QLatin1String("ar-")))
        return {QStringLiteral("ar"), arabicNames(), QChar(0x0660)};
    if (code == QLatin1String("en") || code.startsWith(QLatin1String("en_")) || code.startsWith(QLatin1String("en-")))
        return {QStringLiteral("en"), englishNames(), QLatin1Char('0')};
    // Any other language takes its names from QLocale. Day 1 is Monday in Qt, which keeps the
    // lists in the order `field` expects.
    const QLocale locale(code);
    DateNames names;
    for (int m = 1; m <= 12; ++m) {
        names.monthsLong << locale.standaloneMonthName(m, QLocale::LongFormat);
        names.monthsShort << locale.standaloneMonthName(m, QLocale::ShortFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        names.daysLong << locale.dayName(d, QLocale::LongFormat);
        names.daysShort << locale.dayName(d, QLocale::ShortFormat);
    }
    names.am = locale.amText();
    names.pm = locale.pmText();
    const QString zero = locale.zeroDigit();
    // A QChar holds one UTF-16 unit. A zero digit that needs two does not fit, so such a language
    // gets Western digits.
    return {code, names, zero.size() == 1 ? zero.at(0) : QLatin1Char('0')};
}

// Locale patterns of the skeletons the screens use.
QString expandSkeleton(const QString &pattern, const QString &language)
{
    const bool ar = language == QLatin1String("ar");
    if (pattern == QLatin1String("yMMMd"))
        return ar ? QStringLiteral("d MMM y") : QStringLiteral("MMM d, y");
    if (pattern == QLatin1String("yMMMMd"))
        return ar ? QStringLiteral("d MMMM y") : QStringLiteral("MMMM d, y");
    if (pattern == QLatin1String("MMMd"))
        return ar ? QStringLiteral("d MMM") : QStringLiteral("MMM d");
    if (pattern == QLatin1String("MMMMd"))
        return ar ? QStringLiteral("d MMMM") : QStringLiteral("MMMM d");
    // Full patterns pass through unchanged, and so does a skeleton not listed above, whose letters
    // are then read as plain fields.
    return pattern;
}

QString number(qint64 value, int width, QChar zero)
{
    // `width` is a minimum: 7 at width 2 gives "07", while 2024 at width 1 stays "2024".
    QString text = QString::number(value).rightJustified(width, QLatin1Char('0'));
    if (zero != QLatin1Char('0')) {
        for (QChar &c : text) {
            // Each Western digit moves by its distance from '0': with U+0660 as zero, 7 becomes
            // U+0667. Other characters, such as a minus sign, stay.
            if (c.isDigit())
                c = QChar(zero.unicode() + (c.unicode() - u'0'));
        }
    }
    return text;
}

// Writes one run of `count` equal letters. The clock values are read as `dt` holds them, with no
// conversion between UTC and local time.
QString field(QChar letter, int count, const QDateTime &dt, const DateLanguage &lang)
{
    const QDate date = dt.date();
    const QTime time = dt.time();
    switch (letter.unicode()) {
    case u'y':
        // Only "yy" shortens the year: 2024 gives "24" there, and "2024" for both "y" and "yyyy".
        return count == 2 ? number(date.year() % 100, 2, lang.zero) : number(date.year(), count, lang.zero);
    case u'M':
    case u'L':
        if (count >= 4)
            return lang.names.monthsLong.at(date.month() - 1);
        if (count == 3)
            return lang.names.monthsShort.at(date.month() - 1);
        return number(date.month(), count, lang.zero);
    case u'd':
        return number(date.day(), count, lang.zero);
    case u'E':
        return count >= 4 ? lang.names.daysLong.at(date.dayOfWeek() - 1)
                          : lang.names.daysShort.at(date.dayOfWeek() - 1);
    case u'H':
        return number(time.hour(), count, lang.zero);
    case u'k':
        // Counts 1 to 24, so midnight is 24.
        return number(time.hour() == 0 ? 24 : time.hour(), count, lang.zero);
    case u'h':
        // Counts 1 to 12: hours 0 and 12 both give 12, and 15 gives 3. The 'K' field below counts
        // 0 to 11 instead.
        return number(time.hour() % 12 == 0 ? 12 : time.hour() % 12, count, lang.zero);
    case u'K':
        return number(time.hour() % 12, count, lang.zero);
    case u'm':
        return number(time.minute(), count, lang.zero);
    case u's':
        return number(time.second(), count, lang.zero);
    case u'S': {
        const QString millis = number(time.msec(), 3, lang.zero);
        // Cuts the three digits or extends them on the right, as a fraction needs: 45 ms is "04"
        // for two letters and "04500" for five.
        return count <= 3 ? millis.left(count) : millis + number(0, count - 3, lang.zero);
    }
    case u'a':
        return time.hour() < 12 ? lang.names.am : lang.names.pm;
    default:
        return QString(count, letter); // not a field letter: kept as written
    }
}

// Walks the pattern once. Each branch must move `i` forward, or the loop would not end.
QString format(const QDateTime &dt, const QString &rawPattern, const DateLanguage &lang)
{
    const QString pattern = expandSkeleton(rawPattern, lang.code);
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // Quoted text; '' is a single quote inside or outside quotes.
            if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                out += QLatin1Char('\'');
                i += 2;
                continue;
            }
            // Inside quotes letters are copied, not read as fields: at three o'clock `h
            // 'o''clock'` gives "3 o'clock". A quote that is never closed runs to the end of the
            // pattern.
            ++i;
            while (i < pattern.size()) {
                if (pattern.at(i) == QLatin1Char('\'')) {
                    if (i + 1 < pattern.size() && pattern.at(i + 1) == QLatin1Char('\'')) {
                        out += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                out += pattern.at(i++);
            }
        } else if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))) {
            // The length of the run chooses the form of the field, so "dd/MM/yyyy" makes three
            // calls to `field`, with counts 2, 2 and 4.
            qsizetype end = i;
            while (end < pattern.size() && pattern.at(end) == c)
                ++end;
            out += field(c, int(end - i), dt, lang);
            i = end;
        } else {
            out += c;
            ++i;
        }
    }
    return out;
}

// ---- Relative times ----

// Whole days from `from` to `to`: whole spans of 24 hours of elapsed time, truncated toward
// zero (negative when `to` is earlier).
qint64 wholeDaysBetween(const QDateTime &from, const QDateTime &to)
{
    constexpr qint64 msecsPerDay = 24LL * 60 * 60 * 1000;
    // A span shorter than 24 hours gives 0 in either direction, so zero days can still mean that
    // `to` is earlier, or that midnight lies between the two.
    return from.msecsTo(to) / msecsPerDay;
}

QString daysText(qint64 n, const QDateTime &date)
{
    if (n == 0)
        return QCoreApplication::translate("AppDateFormatter", "Today");
    if (n == 1)
        return QCoreApplication::translate("AppDateFormatter", "A day ago");
    if (n == 2)
        return QCoreApplication::translate("AppDateFormatter", "2 days ago");
    // Reached from three days on, and also for negative counts, so a date a day or more ahead is
    // written out. It has English digits whatever the application's language.
    return format(date, QStringLiteral("dd/MM/yyyy"), {QStringLiteral("en"), englishNames(), QLatin1Char('0')});
}

QString minutesText(qint64 n)
{
    if (n == 0)
        return QCoreApplication::translate("AppDateFormatter", "now");
    if (n == 1)
        return QCoreApplication::translate("AppDateFormatter", "a minute ago");
    return QCoreApplication::translate("AppDateFormatter", "%1 minutes ago").arg(n);
}

QString hoursText(qint64 n)
{
    if (n == 1)
        return QCoreApplication::translate("AppDateFormatter", "one hour ago");
    return QCoreApplication::translate("AppDateFormatter", "%1 ago").arg(n);
}

// `hoursBelow`: up to which hour count the hours texts are used (12 or 24); later on the
// same day is "Today".
QString relativeText(const QDateTime &date, int hoursBelow)
{
    // Read once, so that the days and the minutes are measured against the same moment.
    const QDateTime now = clockNow();
    const qint64 days = wholeDaysBetween(date, now);
    if (days != 0)
        return daysText(days, date);
    // A time later than now within the same day (clock skew between the device and the
    // server) reads as "now" rather than a negative count.
    const qint64 minutes = std::max<qint64>(0, date.secsTo(now) / 60);
    if (minutes < 60)
        return minutesText(minutes);
    // With a limit of 12, an age of 11 h 59 min still counts as 11 hours and 12 h becomes "Today".
    // With 24 the hours text covers the rest, since 24 hours already make a day above.
    if (minutes / 60 < hoursBelow)
        return hoursText(minutes / 60);
    return daysText(0, date);
}

// ---- Fast readers of the common shapes (ASCII digits only) ----

// The value of `count` ASCII digits at `at`, or -1.
int asciiNumber(QStringView text, qsizetype at, qsizetype count)
{
    // Callers may ask beyond the end of the text; -1 then means "not this shape", as it does for a
    // character that is no digit.
    if (at < 0 || at + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return -1;
        // Callers ask for at most four digits, so the int cannot overflow.
        value = value * 10 + (c - u'0');
    }
    return value;
}

// "YYYY-MM-DD", optionally followed by "[ T]HH:MM:SS", a fraction and "Z": what the server
// sends. Any other shape gives nothing and is left to the full pattern, so both readers give
// the same result wherever this one answers.
std::optional<std::optional<QDateTime>> readCommonIso(QStringView text)
{
    // The two optionals answer different questions. An empty outer one means that the shape is not
    // handled here and the full pattern must try; a set outer one with an empty inner one means
    // that the shape fits but the date or time is impossible, as in "2024-02-30", and parsing ends
    // there.
    const int year = asciiNumber(text, 0, 4);
    const int month = asciiNumber(text, 5, 2);
    const int day = asciiNumber(text, 8, 2);
    // The number checks come first: a day read at 8 and 9 proves ten characters, so the separators
    // at 4 and 7 exist.
    if (year < 0 || month < 0 || day < 0 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const QDate date(year, month, day);
    if (text.size() == 10)
        return date.isValid() ? std::optional<QDateTime>(QDateTime(date, QTime(0, 0), Qt::LocalTime)) : std::nullopt;
    const int hour = asciiNumber(text, 11, 2);
    const int minute = asciiNumber(text, 14, 2);
    const int second = asciiNumber(text, 17, 2);
    // In the same way, seconds read at 17 and 18 prove that the separators before them exist.
    if (hour < 0 || minute < 0 || second < 0 || (text[10] != u'T' && text[10] != u' ') || text[13] != u':'
        || text[16] != u':')
        return std::nullopt;
    qsizetype at = 19;
    int msec = 0;
    if (at < text.size() && text[at] == u'.') {
        qsizetype digits = 0;
        while (at + 1 + digits < text.size() && asciiNumber(text, at + 1 + digits, 1) >= 0)
            ++digits;
        if (digits == 0)
            return std::nullopt;
        // Keeps milliseconds: ".5" gives 500 and ".123456" gives 123. Digits past the third are
        // skipped but must still be consumed for the end check below.
        for (qsizetype i = 0; i < 3; ++i)
            msec = msec * 10 + (i < digits ? asciiNumber(text, at + 1 + i, 1) : 0);
        at += 1 + digits;
    }
    bool utc = false;
    if (at < text.size() && (text[at] == u'Z' || text[at] == u'z')) {
        utc = true;
        ++at;
    }
    // Whatever is left over, such as the offset "+03:00", sends the text to the full pattern.
    if (at != text.size())
        return std::nullopt;
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        return std::optional<QDateTime>();
    return std::optional<QDateTime>(QDateTime(date, time, utc ? Qt::UTC : Qt::LocalTime));
}

} // namespace

std::optional<QDateTime> AppDateFormatter::parseIso(const QString &text)
{
    // Shorter texts, such as the compact "20240131", can only match the pattern below.
    if (text.size() >= 10) {
        if (std::optional<std::optional<QDateTime>> common = readCommonIso(text))
            return *common;
    }
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([+-]?\d{4,6})-?(\d\d)-?(\d\d))"                                // day
        R"((?:[ T](\d\d)(?::?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?)?)"          // time
        R"(( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?\z)"));                    // zone
    // Groups 1 to 3 are the date, 4 to 6 the time, 7 the fraction, 8 the whole zone, and 9 to 11
    // the sign, hours and minutes of its offset.
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    int msec = 0;
    if (!m.captured(7).isEmpty())
        msec = m.captured(7).left(3).leftJustified(3, QLatin1Char('0')).toInt();
    // Parts that were left out capture nothing and convert to 0, so a date alone means midnight.
    const QTime time(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt(), msec);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    if (m.captured(8).isEmpty())
        return QDateTime(date, time, Qt::LocalTime);
    QDateTime utc(date, time, Qt::UTC);
    if (!m.captured(9).isEmpty()) {
        const int offset = m.captured(10).toInt() * 3600 + m.captured(11).toInt() * 60;
        // An offset ahead of UTC is subtracted: 12:00+03:00 becomes 09:00 UTC. The result stays in
        // UTC, and formatting it shows the UTC clock.
        utc = utc.addSecs(m.captured(9) == QLatin1String("+") ? -offset : offset);
    }
    return utc;
}

QString AppDateFormatter::dateToString(const QDateTime &date)
{
    return dateToFormat(date, QStringLiteral("dd/MM/yyyy"), QStringLiteral("en"));
}

QString AppDateFormatter::dateToFormat(const QDateTime &date, const QString &pattern,
                                       const std::optional<QString> &locale)
{
    if (!date.isValid())
        return {};
    return format(date, pattern, languageFor(locale));
}

QString AppDateFormatter::dateStringToFormat(const QString &text, const QString &pattern,
                                             const std::optional<QString> &locale)
{
    const std::optional<QDateTime> parsed = parseIso(text);
    // Text that cannot be read is returned as it came, so a view still has something to show.
    return parsed ? dateToFormat(*parsed, pattern, locale) : text;
}

QDateTime AppDateFormatter::textToDate(const QString &text)
{
    // Open at the end: seconds or anything else after the minutes are ignored. Single digits are
    // accepted, as in "2024-1-5 9:30".
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{4})-(\d{1,2})-(\d{1,2}) (\d{1,2}):(\d{1,2}))"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (m.hasMatch()) {
        const QDate date(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QTime time(m.captured(4).toInt(), m.captured(5).toInt());
        if (date.isValid() && time.isValid())
            return QDateTime(date, time, Qt::LocalTime);
    }
    // A bad text yields the current time, so a caller that must notice the failure has to check
    // the form first, as `getDateDifferenceInDHM` does.
    return clockNow();
}

QTime AppDateFormatter::stringToTimeOfDay(const QString &text)
{
    // "HH:MM" and "HH:MM:..." (nearly every value) without the pattern.
    if (text.size() >= 5 && text[2] == u':' && (text.size() == 5 || text[5] == u':')) {
        const int hour = asciiNumber(text, 0, 2);
        const int minute = asciiNumber(text, 3, 2);
        if (hour >= 0 && minute >= 0) {
            // An impossible time such as "25:00" fails here and again at the pattern below, and
            // ends as the current time.
            const QTime time(hour, minute);
            if (time.isValid())
                return time;
        }
    }
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,2}):(\d{1,2})(?::|\z))"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (m.hasMatch()) {
        const QTime time(m.captured(1).toInt(), m.captured(2).toInt());
        if (time.isValid())
            return time;
    }
    const QTime now = clockNow().time();
    // Drops the seconds, so the fallback is in whole minutes like a time that was read.
    return QTime(now.hour(), now.minute());
}

QString AppDateFormatter::timeOfDayToString(const QTime &time)
{
    // Pads both parts to two Western digits whatever the language: 9:05 becomes "09:05", a form
    // `stringToTimeOfDay` reads back.
    return QStringLiteral("%1:%2")
        .arg(time.hour(), 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'));
}

std::array<int, 3> AppDateFormatter::getDateDifferenceInDHM(const QString &text)
{
    // A countdown: days, hours and minutes of the real time left, so that they add up. The
    // local "yyyy-MM-dd HH:mm" form, or an ISO time as the server writes it (the forum's next
    // posting time); anything else has no time left.
    static const QRegularExpression localForm(QStringLiteral(R"(^\d{4}-\d{1,2}-\d{1,2} \d{1,2}:\d{1,2})"));
    QDateTime target;
    // Tested before `textToDate` is called, because that method answers an unreadable text with
    // the current time instead of failing.
    if (localForm.match(text).hasMatch()) {
        target = textToDate(text);
    } else if (const std::optional<QDateTime> parsed = parseIso(text)) {
        target = *parsed;
    } else {
        return {0, 0, 0};
    }
    const qint64 secondsLeft = clockNow().secsTo(target);
    if (secondsLeft <= 0)
        return {0, 0, 0};
    const qint64 minutes = secondsLeft / 60;
    // For 93784 seconds there are 1563 whole minutes: 1563 / 1440 is 1 day, 26 % 24 is 2 hours and
    // 1563 % 60 is 3 minutes. The remaining 4 seconds are dropped.
    return {int(minutes / (24 * 60)), int(minutes / 60 % 24), int(minutes % 60)};
}

QString AppDateFormatter::dateStringToTimeAgo(const QString &isoText)
{
    const std::optional<QDateTime> parsed = parseIso(isoText);
    // From twelve hours on, an age below a day reads "Today".
    return parsed ? relativeText(*parsed, 12) : isoText;
}

QString AppDateFormatter::getPostDateString(const QString &isoText)
{
    const std::optional<QDateTime> parsed = parseIso(isoText);
    if (!parsed)
        return isoText;
    const AccountFacts *user = AccountFacts::current();
    // The time is moved by the user's whole-hour offset before it is compared with now: with
    // offset 3, 09:00 counts as 12:00. Without an account the offset is 0.
    return relativeText(parsed->addSecs(qint64(user ? user->timezoneOffset() : 0) * 3600), 24);
}

} // namespace tamsel
