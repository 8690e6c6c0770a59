// Registrations and routes of the recovery diary.
#include "core/bloc/page_state_wiring.h"
#include "core/config/app_config.h"
#include "core/di/injection.h"
#include "core/network/dio_factory.h"
#include "core/network/network_info.h"
#include "core/router/go_router_config.h"
#include "core/router/page_arguments.h"
#include "features/recovery_notes/data/repo/recovery_notes_repository.h"
#include "features/recovery_notes/domain/recovery_notes_service.h"
#include "features/recovery_notes/presentation/add_recovery_note_cubit.h"
#include "features/recovery_notes/presentation/add_recovery_note_page_state.h"
#include "features/recovery_notes/presentation/recovery_notes_cubit.h"
#include "features/recovery_notes/presentation/recovery_notes_page_state.h"
#include "features/recovery_notes/presentation/single_recovery_note_page_state.h"

#include <QJsonObject>

namespace tamsel {

namespace {

// The note to edit: the model itself, or (from a view) its record as a plain object.
std::optional<RecoveryNoteModel> noteToEdit(const GoRouterState &state)
{
    // No argument means a new note: the form opens empty and editing() is false.
    if (route_args::isAbsent(state.extra))
        return std::nullopt;
    if (state.extra.metaType() == QMetaType::fromType<RecoveryNoteModel>())
        return state.extra.value<RecoveryNoteModel>();
    if (state.extra.metaType() == QMetaType::fromType<QVariantMap>()) {
        // A record that cannot be parsed is not treated as a new note. The exception is swallowed
        // here and control falls through to the throw below, so it ends in the same error as a
        // wrong type.
        try {
            return RecoveryNoteModel::fromJson(QJsonObject::fromVariantMap(state.extra.toMap()));
        } catch (const std::exception &) {
        }
    }
    throw RouteArgumentError(std::string("wrong argument type for ") + state.path.toStdString());
}

// All three routes pass this one name for the shared diary holder.
const QString kNotesHolder = QStringLiteral("recoveryNotesCubit");

} // namespace

TAMSEL_DI_MODULE(di_order::Features, recovery_notes)
{
    // The lambdas keep a reference to getIt, so the container must outlive the registrations.
    getIt.registerFactory<RecoveryNotesService>([&getIt] {
        return RecoveryNotesService::create(getIt.get<DioFactory>()->getDio(), AppConfig::instance().mainApiBase());
    });
    getIt.registerFactory<RecoveryNotesRepository>(
        [&getIt] { return std::make_shared<RecoveryNotesRepository>(getIt.get<RecoveryNotesService>()); });
    // A singleton, because the pages work on the same data: a deletion on the single page removes
    // the row from the list, and a saved form reloads both. With a factory each would get its own
    // copy of the diary.
    getIt.registerLazySingleton<RecoveryNotesCubit>(
        [&getIt] { return std::make_shared<RecoveryNotesCubit>(getIt.get<RecoveryNotesRepository>()); });
    // A factory, so a newly opened form starts without the texts or errors of an earlier one.
    getIt.registerFactory<AddRecoveryNoteCubit>(
        [&getIt] { return std::make_shared<AddRecoveryNoteCubit>(getIt.get<RecoveryNotesRepository>()); });

    // The list page receives the function that ends the shared holder, which it calls from
    // onDispose().
    ViewWiring::add<RecoveryNotesPageState>(
        [&getIt](RecoveryNotesPageState &page) { page.setHolderRelease(sharedHolderRelease<RecoveryNotesCubit>(getIt)); });
    ViewWiring::add<SingleRecoveryNotePageState>([&getIt](SingleRecoveryNotePageState &page) {
        page.setToastService(getIt.get<ToastService>());
        // Needed for editing and deleting: without it the page treats the device as offline and
        // refuses both.
        page.setNetworkInfo(getIt.get<NetworkInfo>());
    });
    wirePageToasts<AddRecoveryNotePageState>(getIt);
}

TAMSEL_ROUTES(recovery_notes)
{
    routes.add(QStringLiteral("/recoveryNotes"), [](const GoRouterState &) {
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/recovery_notes/presentation/recovery_notes_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<RecoveryNotesCubit>(kNotesHolder)}};
    });
    routes.add(QStringLiteral("/recoveryNote"), [](const GoRouterState &state) {
        // The type must match what RecoveryNotesCubit::openNote() pushes, which is a
        // SingleNoteArgs wrapped in a variant.
        const auto args = requiredArgument<SingleNoteArgs>(state);
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/recovery_notes/presentation/single_recovery_note_page.qml")),
                         {{QStringLiteral("noteId"), args.id}},
                         {GoRouterConfig::sharedHolder<RecoveryNotesCubit>(kNotesHolder)}};
    });
    routes.add(QStringLiteral("/addRecoveryNote"), [](const GoRouterState &state) {
        // Read while the route is being built, so a wrong argument throws before any form cubit is
        // created. The lambda below keeps its own copy of the result.
        const std::optional<RecoveryNoteModel> note = noteToEdit(state);
        PageHolder form{QStringLiteral("addRecoveryNoteCubit"),
                        [note] {
                            auto cubit = getIt().get<AddRecoveryNoteCubit>();
                            // The fields are filled before the cubit is handed over, so whoever
                            // receives it finds the note's texts in place.
                            cubit->setRecoveryNote(note);
                            return std::static_pointer_cast<Cubit>(cubit);
                        },
                        true};
        // The page gets two holders: the shared diary, which it reloads after a save, and the
        // form's own cubit.
        return RoutePage{GoRouterConfig::view(QStringLiteral("features/recovery_notes/presentation/add_recovery_note_page.qml")),
                         {},
                         {GoRouterConfig::sharedHolder<RecoveryNotesCubit>(kNotesHolder), std::move(form)}};
    });
}

} // namespace tamsel
