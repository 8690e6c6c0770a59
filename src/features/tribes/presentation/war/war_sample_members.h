#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// The members of the war walk-through: sample members with the ids "0" to "9", each as the
// views show him (id, first name, full name, photo).
class WarSampleMembers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList members READ members CONSTANT)

public:
    explicit WarSampleMembers(QObject *parent = nullptr);

    QVariantList members() const;
};

} // namespace tamsel
