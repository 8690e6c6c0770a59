#pragma once

#include "core/di/view_wiring.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace tamsel {

class TribesCubit;

// Where a tribe's details sheet gets its holder: the directory hands it its own, so that a join
// asked from the sheet is the directory's; a sheet opened elsewhere (a room's best tribes) takes
// a fresh one of its own at its first opening, which ends with the sheet.
class TribeDetailsSheetState : public QObject, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("shared/tribes/presentation/tribes_cubit.h")
    Q_PROPERTY(tamsel::TribesCubit *given READ given WRITE setGiven NOTIFY cubitChanged)
    Q_PROPERTY(tamsel::TribesCubit *cubit READ cubit NOTIFY cubitChanged)

public:
    using CubitSource = std::function<std::shared_ptr<TribesCubit>()>;

    explicit TribeDetailsSheetState(QObject *parent = nullptr);
    ~TribeDetailsSheetState() override;

    TribesCubit *given() const { return m_given; }
    void setGiven(TribesCubit *cubit);
    // The holder the sheet reads: the given one, else its own (null before the first opening).
    TribesCubit *cubit() const;
    // What the tribes module hands over: where a fresh holder comes from.
    void setCubitSource(CubitSource source) { m_source = std::move(source); }

    // Loads `tribeId` into the sheet's holder (made first when the sheet has none).
    Q_INVOKABLE void load(const QString &tribeId);

signals:
    void cubitChanged();

private:
    QPointer<TribesCubit> m_given;
    CubitSource m_source;
    std::shared_ptr<TribesCubit> m_owned;
};

} // namespace tamsel
