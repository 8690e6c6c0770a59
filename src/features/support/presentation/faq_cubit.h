#pragma once

#include "core/bloc/cubit.h"
#include "features/support/data/models/faqs_response.h"

#include <QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class SupportRepository;

TAMSEL_SIMPLE_STATE(FaqInitial)
TAMSEL_SIMPLE_STATE(GetFAQsLoading)
TAMSEL_SIMPLE_STATE(GetFAQsSuccess)
TAMSEL_SIMPLE_STATE(GetFAQsError)

// The frequently asked questions, one holder for the process: the members' list (support
// page) and the guests' list (before login), kept apart. A failed load leaves a list as it was.
class FaqCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(QVariantList faqs READ faqsList NOTIFY faqsChanged)
    Q_PROPERTY(QVariantList guestFaqs READ guestFaqsList NOTIFY guestFaqsChanged)
    // True while a list loads.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)

public:
    explicit FaqCubit(std::shared_ptr<SupportRepository> repository);
    ~FaqCubit() override;

    QCoro::Task<void> getFAQs();
    QCoro::Task<void> getGuestFAQs();

    Q_INVOKABLE void loadFAQs();
    Q_INVOKABLE void loadGuestFAQs();

    const QList<FAQModel> &faqs() const { return m_faqs; }
    const QList<FAQModel> &guestFaqs() const { return m_guestFaqs; }
    QVariantList faqsList() const;
    QVariantList guestFaqsList() const;
    bool isLoading() const { return m_loads > 0; }

signals:
    void faqsChanged();
    void guestFaqsChanged();
    void loadingChanged();

private:
    QCoro::Task<void> load(bool guests);

    std::shared_ptr<SupportRepository> m_repository;
    QList<FAQModel> m_faqs;
    QList<FAQModel> m_guestFaqs;
    int m_loads = 0;
};

} // namespace tamsel
