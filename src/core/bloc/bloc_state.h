#pragma once

#include <QString>
#include <QVariantMap>
#include <memory>

namespace tamsel {

// One state of a state holder. Every state is its own small type named after its
// operation and phase (GetPostsLoading, GetPostsSuccess, ...); views read its name and
// the few values it exposes through data().
class BlocState {
public:
    virtual ~BlocState() = default;
    virtual const char *typeName() const = 0;
    virtual QVariantMap data() const { return {}; }
};

using StatePtr = std::shared_ptr<const BlocState>;

} // namespace tamsel

// Gives a state type its name.
#define TAMSEL_STATE_NAME(Name)                                                                    \
    static constexpr const char *kName = #Name;                                                    \
    const char *typeName() const override { return kName; }

// A state without fields.
#define TAMSEL_SIMPLE_STATE(Name)                                                                  \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
    };

// A state that carries one message text (errors, failures, server answers).
#define TAMSEL_MESSAGE_STATE(Name)                                                                 \
    struct Name final : ::tamsel::BlocState {                                                      \
        TAMSEL_STATE_NAME(Name)                                                                    \
        explicit Name(QString m = {}) : message(std::move(m)) {}                                   \
        QString message;                                                                           \
        QVariantMap data() const override { return {{QStringLiteral("message"), message}}; }       \
    };
