#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"
#include "features/support/data/models/faqs_response.h"

#include <QCoroTask>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class SupportRepository;

namespace support {
TAMSEL_SIMPLE_STATE(FaqInitial)
TAMSEL_SIMPLE_STATE(GetFAQsLoading)
TAMSEL_SIMPLE_STATE(GetFAQsSuccess)
TAMSEL_SIMPLE_STATE(GetFAQsError)
} // namespace support

// The frequently asked questions, one holder for the process: the members' list (support
// page) and the guests' list (before login), kept apart. A failed load leaves a list as it was
// and says nothing.
class FaqCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    // Rows with the roles faqId, question and answer (absent texts are empty).
    Q_PROPERTY(PagedListModelBase *faqs READ faqsModel CONSTANT)
    Q_PROPERTY(PagedListModelBase *guestFaqs READ guestFaqsModel CONSTANT)
    // True while a list loads.
    Q_PROPERTY(bool loading READ isLoading NOTIFY loadingChanged)
    // Where each list's last load stands.
    Q_PROPERTY(tamsel::LoadStatusQml::Value faqsStatus READ faqsStatus NOTIFY statusChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value guestFaqsStatus READ guestFaqsStatus NOTIFY statusChanged)

public:
    explicit FaqCubit(std::shared_ptr<SupportRepository> repository);
    ~FaqCubit() override;

    QCoro::Task<void> getFAQs();
    QCoro::Task<void> getGuestFAQs();

    Q_INVOKABLE void loadFAQs();
    Q_INVOKABLE void loadGuestFAQs();

    using FaqList = PagedListModel<FAQModel>;
    const QList<FAQModel> &faqs() const { return m_faqs->items(); }
    const QList<FAQModel> &guestFaqs() const { return m_guestFaqs->items(); }
    FaqList *faqsModel() const { return m_faqs; }
    FaqList *guestFaqsModel() const { return m_guestFaqs; }
    bool isLoading() const { return m_loads > 0; }
    LoadStatus faqsStatus() const { return m_faqsStatus; }
    LoadStatus guestFaqsStatus() const { return m_guestFaqsStatus; }

signals:
    void loadingChanged();
    void statusChanged();

private:
    QCoro::Task<void> load(bool guests);

    std::shared_ptr<SupportRepository> m_repository;
    FaqList *m_faqs;
    FaqList *m_guestFaqs;
    int m_loads = 0;
    LoadStatus m_faqsStatus = LoadStatus::Idle;
    LoadStatus m_guestFaqsStatus = LoadStatus::Idle;
};

} // namespace tamsel
