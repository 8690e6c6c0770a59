/*
 * Answers the views' questions about the current language and has their texts read again when it
 * changes. Engines gather in one list, through create(), follow() or the windows open at the
 * moment of a change. notifyLanguageChanged() retranslates each of them, then emits the signal
 * that the properties share. No language is stored here: each getter asks again.
 */
#include "l10n/localization_helper.h"

#include "l10n/app_language.h"
#include "l10n/app_localizations.h"

#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace tamsel {

LocalizationHelper *LocalizationHelper::instance()
{
    static LocalizationHelper *helper = new LocalizationHelper();
    return helper;
}

LocalizationHelper *LocalizationHelper::create(QQmlEngine *engine, QJSEngine *)
{
    // Without this the QML engine could delete the object, while instance() goes on handing out
    // the same pointer.
    QJSEngine::setObjectOwnership(instance(), QJSEngine::CppOwnership);
    instance()->follow(engine);
    return instance();
}

void LocalizationHelper::follow(QQmlEngine *engine)
{
    m_engines.removeAll(nullptr);
    if (engine && !m_engines.contains(engine))
        m_engines.append(engine);
}

void LocalizationHelper::notifyLanguageChanged()
{
    // The engines of the windows that show views, besides those followed already.
    for (QWindow *window : QGuiApplication::allWindows()) {
        auto *quickWindow = qobject_cast<QQuickWindow *>(window);
        if (!quickWindow)
            continue;
        QQmlEngine *engine = qmlEngine(quickWindow);
        const QList<QQuickItem *> items = quickWindow->contentItem()->childItems();
        for (auto item = items.cbegin(); !engine && item != items.cend(); ++item)
            engine = qmlEngine(*item);
        follow(engine);
    }
    // With no Quick window open, follow() did not run above, so engines destroyed since are
    // dropped here before the loop dereferences them.
    m_engines.removeAll(nullptr);
    for (const QPointer<QQmlEngine> &engine : std::as_const(m_engines))
        engine->retranslate();
    emit languageChanged();
}

QString LocalizationHelper::languageCode() const
{
    return l10n::currentLanguageCode();
}

bool LocalizationHelper::isEnglish() const
{
    return AppLocalizations::of()->isEnglish();
}

QString LocalizationHelper::pick(const QString &english, const QString &arabic) const
{
    return isEnglish() ? english : arabic;
}

} // namespace tamsel
