/*
 * Loads the members' and the guests' questions through one shared routine, load(), which picks the
 * list and status to work on by its flag. A load raises the loading marks, awaits the repository,
 * then either replaces the rows or leaves them untouched, and emits a state for the outcome. The
 * marks are lowered by scope guards, so the early exits clear them too.
 */
#include "features/support/presentation/faq_cubit.h"

#include "core/logging/app_log.h"
#include "features/support/data/repo/support_repository.h"

#include <QScopeGuard>

namespace tamsel {

using namespace support;

namespace {

// A question is known by its id; one without an id by its text.
QString faqKey(const FAQModel &faq)
{
    // The prefix keeps the two kinds of key apart: id 12 gives "12", while a question without an
    // id whose text is "12" gives "q:12".
    return faq.id ? QString::number(*faq.id) : QStringLiteral("q:") + faq.question.value_or(QString());
}

FaqCubit::FaqList *newFaqList(QObject *parent)
{
    return new FaqCubit::FaqList(
        faqKey,
        {{"faqId", [](const FAQModel &f) { return f.id ? QVariant(*f.id) : QVariant(); }},
         {"question", [](const FAQModel &f) { return QVariant(f.question.value_or(QString())); }},
         {"answer", [](const FAQModel &f) { return QVariant(f.answer.value_or(QString())); }}},
        parent);
}

} // namespace

FaqCubit::FaqCubit(std::shared_ptr<SupportRepository> repository)
    : Cubit(std::make_shared<const FaqInitial>())
    , m_repository(std::move(repository))
    , m_faqs(newFaqList(this))
    , m_guestFaqs(newFaqList(this))
{
}

FaqCubit::~FaqCubit() = default;

QCoro::Task<void> FaqCubit::getFAQs()
{
    return load(false);
}

QCoro::Task<void> FaqCubit::getGuestFAQs()
{
    return load(true);
}

QCoro::Task<void> FaqCubit::load(bool guests)
{
    LoadStatus &status = guests ? m_guestFaqsStatus : m_faqsStatus;
    const auto op = beginLoad(status, &FaqCubit::statusChanged, LoadStatus::Loading, LoadStatus::Failed);
    // A count, not a flag, since both lists can load at once: it goes 0, 1, 2, and when one load
    // ends and leaves 1, isLoading() is still true.
    ++m_loads;
    emit loadingChanged();
    const auto loaded = qScopeGuard([this] {
        --m_loads;
        emit loadingChanged();
    });
    emitNew<GetFAQsLoading>();
    FaqList *list = guests ? m_guestFaqs : m_faqs;
    list->setLoading(true);
    const auto finished = qScopeGuard([list] { list->setLoading(false); });
    std::optional<QString> type;
    if (guests)
        type = QStringLiteral("guests");
    const auto result = co_await m_repository->getFAQs(type);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get FAQs Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetFAQsError>();
        co_return; // leaves the status Failed
    }
    const FAQsResponse &response = result.data();
    if (!response.success || !response.data) {
        emitNew<GetFAQsError>();
        co_return;
    }
    // The whole list arrives at once and replaces the shown one.
    list->resetItems(response.data->itemsOrEmpty(), false);
    // The rows are in place before the status turns Loaded, so whoever reacts to statusChanged
    // reads the new list.
    setStatus(status, LoadStatus::Loaded, &FaqCubit::statusChanged);
    emitNew<GetFAQsSuccess>();
}

void FaqCubit::loadFAQs()
{
    runDetached(getFAQs(), "getFAQs");
}

void FaqCubit::loadGuestFAQs()
{
    runDetached(getGuestFAQs(), "getGuestFAQs");
}

} // namespace tamsel
