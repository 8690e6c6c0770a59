#!/usr/bin/perl
# Fails when a view compares a holder's state or a status with a text.
#
# Views read typed, notifying properties of the holders (`busy`, `loggingIn`, a LoadStatus
# such as `status === LoadStatus.Loading`); a misspelt name in a text comparison would be
# silently false. Events reach page states in C++ through `stateAs<>()`.
#
# Usage: no_state_names_in_views.pl DIR...   (scans *.qml and *.js below each DIR)
use strict;
use warnings;
use File::Find;

my @files;
find(sub { push @files, $File::Find::name if /\.(qml|js)$/ && -f $_ }, @ARGV);

my $str = q{(?:"[^"\n]*"|'[^'\n]*')};
my $cmp = q{(?:===|!==|==|!=)};
my $name = q{\b[A-Za-z_]*(?:[Ss]tate|[Ss]tatus|[Mm]ode|[Kk]ind|[Pp]hase)\b};
my @rules = (
    [qr/$name\s*$cmp\s*$str/, 'a state or status compared with a text'],
    [qr/$str\s*$cmp\s*[\w.]*$name/, 'a state or status compared with a text'],
    [qr/$cmp\s*["'][A-Z]\w*(?:Loading|Success|Error|Failure|Failed|Initial|State)["']/, 'a state name compared'],
    [qr/["'][A-Z]\w*(?:Loading|Success|Error|Failure|Failed|Initial|State)["']\s*$cmp/, 'a state name compared'],
    [qr/\bstate(?:Name|Data|Is)\b/, 'the state name or its data read by a view'],
    [qr/\bonStateChanged\b/, 'a view reacting to state changes (page states do that in C++)'],
    [qr/\bcase\s+["'][A-Z]\w*["']\s*:/, 'a state name in a switch'],
);

my $found = 0;
for my $file (sort @files) {
    open(my $fh, '<', $file) or die "$file: $!";
    my $n = 0;
    while (my $line = <$fh>) {
        $n++;
        next if $line =~ m{^\s*//};
        for my $rule (@rules) {
            if ($line =~ $rule->[0]) {
                chomp(my $shown = $line);
                $shown =~ s/^\s+//;
                print "$file:$n: $rule->[1]: $shown\n";
                $found = 1;
                last;
            }
        }
    }
    close($fh);
}
exit $found;
