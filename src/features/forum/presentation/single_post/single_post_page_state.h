#pragma once

#include "core/bloc/cubit_page_state.h"
#include "core/di/view_wiring.h"

#include <QtQml/qqmlregistration.h>

namespace tamsel {

class SinglePostCubit;

// What the single post page does on its holder's one-off outcomes: the toasts, and the
// sheets and dialogs that close or open.
class SinglePostPageState : public CubitPageState, public WiredByModule {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("features/forum/presentation/single_post/single_post_cubit.h")
    Q_PROPERTY(tamsel::SinglePostCubit *cubit READ cubit WRITE setCubit NOTIFY cubitChanged)

public:
    explicit SinglePostPageState(QObject *parent = nullptr);
    ~SinglePostPageState() override;

    SinglePostCubit *cubit() const { return held<SinglePostCubit>(); }
    void setCubit(SinglePostCubit *cubit);
    // Opens the member page of a comment's author.
    Q_INVOKABLE void openCommentAuthor(int commentId);

signals:
    void cubitChanged();
    // An edit or a deletion went through: the comment's sheets and dialogs close.
    void commentSheetsDone();
    // The report went through: the report sheet closes and the confirmation sheet opens.
    void reportSent();
    // The questionnaire must be answered before writing.
    void questionnaireMissing();

private:
    void onState(const QString &name) override;
};

} // namespace tamsel
