// Registrations and routes of the tribes: the two REST clients and the repository the
// directory and the rooms share, the rooms' two gateways over it, the tribe store they read, the directory's holders
// and the tribes' pages.
#include "core/config/app_config.h"
#include "core/di/view_wiring.h"
#include "core/di/injection.h"
#include "core/network/api_constants.h"
#include "core/network/dio_factory.h"
#include "core/network/socket_helper.h"
#include "core/router/go_router_config.h"
#include "core/utilities/toast_service.h"
#include "features/tribes/data/tribe_member_gateway_impl.h"
#include "features/tribes/data/tribe_room_gateway_impl.h"
#include "shared/tribes/presentation/create_tribe_cubit.h"
#include "shared/tribes/presentation/create_tribe_form_state.h"
#include "shared/tribes/presentation/tribe_details_sheet_state.h"
#include "shared/tribes/presentation/tribes_cubit.h"
#include "features/tribes/presentation/tribes_page_state.h"
#include "shared/account/account_store.h"
#include "shared/tribe_chat/tribe_member_gateway.h"
#include "shared/tribe_chat/tribe_room_gateway.h"
#include "shared/tribes/tribe_socket_service.h"
#include "shared/tribes/tribe_store.h"
#include "shared/tribes/tribes_repository.h"
#include "shared/tribes/tribes_service.h"
#include "shared/account/current_user.h"

namespace tamsel {

TAMSEL_DI_MODULE(di_order::Features, tribes)
{
    getIt.registerLazySingleton<TribesService>([&getIt] {
        return TribesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    // The chat server as configured: its scheme, host and port.
    getIt.registerLazySingleton<TribeSocketService>([&getIt] {
        return TribeSocketService::create(getIt.get<DioFactory>()->getDio(), ApiConstants::chatServerBase());
    });
    getIt.registerLazySingleton<TribesRepository>([&getIt] {
        return std::make_shared<TribesRepository>(getIt.get<TribesService>(), getIt.get<TribeSocketService>(),
                                                  getIt.isRegistered<CurrentUser>() ? getIt.get<CurrentUser>() : nullptr);
    });
    // Each tribe's record, held once for the rooms, their own-tribe sheets and the directory.
    getIt.registerLazySingleton<TribeStore>([] { return makeTribeStore(); });
    // The rooms (the tribe chat) reach the server only through these.
    getIt.registerFactory<TribeRoomGateway>([&getIt] { return makeTribeRoomGateway(getIt.get<TribesRepository>()); });
    getIt.registerFactory<TribeMemberGateway>([&getIt] { return makeTribeMemberGateway(getIt.get<TribesRepository>()); });
    getIt.registerFactory<TribesCubit>([&getIt] {
        return std::make_shared<TribesCubit>(getIt.get<TribesRepository>(), getIt.get<SocketHelper>(), getIt.get<CurrentUser>(),
                                             getIt.get<AccountStore>(), getIt.get<TribeStore>(), getIt.get<ToastService>());
    });
    getIt.registerFactory<CreateTribeCubit>([&getIt] {
        return std::make_shared<CreateTribeCubit>(getIt.get<TribesRepository>(), getIt.get<AccountStore>());
    });
    // The directory's page, the tribe sheet and the details sheet, which their views make.
    ViewWiring::add<TribesPageState>([&getIt](TribesPageState &page) {
        page.setToastService(getIt.get<ToastService>());
        page.setCurrentUser(getIt.get<CurrentUser>());
    });
    ViewWiring::add<CreateTribeFormState>([&getIt](CreateTribeFormState &form) {
        form.setToastService(getIt.get<ToastService>());
        form.setCurrentUser(getIt.get<CurrentUser>());
        form.setCubitSource([&getIt] { return getIt.get<CreateTribeCubit>(); });
        form.setTribeStore(getIt.get<TribeStore>());
    });
    ViewWiring::add<TribeDetailsSheetState>([&getIt](TribeDetailsSheetState &sheet) {
        sheet.setCubitSource([&getIt] { return getIt.get<TribesCubit>(); });
    });
}

TAMSEL_ROUTES(tribes)
{
    routes.add(QStringLiteral("/tribes"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/tribes/presentation/tribes_page.qml")),
                         {},
                         {GoRouterConfig::newHolder<TribesCubit>(QStringLiteral("tribesCubit"))}};
    });
    // The war walk-through: plain screens reached by their names only.
    const auto plain = [](const char *view) {
        return [view](const GoRouterState &) {
            return RoutePage{GoRouterConfig::view(QString::fromLatin1(view)), {}, {}};
        };
    };
    routes.add(QStringLiteral("/war-members"), plain("features/tribes/presentation/war/war_members_screen.qml"));
    routes.add(QStringLiteral("/find-Vs-tribe"), plain("features/tribes/presentation/war/find_vs_tribe_screen.qml"));
    routes.add(QStringLiteral("/war-competition"), plain("features/tribes/presentation/war/war_competition_screen.qml"));
    routes.add(QStringLiteral("/members-competition"), plain("features/tribes/presentation/war/competition_tasks_screen.qml"));
    routes.add(QStringLiteral("/war-result"), plain("features/tribes/presentation/war/war_result_screen.qml"));
}

} // namespace tamsel
