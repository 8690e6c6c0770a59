/*
 * Turns each state change into one log line and passes it to a sink, by default the bloc log
 * category.
 */
#include "core/bloc/my_bloc_observer.h"

#include "core/logging/app_log.h"

#include <cstring>

namespace tamsel {

MyBlocObserver::MyBlocObserver(Sink sink) : m_sink(std::move(sink))
{
    if (!m_sink) {
        m_sink = [](bool isError, const QString &line) {
            if (isError)
                qCCritical(lcBloc).noquote() << line;
            else
                qCDebug(lcBloc).noquote() << line;
        };
    }
}

void MyBlocObserver::onChange(const Cubit &cubit, const BlocState &previous, const BlocState &next)
{
    // Keeps what follows the last "::", so "tamsel::LoginCubit" is logged as "LoginCubit".
    const QString line = QString::fromLatin1(cubit.metaObject()->className()).section(QStringLiteral("::"), -1)
                         + QStringLiteral("  ( onChange ), ") + QString::fromLatin1(previous.typeName())
                         + QStringLiteral(" => ") + QString::fromLatin1(next.typeName());
    // Tested before the tick filter, so a failure that follows CountState is still logged.
    if (std::strstr(next.typeName(), "Failed") != nullptr) {
        m_sink(true, line);
        return;
    }
    // The filter looks at the state being left: the change into the first CountState is logged,
    // the ones after it are not.
    if (std::strcmp(previous.typeName(), "CountState") == 0)
        return;
    m_sink(false, line);
}

} // namespace tamsel
