// Invitation links ("/invite?user=...&device=..."). Oracles: any text survives the trip
// through the link's URL-safe Base64 (padded or not, either alphabet); a value that decodes
// gives text that makes the same trip; a link's query either decodes or is refused with
// InviteDecodeError, never another way.
#include "shared/account/inviter_user_model.h"
#include "fuzz_support.h"

#include <QUrl>
#include <QUrlQuery>

using namespace tamsel;

namespace {

void checkRoundTrip(const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    const QByteArray::Base64Options alphabets[] = {QByteArray::Base64UrlEncoding,
                                                   QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals,
                                                   QByteArray::Base64Encoding};
    for (const QByteArray::Base64Options options : alphabets) {
        const QString encoded = QString::fromLatin1(utf8.toBase64(options));
        FUZZ_CHECK(InviterUserModel::decodeInviteValue(encoded) == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = fuzz::text(data, size);
    checkRoundTrip(input);

    try {
        checkRoundTrip(InviterUserModel::decodeInviteValue(input));
    } catch (const InviteDecodeError &) {
    }

    const QUrl link(QStringLiteral("https://tamsel.test/invite?") + input);
    QVariantMap query;
    for (const auto &[key, value] : QUrlQuery(link).queryItems(QUrl::FullyDecoded))
        query.insert(key, value);
    try {
        const InviterUserModel inviter = InviterUserModel::fromInviteQuery(query);
        FUZZ_CHECK(inviter.inviterUserName.has_value() == query.contains(QStringLiteral("user")));
        FUZZ_CHECK(inviter.inviterDeviceId.has_value() == query.contains(QStringLiteral("device")));
        const QJsonObject json = inviter.toJson();
        FUZZ_CHECK(json.size() == 2);
    } catch (const InviteDecodeError &) {
    }
    return 0;
}
