#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The kinds of toast; QML sees them as ToastStates.Success ... ToastStates.Info.
namespace ToastStatesQml {
Q_NAMESPACE
QML_NAMED_ELEMENT(ToastStates)
enum Value { Success, Warning, Error, Info };
Q_ENUM_NS(Value)
} // namespace ToastStatesQml

enum class ToastStates { success, warning, error, info };

// Green, yellow, red and grey (#757575) in the order of the kinds.
QColor toastColor(ToastStates state);

} // namespace tamsel
