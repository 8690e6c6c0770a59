#!/usr/bin/perl
# Fails on an interface text without its translation: a qsTr() of a view or a tr() /
# QCoreApplication::translate() of C++ whose text the catalogue (src/l10n/tamsel_<code>.ts)
# lacks or leaves unfinished. The sources are read into a copy of each catalogue by lupdate,
# as the catalogue is brought up to date:
#
#     lupdate -locations none -no-obsolete -source-language en -target-language ar -I src src -ts src/l10n/tamsel_ar.ts
#
# and every text of the copy must have its translation.
#
# Usage: texts_translated.pl LUPDATE SRC_DIR
use strict;
use warnings;
use File::Basename qw(basename);
use File::Copy qw(copy);
use File::Find;
use File::Temp qw(tempdir);

my ($lupdate, $src) = @ARGV;
die "usage: $0 LUPDATE SRC_DIR\n" unless $lupdate && $src && -d $src;

my @catalogues = glob("$src/l10n/tamsel_*.ts");
die "no catalogue in $src/l10n\n" unless @catalogues;

# A view's texts are in the context of its file's name; C++ texts in their class's.
my %views;
find(sub { $views{$1} = 1 if /^(.+)\.qml$/ }, $src);

my $tmp = tempdir(CLEANUP => 1);
my $failed = 0;
for my $catalogue (@catalogues) {
    my $copy = "$tmp/" . basename($catalogue);
    copy($catalogue, $copy) or die "$copy: $!";
    my ($language) = basename($catalogue) =~ /^tamsel_(\w+)\.ts$/;
    my $out = `"$lupdate" -silent -locations none -no-obsolete -source-language en -target-language $language -I "$src" "$src" -ts "$copy" 2>&1`;
    die "lupdate failed: $out\n" if $?;
    open(my $fh, '<:encoding(UTF-8)', $copy) or die "$copy: $!";
    local $/;
    my $ts = <$fh>;
    close($fh);
    my (@views, @cpp);
    while ($ts =~ m{<context>\s*<name>(.*?)</name>(.*?)</context>}gs) {
        my ($context, $body) = ($1, $2);
        while ($body =~ m{<message>(.*?)</message>}gs) {
            my $message = $1;
            my ($translation) = $message =~ m{(<translation[^>]*>.*?</translation>|<translation[^>]*/>)}s;
            next if $translation && $translation !~ /type="unfinished"/ && $translation !~ m{<translation[^>]*/>}
                && $translation !~ m{<translation>\s*</translation>};
            my ($source) = $message =~ m{<source>(.*?)</source>}s;
            my ($comment) = $message =~ m{<comment>(.*?)</comment>}s;
            for ($source, $comment) {
                next unless defined;
                s/&lt;/</g; s/&gt;/>/g; s/&quot;/"/g; s/&apos;/'/g; s/&amp;/&/g; s/\n/\\n/g;
            }
            my $line = "  $context: \"$source\"" . (defined $comment ? " ($comment)" : "") . "\n";
            if ($views{$context}) { push @views, $line } else { push @cpp, $line }
        }
    }
    binmode(STDOUT, ':encoding(UTF-8)');
    if (@views) {
        print basename($catalogue), ": view texts without a translation (qsTr in the file of that name):\n", @views;
        $failed = 1;
    }
    if (@cpp) {
        print basename($catalogue), ": C++ texts without a translation (tr in that class):\n", @cpp;
        $failed = 1;
    }
}
print "Bring the catalogue up to date with lupdate (see the top of this check) and translate the texts above.\n"
    if $failed;
exit $failed;
