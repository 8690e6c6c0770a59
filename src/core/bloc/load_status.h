#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// Where a holder's load of what a page shows stands; QML sees it as LoadStatus.Idle ...
// LoadStatus.Failed and compares it with those names, never with a text.
namespace LoadStatusQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(LoadStatus)
enum Value { Idle, Loading, Loaded, Failed };
Q_ENUM_NS(Value)
} // namespace LoadStatusQml

using LoadStatus = LoadStatusQml::Value;

} // namespace tamsel
