#pragma once

#include "core/bloc/load_status.h"
#include "core/models/paged_list_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// One of several paged lists a holder keeps side by side (the tabs of a page): the list the
// view shows, where the load of its latest page stands and the text its failure shows (both
// the list's own). The holder owns it, its typed list and what pages that list.
class PagedListTab : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(PagedListModelBase *list READ list CONSTANT)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(int index READ index CONSTANT)

public:
    PagedListTab(int index, PagedListModelBase *list, QObject *parent) : QObject(parent), m_index(index), m_list(list)
    {
        connect(m_list, &PagedListModelBase::statusChanged, this, &PagedListTab::statusChanged);
    }

    int index() const { return m_index; }
    PagedListModelBase *list() const { return m_list; }
    LoadStatus status() const { return m_list->status(); }
    QString errorMessage() const { return m_list->errorMessage(); }

signals:
    void statusChanged();

private:
    int m_index;
    PagedListModelBase *m_list;
};

} // namespace tamsel
