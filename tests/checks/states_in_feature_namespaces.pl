#!/usr/bin/perl
# Fails when a holder's state type in a feature is declared outside a feature namespace.
#
# All features build into one library: two features that both declared `GetDataSuccess`
# in `tamsel` (or at global scope) would break the one-definition rule without a word from
# the compiler. State types live in the feature's namespace (`login::LoginError`).
#
# A state type is a class or struct that derives `BlocState`, or derives another state type,
# or is declared with TAMSEL_SIMPLE_STATE / TAMSEL_MESSAGE_STATE. Its namespace is the one
# around its declaration: it must be a named namespace inside `tamsel`. A state at global
# scope always fails.
#
# Usage: states_in_feature_namespaces.pl DIR...   (scans *.h below each DIR)
use strict;
use warnings;
use File::Find;

my @files;
find(sub { push @files, $File::Find::name if /\.h$/ && -f $_ }, @ARGV);
die "no headers found under @ARGV\n" unless @files;

# Comments, literals and preprocessor lines blanked; newlines kept for the line numbers.
sub code_of {
    my ($text) = @_;
    $text =~ s{//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*'|^[ \t]*\#(?:[^\n\\]|\\.)*}{
        my $m = $&;
        ($m =~ /^["']/ ? '""' : ' ') . ("\n" x ($m =~ tr/\n//))
    }gmse;
    return $text;
}

my @declared; # [name, [bases], file, line, scope]
for my $file (sort @files) {
    open(my $fh, '<', $file) or die "$file: $!";
    my $code = code_of(do { local $/; <$fh> });
    close($fh);

    my @scopes; # one entry per open brace: a namespace name, '' for an anonymous one, undef for others
    my $pending_namespace;
    my $line = 1;
    while ($code =~ m~
        \G(?:
            (?<nl>\n)
          | \bnamespace\s+(?<ns>[\w:]+)\s*(?=\{)
          | \bnamespace\s*(?<anon>)(?=\{)
          | \bTAMSEL_(?:SIMPLE|MESSAGE)_STATE\s*\(\s*(?<macro>\w+)\s*\)
          | \b(?:struct|class)\s+(?<class>\w+)\s*(?:final\s*)?:(?<bases>[^{;]*)(?=\{)
          | (?<open>\{)
          | (?<close>\})
          | [^\n{}nTsc]+ | .
        )
    ~gsx) {
        if (defined $+{nl}) {
            $line++;
        } elsif (defined $+{ns}) {
            $pending_namespace = $+{ns};
        } elsif (defined $+{anon}) {
            $pending_namespace = '';
        } elsif (defined $+{macro}) {
            push @declared, [$+{macro}, ['BlocState'], $file, $line, [@scopes]];
        } elsif (defined $+{class}) {
            my @bases = map { s/^\s+|\s+$//gr =~ s/^(?:(?:public|protected|private|virtual)\s+)+//r }
                        split /,/, $+{bases};
            @bases = map { s/<.*$//sr =~ s/^.*:://r } @bases;
            my $bases_text = $+{bases};
            $line += ($bases_text =~ tr/\n//);
            push @declared, [$+{class}, [@bases], $file, $line, [@scopes]];
        } elsif (defined $+{open}) {
            push @scopes, $pending_namespace;
            undef $pending_namespace;
        } elsif (defined $+{close}) {
            pop @scopes;
        }
    }
}

# State types: BlocState's descendants, found until no new one appears.
my %state = (BlocState => 1);
my $grew = 1;
while ($grew) {
    $grew = 0;
    for my $d (@declared) {
        next if $state{$d->[0]};
        if (grep { $state{$_} } @{$d->[1]}) {
            $state{$d->[0]} = 1;
            $grew = 1;
        }
    }
}

my $found = 0;
for my $d (@declared) {
    my ($name, $bases, $file, $line, $scopes) = @$d;
    next unless $state{$name} && $name ne 'BlocState';
    # Directly inside a named namespace within `tamsel`, not inside a class or function.
    my $in_block = grep { !defined } @$scopes;
    my $anonymous = grep { defined && $_ eq '' } @$scopes;
    my @path = map { split /::/ } grep { defined && $_ ne '' } @$scopes;
    next if !$in_block && !$anonymous && @path >= 2 && $path[0] eq 'tamsel';
    my $where = $in_block ? 'a class or function' : $anonymous ? 'an anonymous namespace'
              : @path ? join('::', @path) : 'global scope';
    print "$file:$line: state type $name is declared in $where, not in its feature's namespace\n";
    $found = 1;
}
exit $found;
