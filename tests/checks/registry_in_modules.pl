#!/usr/bin/perl
# Fails when a C++ file under src/ asks the registry (`getIt()`) outside the wiring.
#
# Holders, services and repositories get what they use through their constructor; the
# registrations build them from the registry and hand it over. The wiring may ask the registry:
#   - a registration file: a `*_module.cpp`, or any file that declares a TAMSEL_DI_MODULE
#     (the platform layers and core services register themselves next to their desktop form);
#   - the registry itself, in core/di;
#   - the application's root wiring, in src/root and src/host;
#   - the routes' holder lookup (core/router/go_router_config.h), which the module files'
#     routes call to hand a page its holder from the registry.
# Comments and string literals don't count.
#
# The files below still ask the registry; each is a debt to pay. No file may be added; the
# list only shrinks, and a listed file that asks no more fails until it is taken off.
#
# Usage: registry_in_modules.pl <repo>/src
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(line_at listed_debts);

my %known_askers = map { $_ => 1 } (
);

my $src = shift @ARGV or die "usage: registry_in_modules.pl <src folder>\n";
$src =~ s{/+$}{};

my @violations = listed_debts(
    $src, \%known_askers,
    sub {
        my ($rel, $code) = @_;
        return () if $rel =~ m{_module\.cpp$} || $rel =~ m{^(?:core/di|root|host)/} || $rel eq 'core/router/go_router_config.h';
        return () if $code =~ /\bTAMSEL_DI_MODULE\s*\(/;
        my @lines;
        push @lines, line_at($code, $-[0]) while $code =~ /(?<![\w.>:])(?:::)?(?:tamsel::)?getIt\s*\(\s*\)/g;
        return @lines;
    },
    sub { "$_[0]: asks the registry; hand it over through the constructor in the module file" },
    sub { "$_[0] asks the registry no more: take it off the list in tests/checks/registry_in_modules.pl" });

if (@violations) {
    print STDERR join("\n", @violations), "\n";
    exit 1;
}
printf "registry: asked only by the wiring (%d listed files still to hand over)\n", scalar keys %known_askers;
