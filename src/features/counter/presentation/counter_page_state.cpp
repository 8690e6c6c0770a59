/*
 * Gathers what the counter's views show from four shared sources and passes their change notices
 * on as the single viewChanged signal. Apart from the source pointers nothing is stored here: each
 * read works its value out again, so lists and pictures match the sources at that moment. Until
 * wire() has run the getters fall back to level 0, shape 0, zero points and empty text. A shape
 * moves from selectStoredShape() through selectShape() to saveSelectedShape(), and the counter's
 * own shape stays separate from the one being picked.
 */
#include "features/counter/presentation/counter_page_state.h"

#include "core/config/app_config.h"
#include "core/controllers/counter_shape_selection.h"
#include "core/platform/url_launcher/outside_links.h"
#include "core/utilities/utils.h"
#include "features/counter/domain/counter_catalog.h"
#include "features/counter/presentation/counter_cubit.h"
#include "shared/account/profile_tracker_feed.h"
#include "shared/account/current_user.h"

#include <QUrl>
#include <QUrlQuery>

namespace tamsel {

namespace {

QString qrc(const QString &asset)
{
    return QStringLiteral("qrc:/") + asset;
}

// `level` is the row's own number and `current` the counter's level, which counts as reached too:
// with current 3, levels 0 to 3 are reached and level 4 is not.
QVariantMap achievementMap(const AchievementModel &a, int level, int current)
{
    return QVariantMap{{QStringLiteral("title"), a.title},
                       {QStringLiteral("description"), a.description},
                       {QStringLiteral("image"), qrc(a.image)},
                       {QStringLiteral("level"), level},
                       {QStringLiteral("reached"), level <= current}};
}

} // namespace

CounterPageState::CounterPageState(QObject *parent) : QObject(parent) {}

// Has to run before a view binds to `counter`: that property is CONSTANT, so a binding reads it
// once and is not told of a later pointer. Each source may be null, and its values then stay at
// their fallbacks.
void CounterPageState::wire(std::shared_ptr<CounterCubit> counter, std::shared_ptr<CounterShapeSelection> shapes,
                            std::shared_ptr<ProfileTrackerFeed> profile, std::shared_ptr<CurrentUser> user)
{
    m_counter = std::move(counter);
    m_shapes = std::move(shapes);
    m_profile = std::move(profile);
    m_user = std::move(user);
    if (m_counter)
        connect(m_counter.get(), &CounterCubit::changed, this, &CounterPageState::viewChanged);
    // Passing `this` along ties the subscription to this object, as the callback uses it.
    if (m_shapes)
        m_shapes->onChanged(this, [this] { emit viewChanged(); });
    // The points card follows a victory or a slip at once, not only the next counter change;
    // a failed profile load shows its error instead of the start view.
    if (m_profile)
        m_profile->watchProfile(this, [this] { emit viewChanged(); });
}

int CounterPageState::storedShape() const
{
    return m_counter ? m_counter->counterShape() : 0;
}

int CounterPageState::currentLevel() const
{
    return m_counter ? m_counter->level() : 0;
}

CounterPageState::~CounterPageState() = default;

// `index` is the position in counters() and the same number that selectShape() takes, so the order
// of that list is part of the contract with the views.
QVariantList CounterPageState::shapes() const
{
    const int selected = selectedShape();
    QVariantList list;
    const QList<CounterModel> all = counters();
    for (int i = 0; i < all.size(); ++i) {
        const CounterModel &c = all[i];
        list.append(QVariantMap{{QStringLiteral("index"), i},
                                {QStringLiteral("title"), c.title},
                                {QStringLiteral("color"), c.color.name()},
                                {QStringLiteral("image"), qrc(c.image)},
                                {QStringLiteral("counterImage"), qrc(c.counterImage)},
                                {QStringLiteral("selected"), i == selected}});
    }
    return list;
}

// The position in getAchievements() is the level itself, so reordering that list would change
// which level each achievement belongs to.
QVariantList CounterPageState::achievements() const
{
    const int current = currentLevel();
    QVariantList list;
    const QList<AchievementModel> all = getAchievements();
    for (int i = 0; i < all.size(); ++i)
        list.append(achievementMap(all[i], i, current));
    return list;
}

QVariantList CounterPageState::achievementGroup(const QString &group) const
{
    // The three lists together hold each level from 0 to 18 exactly once. A new level has to be
    // added to one of them, or no group will show it. An unknown group name gets the titles.
    static const QList<int> titles{0, 1, 2, 3, 4, 6, 8, 11};
    static const QList<int> cups{5, 7, 9, 12, 14, 16};
    static const QList<int> shields{10, 13, 15, 17, 18};
    const QList<int> &levels = group == QLatin1String("cups") ? cups
                               : group == QLatin1String("shields") ? shields
                                                                   : titles;
    const QVariantList all = achievements();
    QVariantList list;
    for (int level : levels)
        list.append(all.value(level));
    return list;
}

QVariantMap CounterPageState::achievement(int level) const
{
    // The same clamped number is used for the lookup and for the reached check, so title, picture
    // and `reached` describe one level even when the argument was out of range.
    const int clamped = CounterCatalog::validLevel(level);
    return achievementMap(getAchievements().value(clamped), clamped, currentLevel());
}

QString CounterPageState::counterImage() const
{
    return qrc(counters().value(storedShape()).counterImage);
}

int CounterPageState::points() const
{
    if (!m_user)
        return 0;
    // The profile is optional: a signed-in user without a loaded profile shows 0 points.
    const std::optional<ProfileModel> &profile = m_user->profile();
    return profile ? profile->dailyTrackerPoints : 0;
}

bool CounterPageState::profileFailed() const
{
    return m_profile && m_profile->loadFailed();
}

QString CounterPageState::profileError() const
{
    return m_profile ? m_profile->loadError() : QString();
}

// startOffered() and errorShown() exclude each other, as they differ only in profileFailed(). Both
// are false while a counter is active or when none is wired, so a failed profile load does not
// hide a running counter.
bool CounterPageState::startOffered() const
{
    return m_counter && !m_counter->counterActive() && !profileFailed();
}

bool CounterPageState::errorShown() const
{
    return m_counter && !m_counter->counterActive() && profileFailed();
}

int CounterPageState::selectedShape() const
{
    // While a selection is wired it wins over the counter's shape, even before it is saved.
    return m_shapes ? CounterCatalog::validShape(m_shapes->selectedShape()) : storedShape();
}

QVariantMap CounterPageState::lastMedal() const
{
    return achievement(currentLevel());
}

QString CounterPageState::infoVideoThumbnail()
{
    const QUrl video(AppConfig::instance().counterInfoVideo);
    // The video is named by the `v` query item: an address ending in `?v=abc` gives `abc`, while
    // one without that item gives an empty thumbnail.
    const QString id = QUrlQuery(video).queryItemValue(QStringLiteral("v"));
    if (id.isEmpty())
        return {};
    // Percent-encoding leaves only ASCII, which makes the Latin-1 conversion lossless, and keeps a
    // `/` or `?` in the id from being read as part of the address structure.
    return Utils::getYoutubeThumbnail(QString::fromLatin1(QUrl::toPercentEncoding(id)));
}

void CounterPageState::openInfoVideo() const
{
    if (m_links)
        m_links->openOutsideLink(AppConfig::instance().counterInfoVideo);
}

void CounterPageState::selectStoredShape()
{
    if (m_shapes)
        m_shapes->selectShape(storedShape());
}

void CounterPageState::selectShape(int shape)
{
    if (m_shapes)
        m_shapes->selectShape(CounterCatalog::validShape(shape));
}

// storedShape() changes only when the counter itself holds the new shape, and its `changed` signal
// then refreshes the views.
void CounterPageState::saveSelectedShape()
{
    if (m_shapes)
        m_shapes->saveSelectedShape();
}

} // namespace tamsel
