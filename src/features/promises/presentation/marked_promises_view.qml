import Tamsel

// The feed's tab of the promises the member saved.
PromisesList {
    kind: PromisesCubit.Bookmarked
}
