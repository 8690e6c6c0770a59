#!/usr/bin/perl
# Fails when a row of a chat or tribes list reads a holder. A list's delegate (and the views it
# is made of) shows what its row holds: the list model gives every value a row shows as a
# role, computed where the row is read (whose the message is, the styled text with its
# mentions, the user's own reaction, the sender's page), and what a person does on the row
# goes out as a signal that the list hands to the holder. A holder called from a row is
# called again for every row made, and its answer does not follow the holder's changes.
#
# The rows are the views named as a `delegate:` of a list in the folders below, and the views
# of those folders that such a view is made of, at any depth. Any mention of a holder in
# them fails: a `cubit` or `...Cubit`, a route's holder, the room (`.room.`).
#
# Usage: bubbles_read_roles.pl SRC_DIR
use strict;
use warnings;
use File::Find;

my $src = shift or die "usage: $0 SRC_DIR\n";
$src =~ s{/+$}{};
my @folders = map { "$src/features/$_" } qw(tribe_chat tribes);

# QML type name => file, for the views of these folders.
my %file_of;
my @files;
find(sub { push @files, $File::Find::name if /\.qml$/ && -f $_ }, grep { -d } @folders);
for my $file (@files) {
    (my $base = $file) =~ s{.*/}{};
    $base =~ s/\.qml$//;
    my $type = join '', map { ucfirst } split /_/, $base;
    $file_of{$type} = $file;
}

sub code_of {
    my ($file) = @_;
    open(my $fh, '<', $file) or die "$file: $!";
    local $/;
    my $text = <$fh>;
    close($fh);
    $text =~ s{/\*.*?\*/}{}gs;
    $text =~ s{//[^\n]*}{}g;
    return $text;
}

# The rows: the delegates' types, then the views they use.
my %row;
my @queue;
for my $file (@files) {
    for my $type (code_of($file) =~ /\bdelegate\s*:\s*([A-Z]\w*)\s*\{/g) {
        push @queue, $type if $file_of{$type} && !$row{$type}++;
    }
}
while (my $type = shift @queue) {
    for my $used (code_of($file_of{$type}) =~ /\b([A-Z]\w*)\s*\{/g) {
        push @queue, $used if $file_of{$used} && !$row{$used}++;
    }
}

my @rules = (
    [qr/\bcubit\b/, 'a holder read by a row'],
    [qr/\b\w*Cubit\b/, 'a holder type in a row'],
    [qr/\.holder\s*\(/, 'a route\'s holder taken by a row'],
    [qr/\.room\./, 'the room read by a row'],
);

my $found = 0;
for my $type (sort keys %row) {
    my $file = $file_of{$type};
    open(my $fh, '<', $file) or die "$file: $!";
    my $n = 0;
    while (my $line = <$fh>) {
        $n++;
        next if $line =~ m{^\s*//};
        (my $code = $line) =~ s{//.*}{};
        for my $rule (@rules) {
            if ($code =~ $rule->[0]) {
                chomp(my $shown = $line);
                $shown =~ s/^\s+//;
                print "$file:$n: $rule->[1] ($type is a list's row): $shown\n";
                $found = 1;
                last;
            }
        }
    }
    close($fh);
}
print scalar(keys %row) . " row views read their rows only\n" unless $found;
exit $found;
