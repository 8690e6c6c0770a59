/*
 * Ties a page to the holder of its category lists and, on disposal, passes that holder to the
 * release function if one was set.
 */
#include "features/articles/presentation/articles_page_state.h"

#include "features/articles/presentation/category_articles_cubit.h"

namespace tamsel {

ArticlesPageState::ArticlesPageState(QObject *parent) : CubitPageState(parent) {}

ArticlesPageState::~ArticlesPageState() = default;

void ArticlesPageState::setCubit(CategoryArticlesCubit *cubit)
{
    if (follow(cubit))
        emit cubitChanged();
}

void ArticlesPageState::onDispose()
{
    if (m_releaseHolder)
        m_releaseHolder(cubit());
}

} // namespace tamsel
