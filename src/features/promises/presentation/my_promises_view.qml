import Tamsel

// The feed's tab of the member's own promises.
PromisesList {
    kind: PromisesCubit.Mine
}
