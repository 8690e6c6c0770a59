#include "color_hex.h"

namespace halo_tally {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

QColor colorFromHex(const QString &text)
{
    qsizetype i = text.startsWith(u'#') ? 1 : 0;
    // Like a text scanner reading a hexadecimal number: leading white space is skipped and
    // an optional "0x" prefix is accepted.
    while (i < text.size() && text[i].isSpace())
        ++i;
    if (i + 2 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X') &&
        hexDigit(text[i + 2]) >= 0)
        i += 2;

    quint64 value = 0;
    bool overflow = false;
    for (; i < text.size(); ++i) {
        const int d = hexDigit(text[i]);
        if (d < 0)
            break;
        if (value > (~quint64(0) >> 4))
            overflow = true; // a scanner that overflows reports the largest value
        value = (value << 4) | quint64(d);
    }
    if (overflow)
        value = ~quint64(0);

    const int r = int((value >> 16) & 0xFF);
    const int g = int((value >> 8) & 0xFF);
    const int b = int(value & 0xFF);
    return QColor::fromRgb(r, g, b);
}

} // namespace halo_tally
