import Tamsel

// The feed's tab of the most liked promises.
PromisesList {
    kind: PromisesCubit.MostLiked
}
