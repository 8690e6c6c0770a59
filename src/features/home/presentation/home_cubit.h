#pragma once

#include "core/bloc/cubit.h"
#include "core/bloc/load_status.h"
#include "core/models/tip_model.h"

#include <QCoroTask>
#include <QList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tamsel {

class BackgroundServices;
class HomeRepository;
class HomeWidgetsService;

namespace home {
TAMSEL_SIMPLE_STATE(HomeInitial)
TAMSEL_SIMPLE_STATE(GetHomeDataLoading)
TAMSEL_SIMPLE_STATE(GetHomeDataSuccess)
// The message is empty when the server's answer was refused without one.
TAMSEL_MESSAGE_STATE(GetHomeDataError)
TAMSEL_SIMPLE_STATE(RandomRender)
} // namespace home

// The home page's tips: loads them, draws the tip shown and hands the first tip drawn after
// each load to the home-screen widget.
class HomeCubit : public Cubit {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home page")
    Q_PROPERTY(tamsel::LoadStatusQml::Value status READ status NOTIFY statusChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY statusChanged)
    Q_PROPERTY(bool tipVisible READ tipVisible NOTIFY tipChanged)
    Q_PROPERTY(QString tipText READ tipText NOTIFY tipChanged)
    // The last load failed: the tip card shows nothing.
    Q_PROPERTY(bool failed READ failed NOTIFY statusChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY statusChanged)

public:
    // `background` starts the daily tip task once a tip is shown; `widgets` writes the tip to
    // the home-screen widget.
    HomeCubit(std::shared_ptr<HomeRepository> repository, std::shared_ptr<BackgroundServices> background,
              std::shared_ptr<HomeWidgetsService> widgets);

    LoadStatus status() const { return m_status; }
    bool loading() const { return m_status == LoadStatus::Loading; }
    const QList<TipModel> &tips() const { return m_tips; }
    const std::optional<TipModel> &tip() const { return m_tip; }
    // The tip card shows: the last load succeeded and a tip was drawn.
    bool tipVisible() const { return m_status == LoadStatus::Loaded && m_tip.has_value(); }
    QString tipText() const { return m_tip ? m_tip->description.value_or(QString()) : QString(); }
    bool failed() const { return m_status == LoadStatus::Failed; }
    // The failure's text, empty for an answer refused without one.
    QString errorMessage() const;

    QCoro::Task<void> getTips();
    Q_INVOKABLE void loadTips();
    // Draws the tip shown uniformly from the list; with an empty list no tip is shown.
    Q_INVOKABLE void getRandomTip();

signals:
    void statusChanged();
    void tipChanged();

private:
    std::shared_ptr<HomeRepository> m_repository;
    std::shared_ptr<BackgroundServices> m_background;
    std::shared_ptr<HomeWidgetsService> m_widgets;
    QList<TipModel> m_tips;
    std::optional<TipModel> m_tip;
    QString m_errorMessage;
    LoadStatus m_status = LoadStatus::Idle;
};

} // namespace tamsel
