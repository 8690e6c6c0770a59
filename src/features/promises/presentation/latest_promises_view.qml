import Tamsel

// The feed's tab of the latest promises, newest first.
PromisesList {
    kind: PromisesCubit.Latest
}
