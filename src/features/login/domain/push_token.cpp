/*
 * Supplies a fetcher that answers at once with an empty token.
 */
#include "features/login/domain/push_token.h"

namespace tamsel {

PushTokenFetcher defaultPushTokenFetcher()
{
    return []() -> QCoro::Task<QString> { co_return QString(); };
}

} // namespace tamsel
