#!/usr/bin/perl
# Fails on a view property bound to itself: `categoryId: categoryId` inside an object that
# has (declares or inherits) `categoryId` reads the object's own property, not the value of the
# same name around it, so the binding keeps the default (0, "") for ever. Name the source:
#
#     Loader {
#         id: categoryTab
#         required property int categoryId
#         sourceComponent: CategoryArticlesView { categoryId: categoryTab.categoryId }
#     }
#
# A name that is an id of the same file resolves to that object and is not a self-binding
# (`pageState: pageState` with `id: pageState`). Object literals in JavaScript (`({ a: a })`,
# after a comma) are not bindings and are left alone.
#
# Usage: no_self_bindings.pl DIR...   (scans *.qml below each DIR)
use strict;
use warnings;
use File::Find;

my @files;
find(sub { push @files, $File::Find::name if /\.qml$/ && -f $_ }, @ARGV);

my $found = 0;
for my $file (sort @files) {
    open(my $fh, '<', $file) or die "$file: $!";
    my @lines = <$fh>;
    close($fh);
    my %ids;
    for (@lines) {
        $ids{$1} = 1 while /\bid\s*:\s*([A-Za-z_]\w*)/g;
    }
    my $n = 0;
    for my $line (@lines) {
        $n++;
        next if $line =~ m{^\s*//};
        (my $code = $line) =~ s{//.*$}{};
        # A binding starts a line or follows `{` or `;` of a one-line object, and its value is
        # the bare name up to `;`, `}` or the end of the line.
        while ($code =~ /(?:^|[{;])\s*(?:(?:readonly|required|default)\s+)*(?:property\s+[\w.<>]+\s+)?
                          ([A-Za-z_]\w*)\s*:\s*([A-Za-z_]\w*)\s*(?=;|\}|$)/gx) {
            my ($property, $value) = ($1, $2);
            next if $property ne $value || $property eq 'id' || $ids{$value};
            chomp(my $shown = $line);
            $shown =~ s/^\s+//;
            print "$file:$n: `$property` bound to itself; name the object it should come from: $shown\n";
            $found = 1;
        }
    }
}
exit $found;
