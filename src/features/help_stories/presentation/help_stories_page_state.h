#pragma once

#include "core/bloc/cubit_page_state.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class HelpStoriesCubit;

// What the stories page does when its stories end: the task page replaces it after the last
// story, and going back from the first story closes it.
class HelpStoriesPageState : public CubitPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("features/help_stories/presentation/help_stories_cubit.h")
    Q_PROPERTY(tamsel::HelpStoriesCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit HelpStoriesPageState(QObject *parent = nullptr);
    ~HelpStoriesPageState() override;

    HelpStoriesCubit *cubit() const;
    void setCubit(HelpStoriesCubit *cubit);

signals:
    void cubitChanged();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
