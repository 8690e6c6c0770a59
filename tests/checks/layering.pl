#!/usr/bin/perl
# Fails when one layer of src/ uses another against the arrows:
#   l10n         uses only l10n (the texts; the language is handed over by its owner)
#   core         uses core and l10n
#   shared       uses core, l10n and shared
#   features/X   uses core, l10n, shared and features/X (no other feature)
#   root, host   use anything
# A file uses a layer when it
#   - includes a header of it (#include "features/x/...");
#   - is a view (.qml) that names a QML type defined there: a view file's type (its file name,
#     or the `// qml-type:` line) or a C++ class registered with QML_ELEMENT/QML_NAMED_ELEMENT;
#   - is a view that asks its route for a holder (route.holder("name")) whose class lives there.
# A view that asks for a holder name no route hands out fails too: at run time it reads null.
# Run: perl tests/checks/layering.pl <repo>/src
#
# Feature pairs that still depend on each other are listed below; each is a debt to pay
# (move the shared piece down to core or shared, or hand it over through an interface in the
# registry). No new pair may be added; the list only shrinks, and a pair that nothing uses
# any more fails until it is taken off.
use strict;
use warnings;
use File::Find;

my %known_feature_edges = map { $_ => 1 } (
    'splash->profile',          # the splash route shares the current-user holder
    'register->login',          # registration hands the inviter to the sign-in holder; its page
                                # signs in with Google and Apple through the sign-in holder's widget
    'register->profile',        # the user-name check reuses the profile repository
    'otp->login',               # the verification code page signs in through the sign-in holder
    'users_questions->forum',   # a member's answers page uses the forum's member holder
    'change_password->forget_password', # the change page reuses the recovery page's form fields
    'home->counter',            # the home page shows the counter's banner and its date and
                                # daily follow-up dialogs, which act on the counter holder
    'home->pictures',           # the home page shows a picture card of the pictures holder
    'counter->champions',       # the counter page shows the champions strip of its holder
);

my %used_feature_edges;

my $src = shift @ARGV or die "usage: layering.pl <src folder>\n";
$src =~ s{/+$}{};

my @files;
find({ wanted => sub { push @files, $File::Find::name if -f && /\.(h|cpp|qml)$/ }, no_chdir => 1 }, $src);
@files = sort @files;

# A path below the source folder, as `find` gives it, relative to that folder.
sub rel { my ($path) = @_; (my $rel = $path) =~ s{^\Q$src\E/}{}; return $rel; }
sub slurp { my ($path) = @_; open my $fh, '<:encoding(UTF-8)', $path or die "$path: $!\n"; local $/; return <$fh>; }

# The layer of a file: core, l10n, shared, features/<name>, or undef for root and host.
sub layer_of {
    my ($rel) = @_;
    return "features/$1" if $rel =~ m{^features/([^/]+)/};
    return $1 if $rel =~ m{^(core|l10n|shared)/};
    return undef;
}

sub allowed {
    my ($from, $to) = @_;
    return 1 unless defined $from;                     # root and host use anything
    return 0 unless defined $to;                       # nothing below root may use root
    return 1 if $to eq 'l10n';
    return 0 if $from eq 'l10n';
    return 1 if $to eq 'core';
    return 0 if $from eq 'core';
    return 1 if $to eq 'shared';
    return 0 if $from eq 'shared';
    return 1 if $from eq $to;
    my ($a) = $from =~ m{^features/(.+)$};
    my ($b) = $to =~ m{^features/(.+)$};
    return 0 unless defined $b && $known_feature_edges{"$a->$b"};
    $used_feature_edges{"$a->$b"} = 1;
    return 1;
}

sub qml_type_of_file {
    my ($path) = @_;
    open my $fh, '<:encoding(UTF-8)', $path or die "$path: $!\n";
    my $first = <$fh> // '';
    return $1 if $first =~ m{^// qml-type: ([A-Za-z0-9_]+)};
    my ($base) = $path =~ m{([^/]+)\.qml$};
    return join '', map { ucfirst } split /_/, $base;
}

# QML types and C++ classes by name, with the layer that defines them.
my (%qml_types, %classes);
for my $path (@files) {
    my $rel = rel($path);
    my $layer = layer_of($rel) // 'root';
    if ($path =~ /\.qml$/) {
        $qml_types{qml_type_of_file($path)} = [$layer, $rel];
        next;
    }
    next unless $path =~ /\.h$/;
    my $text = slurp($path);
    my $class;
    while ($text =~ m~^(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+)(?:\s+final)?\s*(?::[^;\{]*)?\{
                     |^namespace\s+(\w+)\s*\{
                     |\bQML_NAMED_ELEMENT\((\w+)\)
                     |\bQML_ELEMENT\b~gmx) {
        if (defined $1) { $class = $1; $classes{$1} = [$layer, $rel]; }
        elsif (defined $2) { $class = $2; }
        elsif (defined $3) { $qml_types{$3} = [$layer, $rel]; }
        elsif (defined $class) { $qml_types{$class} = [$layer, $rel]; }
    }
}

# The holders that routes hand out: name => class.
my %holders;
for my $path (grep { /\.cpp$/ } @files) {
    my $text = slurp($path);
    next unless $text =~ /PageHolder|Holder</;
    my %constants;
    $constants{$1} = $2 while $text =~ /\b(k\w+)\s*=\s*QStringLiteral\("([^"]+)"\)/g;
    while ($text =~ /Holder<(?:\w+::)*(\w+)>\(\s*(?:QStringLiteral\("([^"]+)"\)|(k\w+))\s*\)/g) {
        my $name = $2 // $constants{$3};
        $holders{$name} = $1 if defined $name;
    }
    while ($text =~ /PageHolder\s*\w*\s*\{\s*QStringLiteral\("([^"]+)"\)/g) {
        my $name = $1;
        my $rest = substr($text, pos($text), 400);
        $holders{$name} = $rest =~ /(?:make_shared|get)<(?:\w+::)*(\w+)>/ ? $1 : '';
    }
}

my @violations;
for my $path (@files) {
    my $rel = rel($path);
    my $from = layer_of($rel);
    next unless defined $from;
    my $text = slurp($path);
    if ($path =~ /\.(h|cpp)$/) {
        while ($text =~ m{^#include "([a-z_0-9]+/[^"]+)"}gm) {
            my $target = $1;
            next if $target =~ m{^(?:core|l10n|shared|features|root|host)/} ? 0 : 1;
            my $to = layer_of($target);
            push @violations, "$rel includes $target" unless allowed($from, $to);
        }
        next;
    }
    # A view: the holders it asks for (in the strings), then the types it names.
    while ($text =~ /\.holder\(\s*"([^"]*)"\s*\)/g) {
        my $name = $1;
        if (!exists $holders{$name}) {
            push @violations, "$rel asks for holder \"$name\", which no route hands out";
            next;
        }
        my $class = $classes{$holders{$name}};
        push @violations, "$rel asks for holder \"$name\" ($class->[1])"
            if $class && !allowed($from, $class->[0]);
    }
    (my $code = $text) =~ s{//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'}{ }gs;
    my %named;
    $named{$1} = 1 while $code =~ /(?<![\w.])([A-Z]\w*)\b/g;
    for my $type (sort keys %named) {
        my $defined = $qml_types{$type} or next;
        my $to = $defined->[0] eq 'root' ? undef : $defined->[0];
        push @violations, "$rel uses $type ($defined->[1])" unless allowed($from, $to);
    }
}

push @violations, "the known pair $_ is used no more: take it off the list"
    for grep { !$used_feature_edges{$_} } sort keys %known_feature_edges;

if (@violations) {
    print STDERR "Uses against the layers (see tests/checks/layering.pl):\n  ", join("\n  ", @violations), "\n";
    exit 1;
}
print "layers: no include, QML type or holder against the layers\n";
