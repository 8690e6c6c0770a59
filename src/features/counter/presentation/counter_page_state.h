#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class BattleCubit;
class CounterCubit;
class LayoutCubit;
class TamselChampionsCubit;

// What the counter's views read besides the holder's own values: the session's holders,
// the shapes and achievements in the current language and theme, the experience points.
class CounterPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CounterCubit *counter READ counter CONSTANT)
    Q_PROPERTY(TamselChampionsCubit *champions READ champions CONSTANT)
    Q_PROPERTY(BattleCubit *battle READ battle CONSTANT)
    Q_PROPERTY(LayoutCubit *layout READ layout CONSTANT)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY viewChanged)
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY viewChanged)
    Q_PROPERTY(QString counterImage READ counterImage NOTIFY viewChanged)
    Q_PROPERTY(int points READ points NOTIFY viewChanged)
    Q_PROPERTY(QString championsTitle READ championsTitle NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap lastMedal READ lastMedal NOTIFY viewChanged)

public:
    explicit CounterPageState(QObject *parent = nullptr);
    ~CounterPageState() override;

    CounterCubit *counter() const { return m_counter.get(); }
    TamselChampionsCubit *champions() const { return m_champions.get(); }
    BattleCubit *battle() const { return m_battle.get(); }
    LayoutCubit *layout() const { return m_layout.get(); }

    // The twelve shapes: title, color, image, counterImage, selected (by the layout's
    // selection); pictures as qrc addresses.
    QVariantList shapes() const;
    // The nineteen achievements: title, description, image, level, reached.
    QVariantList achievements() const;
    // The counter picture of the stored shape (shape 0 when out of range).
    QString counterImage() const;
    int points() const;
    QString championsTitle() const;
    // The achievement of the current level.
    QVariantMap lastMedal() const;

    // The levels of one group of the decorations screen: "titles", "cups" or "shields".
    Q_INVOKABLE QVariantList achievementGroup(const QString &group) const;
    // The achievement of a level (clamped into 0..18).
    Q_INVOKABLE QVariantMap achievement(int level) const;
    // The shapes page opens with the stored shape selected.
    Q_INVOKABLE void selectStoredShape();

signals:
    void viewChanged();

private:
    std::shared_ptr<CounterCubit> m_counter;
    std::shared_ptr<TamselChampionsCubit> m_champions;
    std::shared_ptr<BattleCubit> m_battle;
    std::shared_ptr<LayoutCubit> m_layout;
};

} // namespace tamsel
