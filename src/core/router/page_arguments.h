#pragma once

#include "core/router/go_router.h"

#include <QMetaProperty>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <type_traits>

namespace tamsel {

// Route arguments: plain values set by the caller and handed to the route as `extra`.
// From QML they may also be given as a plain object with the same field names.

struct OtpArguments {
    Q_GADGET
    QML_VALUE_TYPE(otpArguments)
    Q_PROPERTY(QString email MEMBER email)
public:
    QString email;
    bool operator==(const OtpArguments &) const = default;
};

struct SuccessPageArgs {
    Q_GADGET
    QML_VALUE_TYPE(successPageArgs)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString message MEMBER message)
public:
    QString title;
    QString message;
    bool operator==(const SuccessPageArgs &) const = default;
};

struct SingleArticleArgs {
    Q_GADGET
    QML_VALUE_TYPE(singleArticleArgs)
    Q_PROPERTY(QVariant article MEMBER article)
    Q_PROPERTY(bool fromFavourites MEMBER fromFavourites)
    Q_PROPERTY(QString articleId MEMBER articleId)
    Q_PROPERTY(QString title MEMBER title)
public:
    QVariant article; // the article model of the content library
    bool fromFavourites = false;
    QString articleId;
    QString title; // the app bar's title (the article's, "" when it has none)
    bool operator==(const SingleArticleArgs &) const = default;
};

struct CategoryArticlesArgs {
    Q_GADGET
    QML_VALUE_TYPE(categoryArticlesArgs)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(int categoryId MEMBER categoryId)
public:
    QString title;
    int categoryId = 0;
    bool operator==(const CategoryArticlesArgs &) const = default;
};

struct ForumUserArgs {
    Q_GADGET
    QML_VALUE_TYPE(forumUserArgs)
    Q_PROPERTY(QString userId MEMBER userId)
    Q_PROPERTY(bool isAnonymous MEMBER isAnonymous)
public:
    QString userId;
    bool isAnonymous = false;
    bool operator==(const ForumUserArgs &) const = default;
};

struct SingleNoteArgs {
    Q_GADGET
    QML_VALUE_TYPE(singleNoteArgs)
    Q_PROPERTY(QVariant id MEMBER id)
public:
    QVariant id; // the diary note's id as received (number or text); paths use its text form
    bool operator==(const SingleNoteArgs &) const = default;
};

struct TribeUserMessagesArgs {
    Q_GADGET
    QML_VALUE_TYPE(tribeUserMessagesArgs)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString userId MEMBER userId)
public:
    QString userName;
    QString userId;
    bool operator==(const TribeUserMessagesArgs &) const = default;
};

namespace route_args {

bool isAbsent(const QVariant &extra);
// Integers come from QML as numbers: whole numbers only.
std::optional<int> toInt(const QVariant &extra);
// Fills a gadget from a plain object of field names; false on an unknown field or a value
// of the wrong type.
bool fillGadget(const QMetaObject &meta, void *gadget, const QVariantMap &fields);

template <class T> std::optional<T> convert(const QVariant &extra)
{
    if (extra.metaType() == QMetaType::fromType<T>())
        return extra.value<T>();
    if constexpr (std::is_same_v<T, int>) {
        return toInt(extra);
    } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, QString>) {
        return std::nullopt;
    } else if constexpr (QtPrivate::IsGadgetHelper<T>::IsRealGadget) {
        if (extra.metaType() != QMetaType::fromType<QVariantMap>())
            return std::nullopt;
        T value{};
        if (!fillGadget(T::staticMetaObject, &value, extra.toMap()))
            return std::nullopt;
        return value;
    } else {
        return std::nullopt;
    }
}

} // namespace route_args

// The route's argument when one is given, or nothing; throws RouteArgumentError when the
// argument has another type.
template <class T> std::optional<T> optionalArgument(const GoRouterState &state)
{
    if (route_args::isAbsent(state.extra))
        return std::nullopt;
    auto value = route_args::convert<T>(state.extra);
    if (!value)
        throw RouteArgumentError(std::string("wrong argument type for ") + state.path.toStdString());
    return value;
}

// The route's argument; throws RouteArgumentError when it is missing or of another type.
template <class T> T requiredArgument(const GoRouterState &state)
{
    auto value = optionalArgument<T>(state);
    if (!value)
        throw RouteArgumentError(std::string("missing argument for ") + state.path.toStdString());
    return *value;
}

} // namespace tamsel
