#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/paged_feed.h"
#include "features/challenges/data/models/challenge_models.h"
#include "features/challenges/presentation/champions/champions_args.h"

#include <QCoroTask>
#include <QDateTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class ChallengesRepo;

namespace challenges {
TAMSEL_SIMPLE_STATE(ChampionsInitial)
TAMSEL_SIMPLE_STATE(GetChampionsLoad)
TAMSEL_SIMPLE_STATE(GetChampionsSuccess)
TAMSEL_MESSAGE_STATE(GetChampionsError)
TAMSEL_SIMPLE_STATE(ChangeChampionsAvailabilityState)
} // namespace challenges

// One champion as listed: the row as the server sent it and its place in the whole list.
// Members with equal cups share a rank, and a row may even repeat another, so the place (not
// the rank, the name or the picture) tells the rows apart: every row the server sends is shown.
struct ListedChampion : ChallengeUserModel {
    int place = 0;
    bool operator==(const ListedChampion &) const = default;
};

// The champions below the podium, in the server's order. Roles: ranking, name, picture, cups.
class ChampionsListModel : public PagedListModel<ListedChampion, int> {
public:
    explicit ChampionsListModel(QObject *parent = nullptr);
};

// The round's champions: the viewer's card, the podium (the first page's first three) and
// the rest page by page. While the round runs the results stay hidden (`available` false)
// and the page counts down to the round's end.
class ChampionsCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Taken from the registry")
    Q_PROPERTY(PagedListModelBase *champions READ championsList CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    // The rows of the page's list: the viewer's card and the podium as one, then the champions
    // below it; none while no champion is listed and a page loads or failed (the page shows
    // the loader or the error then), so a first page with no users shows the card and the
    // empty podium.
    Q_PROPERTY(int shownRows READ shownRows NOTIFY shownRowsChanged)
    // The podium in reading order (second, first, third; as many as stand on it), each row
    // with its place (1 to 3).
    Q_PROPERTY(QVariantList topRanked READ topRanked NOTIFY topRankedChanged)
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(tamsel::ChampionsArgs args READ args NOTIFY argsChanged)
    Q_PROPERTY(QDateTime roundEndAt READ roundEndAt NOTIFY argsChanged)

public:
    explicit ChampionsCubit(std::shared_ptr<ChallengesRepo> repository);
    ~ChampionsCubit() override;

    QCoro::Task<void> getChampions();
    // Whether the round has ended (or has no end): less than a minute left counts as ended.
    bool checkRoundEnded();

    // For the view.
    // The route's argument; loads the first page.
    Q_INVOKABLE void start(const tamsel::ChampionsArgs &args);
    Q_INVOKABLE void loadChampions();
    // The round countdown ended: the results show.
    Q_INVOKABLE void changeChampionsAvailability();

    PagedListModelBase *championsList() const { return m_list; }
    const ChampionsListModel &list() const { return *m_list; }
    int count() const { return m_list->rowCount(); }
    int shownRows() const;
    QVariantList topRanked() const;
    // Which of the podium's `standing` users (by their place, from 0) show, in reading order.
    static QList<int> podiumOrder(int standing);
    const QList<ChallengeUserModel> &podium() const { return m_podium; }
    LoadStatus status() const { return m_list->status(); }
    QString errorMessage() const { return m_list->errorMessage(); }
    bool available() const { return m_available; }
    ChampionsArgs args() const { return m_args; }
    QDateTime roundEndAt() const { return m_roundEndAt.value_or(QDateTime()); }
    int page() const { return m_feed.page(); }
    bool isLastPage() const { return m_feed.isEnd(); }

signals:
    void countChanged();
    void shownRowsChanged();
    void topRankedChanged();
    void statusChanged();
    void availableChanged();
    void argsChanged();
    // A load found the round running: the view opens the round countdown.
    void roundRunning(const QDateTime &end);

private:
    QCoro::Task<FetchedPage<ListedChampion>> fetchChampions(int page);
    void setAvailable(bool available);

    std::shared_ptr<ChallengesRepo> m_repository;
    ChampionsListModel *m_list;
    PagedFeed<ListedChampion, int> m_feed;
    int m_listed = 0; // rows the server has sent so far
    QList<ChallengeUserModel> m_podium;
    ChampionsArgs m_args;
    std::optional<QDateTime> m_roundEndAt;
    bool m_available = true;
};

} // namespace tamsel
