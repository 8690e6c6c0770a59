// The e-mail verification page.
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/otp/presentation/otp_cubit.h"

namespace tamsel {

TAMSEL_ROUTES(otp)
{
    routes.add(QStringLiteral("/otp"), [](const GoRouterState &state) {
        // When no OtpArguments come out of the state the page still opens, and its view gets an
        // empty email, so the view has to cope with an address that is not there.
        const std::optional<OtpArguments> args = optionalArgument<OtpArguments>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/otp/presentation/otp_page.qml")),
                         {{QStringLiteral("email"), args ? args->email : QString()}},
                         {GoRouterConfig::newHolder<OtpCubit>(QStringLiteral("otpCubit"))}};
    });
}

} // namespace tamsel
