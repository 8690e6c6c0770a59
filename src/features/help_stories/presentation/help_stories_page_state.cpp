/*
 * Turns the story cubit's states into navigation for the page: the cubit is handed in as a
 * property, and onState() compares the arriving state's name with the two that end the stories.
 * Other names pass without effect.
 */
#include "features/help_stories/presentation/help_stories_page_state.h"

#include "core/router/go_router.h"
#include "core/router/go_router_config.h"
#include "features/help_stories/presentation/help_stories_cubit.h"

namespace tamsel {

using namespace help_stories;

HelpStoriesPageState::HelpStoriesPageState(QObject *parent) : CubitPageState(parent) {}

HelpStoriesPageState::~HelpStoriesPageState() = default;

HelpStoriesCubit *HelpStoriesPageState::cubit() const
{
    return held<HelpStoriesCubit>();
}

void HelpStoriesPageState::setCubit(HelpStoriesCubit *cubit)
{
    // cubitChanged goes out only when follow() answers true, so bindings are left alone otherwise.
    if (follow(cubit))
        emit cubitChanged();
}

void HelpStoriesPageState::onState(const QString &name)
{
    if (name == QLatin1String(StartTaskState::kName))
        GoRouterConfig::router()->pushReplacement(QStringLiteral("/help-task"));
    else if (name == QLatin1String(CloseStories::kName))
        GoRouterConfig::router()->pop();
}

} // namespace tamsel
