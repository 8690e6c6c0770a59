#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace tamsel {

class CategoryArticlesCubit;

// The articles page's lifetime: the categories' pages it and the category page share are
// closed and forgotten in the registry when it goes (unless a page still on the stack holds
// them), so the next visit pages every category from scratch.
class ArticlesPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/articles/presentation/category_articles_cubit.h")
    Q_PROPERTY(tamsel::CategoryArticlesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit ArticlesPageState(QObject *parent = nullptr);
    ~ArticlesPageState() override;

    CategoryArticlesCubit *cubit() const { return held<CategoryArticlesCubit>(); }
    void setCubit(CategoryArticlesCubit *cubit);
    // How the page ends the shared holder (the module hands it over).
    void setHolderRelease(std::function<void(CategoryArticlesCubit *)> release) { m_releaseHolder = std::move(release); }

signals:
    void cubitChanged();

private:
    void onState(const QString &) override {}
    void onDispose() override;

    std::function<void(CategoryArticlesCubit *)> m_releaseHolder;
};

} // namespace tamsel
