#pragma once

#include <QAbstractListModel>
#include <QSet>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tamsel {

// What the war walk-through lets a person tick: its members to send to war, a duel's tasks
// done. A list of items, each in or out of a set that a tap flips; the set lives as long as the
// view that made it, so nothing of it outlasts the screen. An item is a map named by its "id"
// (a member), or anything else named by its row (a task's text).
// Roles: item (as given), chosen.
class WarChoices : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items WRITE setItems NOTIFY itemsChanged)
    // The names of the chosen items, in no order.
    Q_PROPERTY(QStringList chosen READ chosen NOTIFY chosenChanged)

public:
    enum Role { ItemRole = Qt::UserRole + 1, ChosenRole };

    explicit WarChoices(QObject *parent = nullptr);

    const QVariantList &items() const { return m_items; }
    // New items: the set empties.
    void setItems(const QVariantList &items);
    QStringList chosen() const { return m_chosen.values(); }
    bool isChosen(int row) const;

    // Takes the item out of the set when it is in, else puts it in.
    Q_INVOKABLE void flip(int row);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void itemsChanged();
    void chosenChanged();

private:
    QString keyOf(int row) const;

    QVariantList m_items;
    QSet<QString> m_chosen;
};

} // namespace tamsel
