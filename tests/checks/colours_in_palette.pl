#!/usr/bin/perl
# Fails on a colour written in a view: every colour a view draws is a role of the palette
# (`Colours.bubble`, src/core/theme/palette_roles.h) or of the theme (`Theme.primaryColor`,
# `Theme.colors.mutedText`), named by what it colours, with its light and dark value in C++.
# Flagged in src/**/*.qml: a colour in quotes ("#1BC5CF", "#801BC5CF", "white", "grey", ...)
# and a colour made in the view (Qt.rgba, Qt.hsla, Qt.hsva, Qt.tint, Qt.lighter, Qt.darker,
# Qt.color): a shade of a role is a role of its own, such as `Colours.storyBackgroundTop`.
# `Qt.alpha(role, opacity)` is let through: it names its role and only shows it fainter.
#
# "transparent" is let through, and nothing else: it is no colour but the absence of one (no
# fill, no border), the same in every theme, so it has no light and dark value to keep.
#
# Usage: colours_in_palette.pl DIR...   (scans *.qml below each DIR)
use strict;
use warnings;
use File::Find;

my $named = join '|', qw(white black red green blue yellow orange purple pink brown gray grey
                         lightgray lightgrey darkgray darkgrey cyan magenta gold silver navy teal
                         maroon olive lime aqua fuchsia);
my @files;
find(sub { push @files, $File::Find::name if /\.qml$/ && -f $_ }, @ARGV);

my $found = 0;
for my $file (sort @files) {
    open(my $fh, '<', $file) or die "$file: $!";
    my $n = 0;
    while (my $line = <$fh>) {
        $n++;
        next if $line =~ m{^\s*//};
        (my $code = $line) =~ s{\s//\s.*$}{};
        my @hits;
        push @hits, $1 while $code =~ /(["']#[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{1,5})?["'])/g;
        push @hits, $1 while $code =~ /(["'](?:$named)["'])/gi;
        push @hits, $1 while $code =~ /\b(Qt\.(?:rgba|hsla|hsva|tint|lighter|darker|color)\s*\()/g;
        next unless @hits;
        chomp(my $shown = $line);
        $shown =~ s/^\s+//;
        print "$file:$n: colour written in the view (@hits); name a role of the palette: $shown\n";
        $found = 1;
    }
    close($fh);
}
exit $found;
