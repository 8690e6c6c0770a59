#pragma once

#include "core/bloc/cubit.h"

#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

namespace community {
TAMSEL_SIMPLE_STATE(CommunityInitial)
} // namespace community

// The community tab's holder: the position of its page view and of its scrolling list,
// which the tab's views follow and write back. Closing it forgets the scroll position.
class CommunityCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(qreal scrollOffset READ scrollOffset WRITE setScrollOffset NOTIFY scrollOffsetChanged)
    Q_PROPERTY(QUrl forumView READ forumView CONSTANT)

public:
    CommunityCubit();

    int page() const { return m_page; }
    void setPage(int page);
    qreal scrollOffset() const { return m_scrollOffset; }
    void setScrollOffset(qreal offset);
    // The forum page the tab hosts; empty while the forum is not part of the application.
    static QUrl forumView();

    void close() override;

signals:
    void pageChanged();
    void scrollOffsetChanged();

private:
    int m_page = 0;
    qreal m_scrollOffset = 0;
};

} // namespace tamsel
