#!/usr/bin/perl
# Fails when a C++ file under src/ shows a toast through the static `Utils::showToast`.
#
# A holder gets the toast queue (`ToastService`) through its constructor, which its module file
# fills from the registry, so that a test hands it a queue of its own and reads what the person
# was told from there. The static call reaches the queue through the registry from anywhere.
# Comments and string literals don't count; `Utils::showToast` itself lives in
# core/utilities/utils.cpp.
#
# The files below still make the static call: page states and other objects that views create
# (they have no module to hand them the queue), the non-holder code of core and the areas not
# yet handed over. No file may be added; the list only shrinks, and a listed file that makes
# the call no more fails until it is taken off.
#
# Usage: toasts_through_constructor.pl <repo>/src
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(line_at listed_debts);

my %known_callers = map { $_ => 1 } (
    'core/widget/share_image.cpp',
);

my $src = shift @ARGV or die "usage: toasts_through_constructor.pl <src folder>\n";
$src =~ s{/+$}{};

my @violations = listed_debts(
    $src, \%known_callers,
    sub {
        my ($rel, $code) = @_;
        return () if $rel eq 'core/utilities/utils.cpp';
        my @lines;
        push @lines, line_at($code, $-[0]) while $code =~ /\bUtils\s*::\s*showToast\s*\(/g;
        return @lines;
    },
    sub { "$_[0]: shows a toast through the static Utils::showToast; take the ToastService through the constructor in the module file" },
    sub { "$_[0] calls Utils::showToast no more: take it off the list in tests/checks/toasts_through_constructor.pl" });

if (@violations) {
    print STDERR join("\n", @violations), "\n";
    exit 1;
}
printf "toasts: shown through the constructor's queue (%d listed files still call Utils::showToast)\n", scalar keys %known_callers;
