/*
 * Adapts the tribes' repository to the TribeRoomGateway interface: the room's callers give ids,
 * optionals and a message form, and the helpers and methods here turn them into the form data or
 * bodies the repository takes. Optional values follow two rules: in a sent message an absent one
 * is left out altogether, while in the pin calls its key stays and json::orNull fills it. No
 * method awaits anything, so the repository's task and result pass to the caller as they are.
 */
#include "features/tribes/data/tribe_room_gateway_impl.h"

#include "core/utilities/json_fields.h"
#include "shared/tribe_chat/tribe_room_gateway.h"
#include "shared/tribes/tribes_repository.h"

#include <QFileInfo>
#include <QJsonObject>

namespace tamsel {

namespace {

// Builds the fields of one outgoing message. Only content and is_related_to_prev are always
// present; the rest depend on whether the optional holds a value, so one holding an empty string
// is still added. A text reply "hi" to message "42" gives content=hi, parent_id=42 and
// is_related_to_prev=0, with no image or voice parts.
HttpFormData messageFormOf(const TribeMessageForm &form)
{
    HttpFormData data;
    data.addField(QStringLiteral("content"), form.content);
    // The file part carries the bare name next to the full path: "/tmp/a.jpg" is sent under the
    // name "a.jpg".
    if (form.imagePath)
        data.addFile(QStringLiteral("image"), *form.imagePath, QFileInfo(*form.imagePath).fileName());
    if (form.voicePath)
        data.addFile(QStringLiteral("voice_message"), *form.voicePath, QFileInfo(*form.voicePath).fileName());
    if (form.parentId)
        data.addField(QStringLiteral("parent_id"), *form.parentId);
    if (form.voiceDuration)
        data.addField(QStringLiteral("voice_duration"), *form.voiceDuration);
    // Form fields are text, so the flag travels as "1" or "0", and it is sent even when false.
    data.addField(QStringLiteral("is_related_to_prev"), form.isRelatedToPrev ? QStringLiteral("1") : QStringLiteral("0"));
    return data;
}

// Adding and removing a reaction share this body, so a removal must also name the reaction it
// takes away.
QJsonObject reactionBodyOf(const QString &messageId, const QString &reaction)
{
    return {{QStringLiteral("message_id"), messageId}, {QStringLiteral("reaction"), reaction}};
}

class TribeRoomGatewayImpl final : public TribeRoomGateway {
public:
    explicit TribeRoomGatewayImpl(std::shared_ptr<TribesRepository> repository) : m_repository(std::move(repository)) {}

    // Every call starts on the repository at once; the repository keeps its clients alive.
    QCoro::Task<NetworkResult<TribeMessagesResponse>> getTribeMessages(QString tribeId) override
    {
        return m_repository->getTribeMessages(std::move(tribeId));
    }
    QCoro::Task<NetworkResult<SingleTribeResponse>> getSingleTribe(QString tribeId) override
    {
        return m_repository->getSingleTribe(std::move(tribeId));
    }
    QCoro::Task<NetworkResult<SendTribeMessageResponse>> sendMessage(QString tribeId, TribeMessageForm form) override
    {
        // The form is converted before the repository is called, so the returned task does not
        // depend on this method's own parameter.
        return m_repository->sendMessage(std::move(tribeId), messageFormOf(form));
    }
    QCoro::Task<NetworkResult<TribeUserMessagesResponse>> getTribeUserMessages(QString tribeId, QString userName) override
    {
        // The path's second value is the member's user name, percent-encoded by the client.
        return m_repository->getTribeUserMessages(std::move(tribeId), std::move(userName));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reactToMessage(QString tribeId, QString messageId, QString reaction) override
    {
        return m_repository->reactToMessage(std::move(tribeId), reactionBodyOf(messageId, reaction));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> removeReaction(QString tribeId, QString messageId, QString reaction) override
    {
        return m_repository->removeReaction(std::move(tribeId), reactionBodyOf(messageId, reaction));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> toggleMessagePin(QString tribeId, QString messageId,
                                                                    std::optional<QString> pinTypeId) override
    {
        // One call serves both directions, pinning and unpinning; the caller does not say here
        // which one it wants.
        return m_repository->toggleMessagePin(
            std::move(tribeId), {{QStringLiteral("message_id"), messageId}, {QStringLiteral("pin_type_id"), json::orNull(pinTypeId)}});
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> editPinnedMessage(QString tribeId, QString messageId,
                                                                     std::optional<QString> pinTypeId,
                                                                     std::optional<QString> content) override
    {
        // Both optional keys are always in the body, so an edit of the pin type alone still sends
        // content, with the value json::orNull gives for an absent one.
        return m_repository->updateTribePinnedMessage(std::move(tribeId), {{QStringLiteral("message_id"), messageId},
                                                                           {QStringLiteral("pin_type_id"), json::orNull(pinTypeId)},
                                                                           {QStringLiteral("content"), json::orNull(content)}});
    }
    QCoro::Task<NetworkResult<TribesPinTypesResponse>> getPinTypes() override
    {
        return m_repository->getPinTypes();
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> acceptJoinRequest(QString requestId) override
    {
        // Accepting passes an empty body along with the id, whereas rejecting takes the id alone.
        return m_repository->acceptJoinRequest(std::move(requestId), QJsonObject());
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> rejectJoinRequest(QString requestId) override
    {
        return m_repository->rejectJoinRequest(std::move(requestId));
    }
    QCoro::Task<NetworkResult<GeneralResponseModel>> reportTribeMessage(QString messageId, QString reason) override
    {
        return m_repository->reportTribeMessage({{QStringLiteral("message_id"), messageId}, {QStringLiteral("reason"), reason}});
    }

private:
    std::shared_ptr<TribesRepository> m_repository;
};

} // namespace

std::shared_ptr<TribeRoomGateway> makeTribeRoomGateway(std::shared_ptr<TribesRepository> repository)
{
    return std::make_shared<TribeRoomGatewayImpl>(std::move(repository));
}

} // namespace tamsel
