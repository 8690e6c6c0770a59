#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class AdminPostsCubit;
class OutsideLinks;
class ClipboardCopy;

// The pending posts page's toasts for each decision, and the links of a pending post. The forum
// module hands it the toast queue and the opener of outside links.
class AdminPostsPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/forum/presentation/admin_posts/admin_posts_cubit.h")
    Q_PROPERTY(tamsel::AdminPostsCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit AdminPostsPageState(QObject *parent = nullptr);
    ~AdminPostsPageState() override;

    AdminPostsCubit *cubit() const { return held<AdminPostsCubit>(); }
    void setCubit(AdminPostsCubit *cubit);
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }
    void setClipboard(std::shared_ptr<ClipboardCopy> clipboard) { m_clipboard = std::move(clipboard); }
    // A web address in a pending post's text: a post link of this product's site opens the
    // post, any other opens outside (hashtags are not followed from here).
    Q_INVOKABLE void openLink(const QString &href);
    // A long press on a pending post's text copies it whole (the page says so itself).
    Q_INVOKABLE void copyPressedText(const QString &text);

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;

    std::shared_ptr<OutsideLinks> m_links;
    std::shared_ptr<ClipboardCopy> m_clipboard;
};

} // namespace tamsel
