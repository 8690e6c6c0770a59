/*
 * Checks the text codec of Engine.IO and Socket.IO against tables of frames, and the client's
 * retry delays and endpoint address. A frame passes through two layers: the Engine.IO decoder
 * takes the leading type digit off, and what remains of a message is the text that the Socket.IO
 * decoder reads. The two ways of reading an event, SocketIoEvent and SocketIoPacket, are run over
 * the same texts and must agree. The tests open no connection and share no state, so they may run
 * in any order.
 */
#include "core/network/socket_io/engine_io_packet.h"
#include "core/network/socket_io/socket_io_client.h"
#include "core/network/socket_io/socket_io_packet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace tamsel;
using EType = EngineIoPacket::Type;
using SType = SocketIoPacket::Type;

namespace {

// Builds the expected value of a table row from JSON text. Text that does not parse gives an empty
// array, and element 0 of that is Undefined, which would then equal a packet without data.
QJsonValue jsonValue(const char *text)
{
    // The brackets let a bare string or number be read through a document whose top level is an
    // array: "refused" in quotes becomes a one-element array and comes back as element 0.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray("[") + text + "]");
    return doc.array().at(0);
}

} // namespace

TEST(EngineIoPacket, DecodesFramesAndRefusesUnknownOnes)
{
    // A row without an expected packet states that the frame must be refused.
    struct Case { QString frame; std::optional<EngineIoPacket> expected; };
    // The first character is the type and the rest is the payload, untouched. In 42["joined"] the
    // 4 means Message and the payload keeps its own 2, which belongs to the Socket.IO layer. An
    // empty frame has no type and is refused.
    const std::vector<Case> cases{
        {"0{\"sid\":\"a\"}", EngineIoPacket{EType::Open, "{\"sid\":\"a\"}"}},
        {"1", EngineIoPacket{EType::Close, ""}},
        {"2", EngineIoPacket{EType::Ping, ""}},
        {"2probe", EngineIoPacket{EType::Ping, "probe"}},
        {"3", EngineIoPacket{EType::Pong, ""}},
        {"42[\"joined\"]", EngineIoPacket{EType::Message, "2[\"joined\"]"}},
        {"6", EngineIoPacket{EType::Noop, ""}},
        {"", std::nullopt},
        {"7", std::nullopt},
        {"bAQID", std::nullopt}, // base64 binary: only for polling, never asked for
    };
    for (const Case &c : cases) {
        EXPECT_EQ(EngineIoPacket::decode(c.frame), c.expected) << c.frame.toStdString();
        // Accepted frames must encode to the very same text; refused ones have no packet to
        // encode.
        if (c.expected) {
            EXPECT_EQ(c.expected->encode(), c.frame);
        }
    }
}

TEST(EngineIoHandshake, ReadsTheOpenPacketAndRefusesIncompleteOnes)
{
    const auto h = EngineIoHandshake::parse(
        R"({"sid":"lv_VI97HAXpY6yYWAAAC","upgrades":[],"pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})");
    // Stops here on failure, since the lines below dereference the result.
    ASSERT_TRUE(h);
    EXPECT_EQ(h->sid, "lv_VI97HAXpY6yYWAAAC");
    EXPECT_EQ(h->pingInterval, 25000);
    EXPECT_EQ(h->pingTimeout, 20000);
    EXPECT_EQ(h->maxPayload, 1000000);

    // Refused in turn: no sid, a ping interval of zero, no ping timeout, an array in place of an
    // object, text that is no JSON, and empty text. The accepted sample is the one that carries
    // the remaining fields too.
    for (const char *bad : {R"({"pingInterval":1,"pingTimeout":1})", R"({"sid":"a","pingInterval":0,"pingTimeout":1})",
                            R"({"sid":"a","pingInterval":1})", "[]", "not json", ""})
        EXPECT_FALSE(EngineIoHandshake::parse(bad)) << bad;
}

TEST(SocketIoPacket, DecodesEveryPacketKind)
{
    struct Case {
        const char *text;
        SType type;
        QString nsp;
        // An empty id means that the frame asks for no acknowledgement, which is not the same as
        // id 0.
        std::optional<qint64> id;
        QJsonValue data;
        // The default lets the rows without binary parts leave the count out.
        int attachments = 0;
    };
    // After the type digit come an attachment count ended by a dash, a namespace ended by a comma,
    // an id and the JSON data, each of them optional in these rows. So 212["hi"] is type 2 with id
    // 12, not type 21, and 51-[...] is type 5 with one attachment. Without a namespace the packet
    // belongs to "/".
    const std::vector<Case> cases{
        {"0", SType::Connect, "/", {}, QJsonValue::Undefined},
        {R"(0{"sid":"abc"})", SType::Connect, "/", {}, jsonValue(R"({"sid":"abc"})")},
        {R"(0/admin,{"sid":"x"})", SType::Connect, "/admin", {}, jsonValue(R"({"sid":"x"})")},
        {"1", SType::Disconnect, "/", {}, QJsonValue::Undefined},
        {"1/admin,", SType::Disconnect, "/admin", {}, QJsonValue::Undefined},
        {R"(2["joined",{"action":"joined","tribe_id":12}])", SType::Event, "/", {},
         jsonValue(R"(["joined",{"action":"joined","tribe_id":12}])")},
        {R"(212["hi"])", SType::Event, "/", 12, jsonValue(R"(["hi"])")},
        {R"(2/chat,7["m","\u0645\u0631\u062d\u0628\u0627"])", SType::Event, "/chat", 7, jsonValue(R"(["m","مرحبا"])")},
        {"3/x,5[true]", SType::Ack, "/x", 5, jsonValue("[true]")},
        {R"(4{"message":"unauthorized"})", SType::ConnectError, "/", {}, jsonValue(R"({"message":"unauthorized"})")},
        {R"(4"refused")", SType::ConnectError, "/", {}, jsonValue(R"("refused")")},
        {R"(51-["pic",{"_placeholder":true,"num":0}])", SType::BinaryEvent, "/", {},
         jsonValue(R"(["pic",{"_placeholder":true,"num":0}])"), 1},
    };
    for (const Case &c : cases) {
        const auto p = SocketIoPacket::decode(QString::fromUtf8(c.text));
        ASSERT_TRUE(p) << c.text;
        EXPECT_EQ(p->type, c.type) << c.text;
        EXPECT_EQ(p->nsp, c.nsp) << c.text;
        EXPECT_EQ(p->id, c.id) << c.text;
        // Undefined stands for no data at all, so a packet without data differs from one that
        // carries a JSON null.
        EXPECT_EQ(p->data, c.data) << c.text;
        EXPECT_EQ(p->attachments, c.attachments) << c.text;
    }
}

TEST(SocketIoPacket, RefusesBrokenTextAndDataThatDoesNotSuitTheType)
{
    // The rows break the frame itself (no type, unknown type, cut or trailing JSON, a bad
    // attachment count) or give a type data it can't have: an event needs a non-empty array and
    // may not use the names connect or disconnect, a disconnect takes no data, a connect takes an
    // object, an acknowledgement an array, and a connect error needs an object or a string.
    for (const char *bad : {"", "9", "x", "2", "2{}", "2[]", R"(2["connect"])", R"(2["disconnect",1])", "2[",
                            R"(2["a"]trailing)", R"(1["x"])", "0[]", R"(0"text")", "4", "4[1]", "3", R"(3{"a":1})",
                            R"(5x-["a"])", R"(5-1-["a"])"})
        EXPECT_FALSE(SocketIoPacket::decode(QString::fromUtf8(bad))) << bad;
}

TEST(SocketIoPacket, EncodesAndReadsBack)
{
    // The acknowledgement is filled field by field; the other rows use the factory functions.
    SocketIoPacket ack;
    ack.type = SType::Ack;
    ack.nsp = "/admin";
    ack.id = 3;
    ack.data = QJsonArray{true};

    // An event's name is put in front of its arguments to form one array, and the default
    // namespace is left out of the text. For the acknowledgement the order is type 3, then /admin
    // and its comma, then id 3, then the data.
    const std::vector<std::pair<SocketIoPacket, QString>> cases{
        {SocketIoPacket::connect(), "0"},
        {SocketIoPacket::connect(QJsonObject{{"token", "t"}}), R"(0{"token":"t"})"},
        {SocketIoPacket::disconnect(), "1"},
        {SocketIoPacket::event("joined", {QJsonObject{{"a", 1}}}), R"(2["joined",{"a":1}])"},
        {SocketIoPacket::event("ping me"), R"(2["ping me"])"},
        {ack, "3/admin,3[true]"},
    };
    for (const auto &[packet, text] : cases) {
        EXPECT_EQ(packet.encode(), text);
        // Reading the text back must give an equal packet, so no field may be lost or normalised
        // on the way out.
        EXPECT_EQ(SocketIoPacket::decode(text), packet) << text.toStdString();
    }
}

// Regression: QJsonDocument drops a byte-order mark that starts a text or a key, and the value
// it built compared unequal to itself read again, so a decoded packet did not survive its own
// encoding (a fuzz finding). The mark is now kept as written, wherever it stands in a text.
TEST(SocketIoPacket, RegressionAByteOrderMarkThatStartsATextIsKeptAndSurvivesEncoding)
{
    const QString bom(QChar(0xFEFF));
    // The mark stands at the start of a string, at the start of a key and of its value, and in the
    // middle of a string.
    for (const QString &frame : {"2[\"" + bom + "ned\",{\"u\":5}]", "2[\"x\",{\"" + bom + "key\":\"" + bom + "\"}]",
                                 "2[\"x\",\"mid" + bom + "dle\"]"}) {
        SCOPED_TRACE(frame.toStdString());
        const auto packet = SocketIoPacket::decode(frame);
        ASSERT_TRUE(packet);
        // Both sides are optionals, so an encoding that can't be read back fails here too.
        EXPECT_EQ(SocketIoPacket::decode(packet->encode()), packet);
        // Counting marks catches a loss that the comparison above would miss, when both decodings
        // drop the same mark.
        const QString read = QString::fromUtf8(QJsonDocument(packet->data.toArray()).toJson(QJsonDocument::Compact));
        EXPECT_EQ(read.count(bom), frame.count(bom)) << "every mark kept";
    }
    const auto byName = SocketIoPacket::decode("2[\"" + bom + "ned\"]");
    ASSERT_TRUE(byName);
    EXPECT_EQ(byName->eventName(), bom + "ned");
}

TEST(SocketIoPacket, ReadsEventNameArgumentsAndErrorMessage)
{
    const auto event = SocketIoPacket::decode(R"(2["message",{"id":1},2])");
    ASSERT_TRUE(event);
    EXPECT_EQ(event->eventName(), "message");
    EXPECT_EQ(event->eventArgs(), (QJsonArray{QJsonObject{{"id", 1}}, 2}));

    // The message comes from the "message" member when the data is an object, and from the data
    // itself when it is a string.
    EXPECT_EQ(SocketIoPacket::decode(R"(4{"message":"unauthorized","data":{}})")->errorMessage(), "unauthorized");
    EXPECT_EQ(SocketIoPacket::decode(R"(4"Invalid namespace")")->errorMessage(), "Invalid namespace");
}

// An event is read once by the JSON reader; whatever it reads, it reads as the packet
// decoder (QJsonDocument) does, and what it leaves to QJsonDocument is read by QJsonDocument.
TEST(SocketIoEvent, ReadsEveryEventAsThePacketDecoderDoes)
{
    const QStringList cases{
        R"(2["message",{"id":"6651f0","content":"مرحبا 👋","reactions":{"like":3}}])",
        R"(2["message",{"id":1},2,"three",null,[true]])",
        R"(2/admin,7["joined",{"tribe_id":3}])",
        R"(212["ack me"])",
        R"(2[5,{"a":1}])",                      // a number as the name
        R"(2["message","not an object"])",
        R"(2["message",{"text":"\ud800"}])",    // a lone surrogate: left to QJsonDocument
        R"(2["message",{"big":123456789012345678901234567890}])", // beyond 64 bits: the same
        R"(2["message",{"tiny":1e-400}])",      // refused by both
        R"(2["message",{"a":1,"a":2}])",        // a key given twice: the last
        R"(2 ["message"] )",
        R"(2["connect"])",                      // a reserved name
        R"(2[])",
        R"(2{"message":1})",
        R"(2"message")",
        R"(2["message",)",
        R"(2)",
        R"(3["message"])",
        R"(2["message"]x)",
        // Regression: a byte-order mark before the JSON broke it for the packet decoder but
        // was skipped by the JSON reader, so one frame was an event to one and not the other.
        QStringLiteral("2\uFEFF[\"message\",{\"u\":5}]"),
        QStringLiteral("2 \uFEFF[\"message\"]"),
        QStringLiteral("2[\"\uFEFFmessage\",\"\uFEFF\"]"),
    };
    for (const QString &text : cases) {
        SCOPED_TRACE(text.toStdString());
        QString nsp;
        const std::optional<SocketIoEvent> event = SocketIoEvent::decode(text, &nsp);
        const std::optional<SocketIoPacket> packet = SocketIoPacket::decode(text);
        // The packet decoder also accepts other kinds: 3["message"] is a valid acknowledgement
        // there, yet the event decoder must refuse it. Hence the type is part of the comparison.
        const bool isEvent = packet && packet->type == SocketIoPacket::Type::Event;
        ASSERT_EQ(event.has_value(), isEvent);
        if (!event)
            continue;
        EXPECT_EQ(nsp, packet->nsp);
        EXPECT_EQ(event->name(), packet->eventName());
        EXPECT_EQ(event->args(), packet->eventArgs());
        EXPECT_EQ(event->size(), packet->eventArgs().size());
        const QJsonArray args = packet->eventArgs();
        // An event with a name alone, such as 212["ack me"], has a null payload and an empty
        // payload object. With several arguments the payload is the first one.
        EXPECT_EQ(event->payload(), args.isEmpty() ? QJsonValue() : args.first());
        EXPECT_EQ(event->payloadObject(), args.isEmpty() ? QJsonObject() : args.first().toObject());
        // The byte form is optional, so it is compared just where it is offered.
        if (const std::optional<json::ByteObject> object = event->bytePayloadObject()) {
            EXPECT_EQ(object->toObject(), event->payloadObject());
        }
    }
    // The JSON reader's layout is handed on where it read the frame, and only there.
    EXPECT_TRUE(SocketIoEvent::decode(QStringLiteral(R"(2["message",{"id":1}])"))->bytePayloadObject());
    EXPECT_FALSE(SocketIoEvent::decode(QStringLiteral(R"(2["message",{"text":"\ud800"}])"))->bytePayloadObject());
}

TEST(SocketIoClient, ReconnectionDelaysGrowFromOneToFiveSeconds)
{
    const SocketIoOptions options; // 1000 ms, at most 5000 ms
    std::vector<qint64> delays;
    // Attempts count from 1 and the delay doubles: 1000, 2000, 4000. The fourth would be 8000 and
    // is held at 5000. The exact comparison below leaves no room for random jitter.
    for (int attempt = 1; attempt <= 6; ++attempt)
        delays.push_back(SocketIoClient::reconnectionDelayFor(options, attempt).count());
    EXPECT_EQ(delays, (std::vector<qint64>{1000, 2000, 4000, 5000, 5000, 5000}));
}

TEST(SocketIoClient, EndpointIsTheWebsocketAddressWithEscapedQuery)
{
    SocketIoOptions options;
    options.engineIoVersion = 4;
    // An empty value must stay in the address as "tribe_id=". The second value holds characters
    // with a meaning in a query: a bare & would start a new parameter, and a bare + may be read as
    // a space.
    options.query = {{"tribe_id", ""}, {"user_id", "a+b&c=d é"}};
    // The path of the given address is dropped for /socket.io/, while host and port stay, and http
    // becomes ws.
    const SocketIoClient client(QUrl("http://chat.example:3000/ignored"), options);
    EXPECT_EQ(client.endpoint().toString(QUrl::FullyEncoded),
              "ws://chat.example:3000/socket.io/?EIO=4&transport=websocket&tribe_id=&user_id=a%2Bb%26c%3Dd%20%C3%A9");
    // A secure address must keep its encryption, so https becomes wss.
    const SocketIoClient secure(QUrl("https://chat.example"), SocketIoOptions{});
    EXPECT_EQ(secure.endpoint().scheme(), "wss");
}
