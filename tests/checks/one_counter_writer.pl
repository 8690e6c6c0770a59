#!/usr/bin/perl
# Fails on a writer of the recovery counter other than its store's rules. The counter has one
# owner, the counter store (core/counter/counter_store.h), whose every writer applies one of
# the counter's rules (core/counter/counter_rules.h); everything else reads it and follows its
# signals. So this fails on:
#
#   - a counter fact kept in or reached through the session cache (`session().counterActive`,
#     `session().numberOfSlips`, ...): the session holds none of it;
#   - a rule that changes the counter (`CounterRules::applySlip`, `restored`, `announce`, ...)
#     applied outside the store, where its result would be a second copy;
#   - a call of one of the store's writers from a file that is not listed below with its
#     reason. A new writer is a new reason: add it here, or let the file go through one that
#     is listed (the counter holder).
#
# Usage: one_counter_writer.pl SRC [MORE...]   (the session cache in every folder, the rest in SRC)
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at listed_debts);

# The files that write the counter, each through the store's rules, relative to SRC.
my %writers = map { $_ => 1 } (
    # The counter's holder: a start, a slip, a reset, the restore from the server's copy, the
    # streak and the announced levels.
    'features/counter/presentation/counter_cubit.cpp',
    # A profile load brings the server's tracker, or says that none runs.
    'features/profile/presentation/profile_cubit.cpp',
    # The layout saves the shape picked on the shapes page.
    'features/app_layout/presentation/layout_cubit.cpp',
    # The copy kept in the secure store, read at start; the session's end.
    'core/helpers/session_cache.cpp',
);

my @facts = qw(
    counterActive counterStartDate lastCleanDate numberOfSlips longestCleanDays cleanDays slipDays
    counterShape lastShieldShown lastShieldCertificate
);
my $fact = join('|', @facts);
my $changingRule = join('|', qw(applyStart applySlip applyReset restored followTracker updateStreak announce none
                                afterSessionEnd));
my $writer = join('|', qw(restoreKept start slip reset finishReset restore followTracker updateStreak announce
                          changeShape endSession));

my $src = $ARGV[0] or die "usage: one_counter_writer.pl SRC [MORE...]\n";
$src =~ s{/+$}{};
my $store = 'core/counter/counter_store.cpp';

my @report;
for my $file (cpp_files(@ARGV)) {
    my $text = code_of($file);
    while ($text =~ /\bsession\s*\(\s*\)\s*\.\s*($fact)\b/g) {
        push @report, sprintf("%s:%d: `%s` is the counter's; read it from the counter store, not the session cache",
                              $file, line_at($text, $-[0]), $1);
    }
    # The rules' own tests apply them, as the store does.
    next if $file eq "$src/$store" || index($file, "$src/") != 0;
    while ($text =~ /\b(?:namespace\s+\w+\s*=|using\s+namespace)\s*(?:tamsel\s*::\s*)?CounterRules\b/g) {
        push @report, sprintf("%s:%d: name CounterRules in full: this check finds its rules by that name",
                              $file, line_at($text, $-[0]));
    }
    while ($text =~ /\bCounterRules\s*::\s*($changingRule)\s*\(/g) {
        push @report, sprintf("%s:%d: CounterRules::%s changes the counter: only the counter store applies it",
                              $file, line_at($text, $-[0]), $1);
    }
}

# The files that see the store whole (a call needs it): those that include its header, or a
# header that does, however deep.
sub includes_of {
    my ($file) = @_;
    open(my $fh, '<', $file) or die "$file: $!";
    my @included;
    while (<$fh>) {
        push @included, $1 if /^\s*#\s*include\s*"([^"]+)"/;
    }
    close($fh);
    return @included;
}
my %includes = map { (my $rel = $_) =~ s{^\Q$src\E/}{}; ($rel => [includes_of($_)]) } cpp_files($src);
my %seesStore = ('core/counter/counter_store.h' => 1);
for (my $grown = 1; $grown;) {
    $grown = 0;
    for my $rel (keys %includes) {
        next if $seesStore{$rel} || !grep { $seesStore{$_} } @{ $includes{$rel} };
        $seesStore{$rel} = $grown = 1;
    }
}

# The names that hold the store, wherever they are declared (a member in a header is called in
# its source file).
my %holders;
for my $file (cpp_files($src)) {
    my $text = code_of($file);
    $holders{$1} = 1 while $text =~ /shared_ptr\s*<\s*CounterStore\s*>\s*&?\s*(\w+)/g;
    $holders{$1} = 1 while $text =~ /\bCounterStore\s*[&*]\s*(\w+)/g;
}
my $holder = join('|', map { quotemeta } sort keys %holders) || '(?!)';

push @report, listed_debts(
    $src, \%writers,
    sub {
        my ($rel, $code) = @_;
        return () if $rel eq $store || !$seesStore{$rel};
        my @lines;
        push @lines, line_at($code, $-[0])
            while $code =~ /(?:\b(?:$holder)|get\s*<\s*CounterStore\s*>\s*\(\s*\))\s*(?:->|\.)\s*(?:$writer)\s*\(/g;
        return @lines;
    },
    sub { "$_[0]: writes the counter; only the files listed in tests/checks/one_counter_writer.pl do, "
          . "each through the counter store's rules" },
    sub { "$_[0] writes the counter no more: take it off the list in tests/checks/one_counter_writer.pl" });

if (@report) {
    print STDERR join("\n", @report), "\n";
    exit 1;
}
printf "counter: written by the counter store's rules only, from %d files\n", scalar keys %writers;
exit 0;
