/*
 * Keeps a process-wide table from a class's meta-object to the function that hands its objects
 * what they use. QML's classBegin reaches wireByModule, which calls ViewWiring::wire once per
 * object; that runs the nearest wiring in the class chain or calls the replaceable report. A
 * wiring must therefore be added before the objects that need it begin.
 */
#include "core/di/view_wiring.h"

#include "core/di/injection.h"
#include "core/logging/app_log.h"

#include <map>

namespace tamsel {

namespace {

std::map<const QMetaObject *, std::function<void(QObject &)>> &viewWirings()
{
    static std::map<const QMetaObject *, std::function<void(QObject &)>> table;
    return table;
}

void reportMissingViewWiring(const char *typeName)
{
    const QByteArray text = QByteArrayLiteral("a view made a ") + typeName
                            + QByteArrayLiteral(" that no module wires: its module's TAMSEL_DI_MODULE adds ViewWiring::add for it");
    // qFatal ends the process, so the critical line below is for the other environments.
    if (currentPlatformEnvironment() == PlatformEnvironment::Test)
        qFatal("%s", text.constData());
    qCCritical(lcStartup).noquote() << text;
}

ViewWiring::MissingReport &missingViewWiringReport()
{
    static ViewWiring::MissingReport report = reportMissingViewWiring;
    return report;
}

} // namespace

void ViewWiring::put(const QMetaObject *type, std::function<void(QObject &)> wire)
{
    // A second wiring for the same type replaces the first.
    viewWirings()[type] = std::move(wire);
}

bool ViewWiring::wire(QObject &object)
{
    // The walk starts at the most derived class and stops at the first match, so a subclass's
    // wiring runs instead of its base's, not in addition to it.
    for (const QMetaObject *type = object.metaObject(); type; type = type->superClass()) {
        const auto found = viewWirings().find(type);
        if (found != viewWirings().end()) {
            found->second(object);
            return true;
        }
    }
    // An empty report silences the message; the result is false either way.
    if (const MissingReport &report = missingViewWiringReport())
        report(object.metaObject()->className());
    return false;
}

bool ViewWiring::has(const QMetaObject &type)
{
    // Looks for exactly this type, without the walk up the base classes that wire() makes.
    return viewWirings().count(&type) != 0;
}

void ViewWiring::clear()
{
    viewWirings().clear();
}

ViewWiring::MissingReport ViewWiring::setMissingReport(MissingReport report)
{
    MissingReport previous = std::move(missingViewWiringReport());
    missingViewWiringReport() = std::move(report);
    return previous;
}

void WiredByModule::wireByModule()
{
    if (m_wired)
        return;
    // Set before the wiring runs, so a wiring that calls back here returns at once. An object
    // without a wiring is not tried again either.
    m_wired = true;
    // WiredByModule is not a QObject itself; the cast crosses to the object's other base and gives
    // null when there is none.
    if (auto *object = dynamic_cast<QObject *>(this))
        ViewWiring::wire(*object);
}

} // namespace tamsel
