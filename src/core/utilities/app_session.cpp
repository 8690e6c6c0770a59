#include "core/utilities/app_session.h"

namespace tamsel {

AppSession &session()
{
    static AppSession values;
    return values;
}

} // namespace tamsel
