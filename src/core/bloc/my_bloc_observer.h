#pragma once

#include "core/bloc/cubit.h"

#include <functional>

namespace tamsel {

// Logs every state change: at error level when the new state's name contains "Failed",
// otherwise at debug level (the counter's one-second tick excepted).
class MyBlocObserver final : public BlocObserver {
public:
    using Sink = std::function<void(bool isError, const QString &line)>;
    explicit MyBlocObserver(Sink sink = {});

    void onChange(const Cubit &cubit, const BlocState &previous, const BlocState &next) override;

private:
    Sink m_sink;
};

} // namespace tamsel
