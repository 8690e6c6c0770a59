#include "features/support/presentation/faq_cubit.h"

#include "core/logging/app_log.h"
#include "features/support/data/repo/support_repository.h"

#include <QScopeGuard>

namespace tamsel {

namespace {

QVariantList toVariants(const QList<FAQModel> &list)
{
    QVariantList out;
    out.reserve(list.size());
    for (const FAQModel &faq : list)
        out << faq.toVariant();
    return out;
}

} // namespace

FaqCubit::FaqCubit(std::shared_ptr<SupportRepository> repository)
    : Cubit(std::make_shared<const FaqInitial>())
    , m_repository(std::move(repository))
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
    const auto op = begin();
    ++m_loads;
    emit loadingChanged();
    const auto loaded = qScopeGuard([this] {
        --m_loads;
        emit loadingChanged();
    });
    emitNew<GetFAQsLoading>();
    std::optional<QString> type;
    if (guests)
        type = QStringLiteral("guests");
    const auto result = co_await m_repository->getFAQs(type);
    if (result.isFailure()) {
        qCWarning(lcNet).noquote() << "Get FAQs Error: " << NetworkExceptions::caseName(result.error().kind());
        emitNew<GetFAQsError>();
        co_return;
    }
    const FAQsResponse &response = result.data();
    if (!response.success || !response.data) {
        emitNew<GetFAQsError>();
        co_return;
    }
    if (guests) {
        m_guestFaqs = response.data->items;
        emit guestFaqsChanged();
    } else {
        m_faqs = response.data->items;
        emit faqsChanged();
    }
    emitNew<GetFAQsSuccess>();
}

void FaqCubit::loadFAQs()
{
    QCoro::connect(getFAQs(), this, [] {});
}

void FaqCubit::loadGuestFAQs()
{
    QCoro::connect(getGuestFAQs(), this, [] {});
}

QVariantList FaqCubit::faqsList() const
{
    return toVariants(m_faqs);
}

QVariantList FaqCubit::guestFaqsList() const
{
    return toVariants(m_guestFaqs);
}

} // namespace tamsel
