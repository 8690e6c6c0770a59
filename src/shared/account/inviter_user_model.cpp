/*
 * Carries an inviter's name and device id from an invitation link into a request body.
 * fromInviteQuery() decodes the link's parameters through decodeInviteValue(), which is strict: a
 * malformed value throws InviteDecodeError, so no half-read model is returned. addTo() later
 * merges the fields into the body.
 */
#include "shared/account/inviter_user_model.h"

#include <QByteArray>
#include <QStringDecoder>

namespace tamsel {

QJsonObject InviterUserModel::toJson() const
{
    // An unset field is written as an explicit null, so both keys are present whenever there is an
    // inviter.
    auto value = [](const std::optional<QString> &v) { return v ? QJsonValue(*v) : QJsonValue(QJsonValue::Null); };
    return QJsonObject{{QStringLiteral("inviter_user_name"), value(inviterUserName)},
                       {QStringLiteral("inviter_device_id"), value(inviterDeviceId)}};
}

void InviterUserModel::addTo(QJsonObject &body, const std::optional<InviterUserModel> &inviter)
{
    if (!inviter)
        return;
    const QJsonObject invite = inviter->toJson();
    // insert() replaces a value the body already has under the same key.
    for (auto it = invite.begin(); it != invite.end(); ++it)
        body.insert(it.key(), it.value());
}

QString InviterUserModel::decodeInviteValue(const QString &value)
{
    // toLatin1() cannot represent characters beyond Latin-1, so converting back and comparing
    // exposes them.
    QByteArray data = value.toLatin1();
    if (value.size() != data.size() || QString::fromLatin1(data) != value)
        throw InviteDecodeError("invitation value is not Base64");
    // Accept the standard alphabet as well as the URL-safe one.
    data.replace('+', '-').replace('/', '_');
    const qsizetype padStart = data.indexOf('=');
    if (padStart >= 0) {
        // Padding only at the end, and only as much as a quad needs.
        const QByteArray padding = data.mid(padStart);
        // "TQ==" passes with 4 characters and 2 of padding, leaving "TQ"; "TQ=" fails because 3 is
        // not a multiple of 4.
        if (padding.count('=') != padding.size() || padding.size() > 2 || data.size() % 4 != 0)
            throw InviteDecodeError("invitation value has bad padding");
        data.chop(padding.size());
    }
    // A single leftover character carries 6 bits, too few for a byte, so 5 characters can never be
    // valid.
    if (data.size() % 4 == 1)
        throw InviteDecodeError("invitation value has a bad length");
    for (char c : std::as_const(data)) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
                        || c == '_';
        if (!ok)
            throw InviteDecodeError("invitation value is not Base64");
    }
    const auto decoded = QByteArray::fromBase64Encoding(
        data, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw InviteDecodeError("invitation value is not Base64");

    // Stateless makes a multi-byte character cut off at the end count as an error instead of being
    // held for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(decoded.decoded);
    if (utf8.hasError())
        throw InviteDecodeError("invitation value is not UTF-8 text");
    return text;
}

InviterUserModel InviterUserModel::fromInviteQuery(const QVariantMap &queryParameters)
{
    InviterUserModel model;
    // A missing parameter leaves its field unset, whereas one that is present but empty decodes to
    // an empty text.
    if (queryParameters.contains(QStringLiteral("user")))
        model.inviterUserName = decodeInviteValue(queryParameters.value(QStringLiteral("user")).toString());
    if (queryParameters.contains(QStringLiteral("device")))
        model.inviterDeviceId = decodeInviteValue(queryParameters.value(QStringLiteral("device")).toString());
    return model;
}

} // namespace tamsel
