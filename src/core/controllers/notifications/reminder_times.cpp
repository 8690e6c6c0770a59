/*
 * Keeps a reminder's time of day as separate hour and minute texts under keys the caller names,
 * and reads them back into a QTime. A missing half counts as no stored time, while a damaged value
 * throws. Saving also sets an assigned flag, which reading does not look at.
 */
#include "core/controllers/notifications/reminder_times.h"

#include "core/helpers/secure_storage_helper.h"

#include <stdexcept>

namespace tamsel::reminder_times {

namespace {
int wholeNumber(const QString &text, const char *key)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(std::string(key) + " is not a whole number");
    return value;
}
} // namespace

QTime read(const char *hourKey, const char *minuteKey, const QTime &fallback, const SecureStorageHelper &secure)
{
    const auto hour = secure.getData(QString::fromLatin1(hourKey));
    const auto minute = secure.getData(QString::fromLatin1(minuteKey));
    if (!hour || !minute)
        return fallback;
    const QTime time(wholeNumber(*hour, hourKey), wholeNumber(*minute, minuteKey));
    // Whole numbers can still be no time of day: 23 and 59 pass, 24 and 0 throw.
    if (!time.isValid())
        throw std::runtime_error("stored reminder time out of range");
    return time;
}

void save(const char *hourKey, const char *minuteKey, const char *assignedKey, const QTime &time,
          SecureStorageHelper &secure)
{
    secure.saveData(QString::fromLatin1(hourKey), QString::number(time.hour()));
    secure.saveData(QString::fromLatin1(minuteKey), QString::number(time.minute()));
    secure.saveData(QString::fromLatin1(assignedKey), QStringLiteral("1"));
}

} // namespace tamsel::reminder_times
