#pragma once

#include "core/di/view_wiring.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tamsel {

class CounterCubit;
class CounterShapeSelection;
class CurrentUser;
class OutsideLinks;
class ProfileTrackerFeed;

// What the counter's views read besides the holder's own values: the shape picked on the
// shapes page, the shapes and achievements in the current language and theme, the
// experience points and whether the profile load failed. The counter module hands it what
// it reads.
class CounterPageState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(CounterCubit *counter READ counter CONSTANT)
    Q_PROPERTY(int selectedShape READ selectedShape NOTIFY viewChanged)
    Q_PROPERTY(QVariantList shapes READ shapes NOTIFY viewChanged)
    Q_PROPERTY(QVariantList achievements READ achievements NOTIFY viewChanged)
    Q_PROPERTY(QString counterImage READ counterImage NOTIFY viewChanged)
    Q_PROPERTY(int points READ points NOTIFY viewChanged)
    Q_PROPERTY(QVariantMap lastMedal READ lastMedal NOTIFY viewChanged)
    // The profile load failed: the server's counter is unknown, so the views say so, never
    // offer a new start.
    Q_PROPERTY(bool profileFailed READ profileFailed NOTIFY viewChanged)
    Q_PROPERTY(QString profileError READ profileError NOTIFY viewChanged)
    // No counter runs here: the start view, or the error while the profile has failed.
    Q_PROPERTY(bool startOffered READ startOffered NOTIFY viewChanged)
    Q_PROPERTY(bool errorShown READ errorShown NOTIFY viewChanged)
    Q_PROPERTY(QString infoVideoThumbnail READ infoVideoThumbnail CONSTANT)

public:
    explicit CounterPageState(QObject *parent = nullptr);
    ~CounterPageState() override;

    // The counter holder, the shape being picked, the profile's load (when the profile area
    // offers it) and the signed-in user; the page follows their changes from then on.
    void wire(std::shared_ptr<CounterCubit> counter, std::shared_ptr<CounterShapeSelection> shapes,
              std::shared_ptr<ProfileTrackerFeed> profile, std::shared_ptr<CurrentUser> user);
    // What opens the information video.
    void setOutsideLinks(std::shared_ptr<OutsideLinks> links) { m_links = std::move(links); }

    CounterCubit *counter() const { return m_counter.get(); }
    int selectedShape() const;

    // The twelve shapes: title, color, image, counterImage, selected (by the layout's
    // selection); pictures as qrc addresses.
    QVariantList shapes() const;
    // The nineteen achievements: title, description, image, level, reached.
    QVariantList achievements() const;
    // The counter picture of the stored shape (shape 0 when out of range).
    QString counterImage() const;
    int points() const;
    bool profileFailed() const;
    QString profileError() const;
    bool startOffered() const;
    bool errorShown() const;
    // The achievement of the current level.
    QVariantMap lastMedal() const;
    // The thumbnail of the explanatory video on the information page (empty when the
    // configured address names no single video).
    static QString infoVideoThumbnail();

    // The levels of one group of the decorations screen: "titles", "cups" or "shields".
    Q_INVOKABLE QVariantList achievementGroup(const QString &group) const;
    // The achievement of a level (clamped into 0..18).
    Q_INVOKABLE QVariantMap achievement(int level) const;
    // The shapes page opens with the stored shape selected.
    Q_INVOKABLE void selectStoredShape();
    // A tap on a shape: picked, not yet stored.
    Q_INVOKABLE void selectShape(int shape);
    // "Save": the picked shape becomes the counter's shape.
    Q_INVOKABLE void saveSelectedShape();
    // The information page's video card: opens the video's page outside the application.
    Q_INVOKABLE void openInfoVideo() const;

signals:
    void viewChanged();

private:
    int currentLevel() const;
    // The counter's shape, brought into range.
    int storedShape() const;

    std::shared_ptr<CounterCubit> m_counter;
    std::shared_ptr<CounterShapeSelection> m_shapes;
    std::shared_ptr<ProfileTrackerFeed> m_profile;
    std::shared_ptr<CurrentUser> m_user;
    std::shared_ptr<OutsideLinks> m_links;
};

} // namespace tamsel
