#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

class ForumUserCubit;

// What the questionnaire answers page shows of a member: loads the member through the
// page's `ForumUserCubit` (only when the user viewing it is an administrator, who may read
// other members' answers) and lays the answers out in three sections.
class UserAnswersView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *cubit READ cubit WRITE setCubit NOTIFY changed)
    Q_PROPERTY(QString userId READ userId WRITE setUserId NOTIFY changed)
    Q_PROPERTY(Mode mode READ mode NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sections NOTIFY changed)

public:
    // What the page shows: the spinner, the empty text, or the answers.
    enum Mode { Loading, Empty, Answers };
    Q_ENUM(Mode)

    explicit UserAnswersView(QObject *parent = nullptr);

    QObject *cubit() const;
    void setCubit(QObject *cubit);
    QString userId() const { return m_userId; }
    void setUserId(const QString &userId);

    Mode mode() const;
    // [{title, lines: [{icon, text}], questions: [{question, answer}]}]
    QVariantList sections() const;

    // Loads the member once both the holder and the id are known.
    Q_INVOKABLE void load();

signals:
    void changed();

private:
    QPointer<ForumUserCubit> m_cubit;
    QString m_userId;
    bool m_requested = false;
};

} // namespace tamsel
