// The tribe chat's wire models and its mention markup. Oracles: a message, an answer or an
// event payload either reads or throws a std::exception, and what the byte reader takes
// reads to the same model as the parsed object; the markup's shown text keeps the stored
// length; split into runs with no member known, a message reads back as exactly its text;
// a name cannot make the markup of one member read as another's; an edit leaves no caret
// inside a mention and removes only whole mentions.
#include "core/utilities/clock.h"
#include "core/utilities/json_byte_document.h"
#include "fuzz_models.h"
#include "fuzz_support.h"
#include "core/utilities/member_text.h"
#include "shared/tribe_chat/mention_markup.h"
#include "shared/tribe_chat/tribe_message_model.h"

#include <QJsonDocument>

#include <exception>
#include <memory>
#include <string>

using namespace tamsel;
using tamsel::fuzz::readsTheSameBothWays;

namespace {

class FixedClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC); }
};

bool insideMention(const QString &text, int offset)
{
    for (const mention::Range &r : mention::find(text)) {
        if (offset > r.start && offset < r.end)
            return true;
    }
    return false;
}

void checkMarkup(const QString &text)
{
    FUZZ_CHECK(mention::displayText(text).size() == text.size());

    // Without members nothing is a mention: each match reads as "@" and its first name (up to
    // a "!!", isolated as another member's text), and the rest of the text stays as it was.
    const QList<mention::Run> plain = mention::runs(text, {});
    QString joined;
    for (const mention::Run &run : plain) {
        FUZZ_CHECK(!run.isMention);
        joined += run.text;
    }
    QString expected;
    int last = 0;
    for (const mention::Range &r : mention::find(text)) {
        const qsizetype bang = r.firstName.indexOf(QLatin1String("!!"));
        expected += text.mid(last, r.start - last) + QLatin1Char('@')
            + member_text::isolated(bang >= 0 ? r.firstName.left(bang) : r.firstName);
        last = r.end;
    }
    expected += text.mid(last);
    FUZZ_CHECK(joined == expected);

    // Any two halves of the input as a member's names: one mention, of that user name.
    const qsizetype half = text.size() / 2;
    const QString made = mention::markup(text.left(half), text.mid(half));
    const QList<mention::Range> ranges = mention::find(made);
    FUZZ_CHECK(ranges.size() == 1);
    FUZZ_CHECK(ranges.first().start == 0 && ranges.first().end == made.size());
    FUZZ_CHECK(!ranges.first().userName.contains(QLatin1String("*#")));

    // A deletion of a piece of the text.
    if (text.size() >= 2) {
        const int from = int(text.at(0).unicode()) % int(text.size());
        const int length = 1 + int(text.at(1).unicode()) % int(text.size() - from);
        QString after = text;
        after.remove(from, length);
        const mention::EditValue result =
            mention::applyEdit({text, from + length, from + length}, {after, from, from});
        FUZZ_CHECK(!insideMention(result.text, result.selectionBase));
        FUZZ_CHECK(!insideMention(result.text, result.selectionExtent));
        FUZZ_CHECK(result.selectionBase >= 0 && result.selectionBase <= result.text.size());
        if (result.text != after) {
            // Only whole mentions went: what is left is the text without some of its matches.
            QString rebuilt;
            int last = 0;
            for (const mention::Range &r : mention::find(text)) {
                rebuilt += text.mid(last, r.start - last);
                last = r.end;
            }
            rebuilt += text.mid(last);
            FUZZ_CHECK(result.text.size() >= rebuilt.size());
            FUZZ_CHECK(result.text.size() < text.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool clockInstalled = [] {
        Clock::install(std::make_shared<FixedClock>());
        return true;
    }();
    (void)clockInstalled;

    const QByteArray input = fuzz::bytes(data, size);
    checkMarkup(fuzz::text(data, size));

    const QJsonDocument doc = QJsonDocument::fromJson(input);
    if (!doc.isObject())
        return 0;
    const QJsonObject json = doc.object();
    const std::optional<json::ByteDocument> byteDoc = json::ByteDocument::parse(input);
    if (byteDoc && !fuzz::hasKeyBeyondTheBasicPlane(json)) {
        const json::ByteObject object = byteDoc->root().toObject();
        readsTheSameBothWays<TribeMessageModel>(json, object);
        readsTheSameBothWays<TribeMessagesResponse>(json, object);
        readsTheSameBothWays<TribeUserMessagesResponse>(json, object);
        readsTheSameBothWays<SendTribeMessageResponse>(json, object);
        readsTheSameBothWays<TribeSocketUserActionResponse>(json, object);
        FUZZ_CHECK(tribe_events::messageOf(json) == tribe_events::messageOf(object));
        FUZZ_CHECK(tribe_events::memberOf(json) == tribe_events::memberOf(object));
    }
    return 0;
}
