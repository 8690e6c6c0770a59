#include <cstdlib>

#include <ctime>

// Every date test of this program runs in one fixed zone with daylight saving, whatever
// the machine's own zone is. Set before main, before Qt reads the zone.
namespace {
const bool timeZoneSet = [] {
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
    return true;
}();
} // namespace
