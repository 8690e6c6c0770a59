/*
 * Builds the diary's requests under /notes and leaves sending and parsing to RestClient. Calls on
 * one note share notePath and differ in their HTTP method and body. The implementing class stays
 * local to this file and is handed out as the interface by create.
 */
#include "features/recovery_notes/domain/recovery_notes_service.h"

#include "core/network/rest_client.h"

#include <QUrl>

namespace tamsel {

namespace {

// Encoding keeps the id one path segment: "a/b" gives /notes/a%2Fb. An empty id would leave just
// "/notes/", so callers need a real one.
QString notePath(const QString &id)
{
    return QStringLiteral("/notes/") + QString::fromUtf8(QUrl::toPercentEncoding(id));
}

class RecoveryNotesServiceImpl final : public RecoveryNotesService, private RestClient {
public:
    using RestClient::RestClient;

    QCoro::Task<RecoveryNotesResponse> getRecoveryNotes(int perPage, int page) override
    {
        return fetchJson<RecoveryNotesResponse>(HttpRequest::get(
            QStringLiteral("/notes"), {{QStringLiteral("per_page"), perPage}, {QStringLiteral("page"), page}}));
    }

    QCoro::Task<SingleRecoveryNoteResponse> getSingleNote(QString id) override
    {
        return fetchJson<SingleRecoveryNoteResponse>(HttpRequest::get(notePath(id)));
    }

    QCoro::Task<GeneralResponseModel> addNote(QJsonObject body) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::post(QStringLiteral("/notes"), QJsonValue(body)));
    }

    QCoro::Task<GeneralResponseModel> updateNote(QString id, QJsonObject body) override
    {
        // An update is a POST too, not a PUT: only the id in the path tells it from addNote.
        return fetchJson<GeneralResponseModel>(HttpRequest::post(notePath(id), QJsonValue(body)));
    }

    QCoro::Task<GeneralResponseModel> deleteNote(QString id) override
    {
        return fetchJson<GeneralResponseModel>(HttpRequest::del(notePath(id)));
    }
};

} // namespace

std::shared_ptr<RecoveryNotesService> RecoveryNotesService::create(std::shared_ptr<HttpClient> dio, QString baseUrl)
{
    return std::make_shared<RecoveryNotesServiceImpl>(std::move(dio), std::move(baseUrl));
}

} // namespace tamsel
