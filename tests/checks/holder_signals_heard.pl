#!/usr/bin/perl
# Fails on a holder signal that nobody hears. A `...Cubit` or `...PageState` class that
# signals an outcome (not a property's NOTIFY) is telling the page something the person must
# learn; with no listener the outcome vanishes (a send that does nothing, a share that only
# logs). A signal counts as heard when some file under the folder
#   - handles it in a view: `onName:`, `function onName(` (Connections) or `.name.connect(`;
#   - connects it in C++: `&Class::name` outside its own declaration.
# Usage: holder_signals_heard.pl <repo>/src
use strict;
use warnings;
use FindBin;
use lib $FindBin::Bin;
use CppSource qw(cpp_files code_of line_at);
use File::Find;

my $src = shift @ARGV or die "usage: holder_signals_heard.pl <src folder>\n";
$src =~ s{/+$}{};

# Every holder signal: [file, line, class, name].
my @signals;
for my $file (grep { /\.h$/ } cpp_files($src)) {
    my $text = code_of($file);
    while ($text =~ /^(?:class|struct)\s+(?:[A-Z_]+_EXPORT\s+)?(\w+(?:Cubit|PageState))\b[^;{]*\{/gm) {
        my ($class, $start) = ($1, $+[0]);
        # The class body: up to its closing brace at the start of a line.
        my $end = index($text, "\n};", $start);
        $end = length($text) if $end < 0;
        my $body = substr($text, $start, $end - $start);
        my %notify = map { $_ => 1 } $body =~ /\bNOTIFY\s+(\w+)/g;
        # The signal sections: from `signals:` to the next access label.
        while ($body =~ /^\s*(?:signals|Q_SIGNALS)\s*:(.*?)(?=^\s*(?:public|protected|private)\b[^:\n]*:|\z)/gms) {
            my ($section, $at) = ($1, $-[1]);
            while ($section =~ /\bvoid\s+(\w+)\s*\(/g) {
                next if $notify{$1};
                push @signals, [$file, line_at($text, $start + $at + $-[1]), $class, $1];
            }
        }
        while ($body =~ /\bQ_SIGNAL\s+void\s+(\w+)\s*\(/g) {
            next if $notify{$1};
            push @signals, [$file, line_at($text, $start + $-[1]), $class, $1];
        }
    }
}

my (@qml, @cpp);
find({ wanted => sub { push @qml, $File::Find::name if -f && /\.qml$/ }, no_chdir => 1 }, $src);
@cpp = cpp_files($src);
my $views = join "\n", map { open my $fh, '<:encoding(UTF-8)', $_ or die "$_: $!\n"; local $/; scalar <$fh> } sort @qml;
my %code = map { $_ => code_of($_) } @cpp;

my $found = 0;
for my $signal (@signals) {
    my ($file, $line, $class, $name) = @$signal;
    my $handler = 'on' . ucfirst $name;
    next if $views =~ /\b\Q$handler\E\s*:/ || $views =~ /\bfunction\s+\Q$handler\E\s*\(/
         || $views =~ /\.\Q$name\E\.connect\s*\(/;
    next if grep { $code{$_} =~ /&\s*(?:\w+::)*\Q$class\E\s*::\s*\Q$name\E\b/ } @cpp;
    printf "%s:%d: %s::%s is signalled but nobody hears it: handle it in the view or connect it\n",
        $file, $line, $class, $name;
    $found = 1;
}
print "holder signals: every outcome has a listener\n" unless $found;
exit $found;
