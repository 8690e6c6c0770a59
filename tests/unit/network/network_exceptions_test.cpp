/*
 * Pins down how a failed call becomes a NetworkExceptions value: by HTTP status for a response
 * whose body is a JSON object, and by the kind of thrown object where there is no response. The
 * tests then read such values back as text and validation errors, and check the result wrapper and
 * two JSON models that carry answers to callers. Responses and exceptions are built by hand and
 * passed straight to the mapping functions, so no network or service locator is involved. The
 * tests share only constants, so they can run in any order.
 */
#include "core/network/download_service.h"
#include "core/network/http_exception.h"
#include "core/network/models/general_response_model.h"
#include "core/network/models/paginate_model.h"
#include "core/network/network_exceptions.h"
#include "core/network/network_result.h"
#include "support/fake_network.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace tamsel;
using Case = NetworkExceptions::Case;

namespace {

HttpResponse answer(int status, const QJsonValue &data)
{
    HttpResponse r;
    r.statusCode = status;
    r.data = data;
    return r;
}

// The request is a bare placeholder: the expected values below depend on the status and the body
// alone.
HttpException badResponse(int status, const QJsonValue &data)
{
    return HttpException(HttpException::Type::badResponse, HttpRequest::get("/x"), answer(status, data));
}

// The message and the field error have different texts, so a mapping that mixed up the two would
// fail the comparison.
const QJsonObject kBody{{"message", "server says"}, {"errors", QJsonObject{{"email", "taken"}}}};
// What the "errors" object of kBody has to parse to. Fields not named here keep their defaults, so
// an extra field error in the parsed value would break equality.
const ValidationModel kValidation{.email = QStringLiteral("taken")};

} // namespace

// The table doesn't follow the usual HTTP names: 302 gives notFound, 404 gives conflict just as
// 409 does, and 402 and 403 share methodNotAllowed. For 408 and 503 the server's message is
// dropped, while the validation errors are kept in every row. 418 and 502 stand for statuses
// without a case of their own; they give defaultError with the number in the text instead of
// "server says".
TEST(HandleResponse, MapsEveryStatusOfTheTable)
{
    struct Row { int status; NetworkExceptions expected; };
    const Row rows[] = {
        {302, NetworkExceptions::notFound("server says", kValidation)},
        {400, NetworkExceptions::badRequest("server says", kValidation)},
        {401, NetworkExceptions::unauthorizedRequest("server says", kValidation)},
        {402, NetworkExceptions::methodNotAllowed("server says", kValidation)},
        {403, NetworkExceptions::methodNotAllowed("server says", kValidation)},
        {404, NetworkExceptions::conflict("server says", kValidation)},
        {408, NetworkExceptions::requestTimeout(kValidation)},
        {409, NetworkExceptions::conflict("server says", kValidation)},
        {422, NetworkExceptions::unableToProcess("server says", kValidation)},
        {500, NetworkExceptions::internalServerError("server says", kValidation)},
        {503, NetworkExceptions::serviceUnavailable(kValidation)},
        {418, NetworkExceptions::defaultError("Received invalid status code: 418", kValidation)},
        {502, NetworkExceptions::defaultError("Received invalid status code: 502", kValidation)},
    };
    // The status is streamed into the assertion because a failure inside the loop would otherwise
    // not tell which row broke.
    for (const Row &row : rows)
        EXPECT_EQ(NetworkExceptions::getDioException(badResponse(row.status, kBody)), row.expected) << row.status;
}

// Follows one realistic body through both accessors: the top-level message comes out as the error
// text, the entry under "errors" as a field of the validation model.
TEST(HandleResponse, A422GivesTheMessageAndTheFieldErrors)
{
    const QJsonObject body{{"success", false},
                           {"message", "The email has already been taken."},
                           {"errors", QJsonObject{{"email", "The email has already been taken."}}}};
    const NetworkExceptions e = NetworkExceptions::getDioException(badResponse(422, body));
    EXPECT_EQ(e.kind(), Case::unableToProcess);
    EXPECT_EQ(NetworkExceptions::getErrorMessage(e), "The email has already been taken.");
    // Has to be an ASSERT: the next lines dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(NetworkExceptions::getValidation(e).has_value());
    EXPECT_EQ(NetworkExceptions::getValidation(e)->email, "The email has already been taken.");
    // A field the server didn't mention stays nullopt rather than becoming an empty string, so "no
    // error" and "empty error" can be told apart.
    EXPECT_EQ(NetworkExceptions::getValidation(e)->password, std::nullopt);
}

// The body's shape is checked before the status counts: 500 with an object gives
// internalServerError in the table above, but with a string, null or an array it gives
// unexpectedError. The empty text keeps a proxy's HTML page from being shown as a message.
TEST(HandleResponse, BodiesThatAreNoJsonObjectGiveAnUnexpectedErrorWithoutText)
{
    const QJsonValue bodies[] = {
        QJsonValue(QStringLiteral("<html><body><h1>502 Bad Gateway</h1></body></html>")),
        QJsonValue(), // empty body
        QJsonValue(QJsonArray{QJsonValue(1), QJsonValue(2)}),
    };
    for (const QJsonValue &body : bodies) {
        const NetworkExceptions e = NetworkExceptions::getDioException(badResponse(500, body));
        EXPECT_EQ(e, NetworkExceptions::unexpectedError());
        EXPECT_EQ(NetworkExceptions::getErrorMessage(e), "");
    }
    // No response at all ends in the same value as an unreadable one.
    EXPECT_EQ(NetworkExceptions::handleResponse(std::nullopt), NetworkExceptions::unexpectedError());
}

// Errors arrive here as std::exception_ptr, so the mapping has to recover the type itself. Two
// rows guard the edges: a thrown int is not a std::exception, and a null pointer must be caught
// before any rethrow, because rethrowing a null exception_ptr is undefined.
TEST(GetDioException, MapsEveryKindOfThrownObject)
{
    // Builds an HttpException with no response attached, so only its type can decide the outcome.
    const auto transport = [](HttpException::Type type) {
        return std::make_exception_ptr(HttpException(type, HttpRequest::get("/x")));
    };
    struct Row { const char *what; std::exception_ptr thrown; NetworkExceptions expected; };
    // Timeouts, connection errors and socket errors all count as having no connection, whereas a
    // bad certificate is unexpected. Only the JSON shape error passes its own text on; the texts
    // of out_of_range and runtime_error are dropped. A cancelled download ends like a cancelled
    // request, so callers need to handle just one cancelled case.
    const Row rows[] = {
        {"connect timeout", transport(HttpException::Type::connectionTimeout), NetworkExceptions::noInternetConnection()},
        {"send timeout", transport(HttpException::Type::sendTimeout), NetworkExceptions::noInternetConnection()},
        {"receive timeout", transport(HttpException::Type::receiveTimeout), NetworkExceptions::noInternetConnection()},
        {"connection error", transport(HttpException::Type::connectionError), NetworkExceptions::noInternetConnection()},
        {"cancel", transport(HttpException::Type::cancel), NetworkExceptions::requestCancelled()},
        {"bad certificate", transport(HttpException::Type::badCertificate), NetworkExceptions::unexpectedError()},
        {"unknown", transport(HttpException::Type::unknown), NetworkExceptions::unexpectedError()},
        {"socket", std::make_exception_ptr(SocketException("reset")), NetworkExceptions::noInternetConnection()},
        {"json shape", std::make_exception_ptr(JsonTypeError::mismatch(QJsonValue("x"), "object")),
         NetworkExceptions::unableToProcess("type 'string' is not a subtype of type 'object'")},
        {"other fault", std::make_exception_ptr(std::out_of_range("index")), NetworkExceptions::unexpectedError()},
        {"download", std::make_exception_ptr(std::runtime_error("Failed to download file")), NetworkExceptions::unexpectedError()},
        {"download cancelled", std::make_exception_ptr(DownloadCancelled()), NetworkExceptions::requestCancelled()},
        {"not an exception", std::make_exception_ptr(42), NetworkExceptions::unexpectedError()},
        {"nothing", std::exception_ptr(), NetworkExceptions::unexpectedError()},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NetworkExceptions::getDioException(row.thrown), row.expected) << row.what;
}

// Three groups: cases that return the text they were built with, cases with a fixed text (timeout,
// no connection, format), and cases that give an empty string (cancelled, service unavailable,
// unexpected). Code that displays the text has to cope with the empty one.
TEST(GetErrorMessage, GivesTheTextOfEachCase)
{
    struct Row { NetworkExceptions e; QString text; };
    const Row rows[] = {
        {NetworkExceptions::requestCancelled(), ""},
        {NetworkExceptions::unauthorizedRequest("r"), "r"},
        {NetworkExceptions::badRequest("r"), "r"},
        {NetworkExceptions::notFound("r"), "r"},
        {NetworkExceptions::methodNotAllowed("r"), "r"},
        {NetworkExceptions::requestTimeout(), "Request timeout"},
        {NetworkExceptions::conflict("r"), "r"},
        {NetworkExceptions::internalServerError("r"), "r"},
        {NetworkExceptions::serviceUnavailable(), ""},
        {NetworkExceptions::noInternetConnection(), "No internet connection"},
        {NetworkExceptions::formatException(), "Something went wrong"},
        {NetworkExceptions::unableToProcess("e"), "e"},
        {NetworkExceptions::defaultError("e"), "e"},
        {NetworkExceptions::unexpectedError(), ""},
    };
    for (const Row &row : rows)
        EXPECT_EQ(NetworkExceptions::getErrorMessage(row.e), row.text) << row.e;
}

// Equality takes in the text, the case and the validation errors; each inequality below changes
// just one of them. The table tests in this file rely on this, since they compare whole values.
TEST(NetworkExceptions, ValueEquality)
{
    EXPECT_EQ(NetworkExceptions::badRequest("a"), NetworkExceptions::badRequest("a"));
    EXPECT_NE(NetworkExceptions::badRequest("a"), NetworkExceptions::badRequest("b"));
    EXPECT_NE(NetworkExceptions::badRequest("a"), NetworkExceptions::notFound("a"));
    EXPECT_NE(NetworkExceptions::badRequest("a", kValidation), NetworkExceptions::badRequest("a"));
}

// The two handlers return values that can't be confused: success doubles 3 to 6, failure gives -1,
// so running the wrong one shows at once.
TEST(NetworkResult, WhenRunsExactlyOneHandlerAndResultsCompareByValue)
{
    const NetworkResult<int> ok = Success<int>{3};
    const NetworkResult<int> failed = Failure{NetworkExceptions::noInternetConnection()};
    EXPECT_EQ(ok.when([](int v) { return v * 2; }, [](const NetworkExceptions &) { return -1; }), 6);
    EXPECT_EQ(failed.when([](int v) { return v; }, [](const NetworkExceptions &) { return -1; }), -1);
    EXPECT_EQ(ok, NetworkResult<int>(Success<int>{3}));
    EXPECT_NE(ok, failed);
}

TEST(GeneralResponseModel, ReadsFallbacksAndWritesTheEnvelope)
{
    struct Row { const char *json; QString message; bool status; };
    // The message is taken from "message", else from "error"; the status from "success", else from
    // "status". A null counts as missing, which the third row shows: both first choices are null,
    // so "e" and false come from the second ones. With neither key present the results are an
    // empty string and false.
    const Row rows[] = {
        {R"({"success": true, "message": "done"})", "done", true},
        {R"({"status": true, "error": "chat says"})", "chat says", true},
        {R"({"success": null, "status": false, "message": null, "error": "e"})", "e", false},
        {R"({})", "", false},
    };
    for (const Row &row : rows) {
        const auto m = GeneralResponseModel::fromJson(QJsonDocument::fromJson(row.json).object());
        EXPECT_EQ(m.message, row.message) << row.json;
        EXPECT_EQ(m.status, row.status) << row.json;
    }

    // A field error may also be an array, of which the first entry is kept: "too short" here, with
    // "x" ignored.
    const auto m = GeneralResponseModel::fromJson(QJsonDocument::fromJson(
        R"({"success": false, "message": "wait", "errors": {"password": ["too short", "x"]},
            "remaining_time": {"days": 1, "hours": 2, "minutes": 3}})").object());
    EXPECT_EQ(m.errors->password, "too short");
    EXPECT_EQ(m.remainingTime, (JoinTribeRemainingTime{1, 2, 3}));
    // A remaining time of the wrong type is read as absent instead of throwing.
    EXPECT_FALSE(GeneralResponseModel::fromJson(QJsonObject{{"remaining_time", "soon"}}).remainingTime.has_value());
    // Writing is not the inverse of reading: the message goes out under both "message" and
    // "error", and the field errors and remaining time are left out.
    EXPECT_EQ(m.toJson(), (QJsonObject{{"success", false}, {"message", "wait"}, {"error", "wait"}}));
}

// An empty object has to read as a default-constructed model, so an answer without paging data
// needs no special handling.
TEST(PaginateModel, DefaultsAndRoundTrip)
{
    EXPECT_EQ(PaginateModel::fromJson(QJsonObject{}), PaginateModel{});
    const PaginateModel page{true, 2, 5, 48};
    EXPECT_EQ(PaginateModel::fromJson(page.toJson()), page);
    // Checked by name because the round trip alone would still pass if reading and writing both
    // used another key.
    EXPECT_TRUE(page.toJson().contains("total_items"));
}
