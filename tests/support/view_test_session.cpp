#include "support/view_test_session.h"

#include <QQmlEngine>

namespace tamsel::test {

void ViewTestSession::registerQmlType(ViewTestSession *session)
{
    qmlRegisterSingletonInstance("TamselTest", 1, 0, "ViewTestSession", session);
}

} // namespace tamsel::test
