#pragma once

#include "core/di/view_wiring.h"
#include "features/champions/presentation/tamsel_champions_cubit.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

// What the champions strip shows on other pages: the session's champions holder and the
// strip's title in the current language. The champions module hands it the holder.
class ChampionsStripState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(TamselChampionsCubit *cubit READ cubit CONSTANT)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit ChampionsStripState(QObject *parent = nullptr);
    ~ChampionsStripState() override;

    void setCubit(std::shared_ptr<TamselChampionsCubit> champions);

    TamselChampionsCubit *cubit() const { return m_champions.get(); }
    QString title() const;

signals:
    // The language or, in Arabic, the user's gender changed.
    void titleChanged();

private:
    std::shared_ptr<TamselChampionsCubit> m_champions;
};

} // namespace tamsel
