# What the C++ source checks share: the files below some folders, and a file's code with its
# comments and string literals blanked out (line breaks kept, so line numbers hold).
package CppSource;
use strict;
use warnings;
use File::Find;
use Exporter 'import';
our @EXPORT_OK = qw(cpp_files code_of line_at listed_debts);

# The *.cpp and *.h files below each folder, sorted.
sub cpp_files {
    my @files;
    find(sub { push @files, $File::Find::name if /\.(cpp|h)$/ && -f $_ }, @_);
    return sort @files;
}

sub code_of {
    my ($file) = @_;
    open(my $fh, '<', $file) or die "$file: $!";
    local $/;
    my $text = <$fh>;
    close($fh);
    $text =~ s{(//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|'(?:\\.|[^'\\\n])*')}{
        my $m = $1; (my $keep = $m) =~ s/[^\n]/ /g; $keep }gse;
    return $text;
}

# A rule with a list of files that still break it, a list that only shrinks. For each file
# below $src (its path relative to $src), `$lines->($rel, $code)` gives the lines where it
# breaks the rule. Gives the report: each line of an unlisted file, as `$broken->($where)`, and
# each listed file that keeps the rule now, as `$kept->($rel)`.
sub listed_debts {
    my ($src, $listed, $lines, $broken, $kept) = @_;
    my (@report, %breaking);
    for my $file (cpp_files($src)) {
        (my $rel = $file) =~ s{^\Q$src\E/}{};
        my @at = $lines->($rel, code_of($file));
        next unless @at;
        $breaking{$rel} = 1;
        next if $listed->{$rel};
        push @report, map { $broken->("$src/$rel:$_") } @at;
    }
    push @report, map { $kept->($_) } grep { !$breaking{$_} } sort keys %$listed;
    return @report;
}

# The line number of an offset into a text.
sub line_at {
    my ($text, $offset) = @_;
    return 1 + (substr($text, 0, $offset) =~ tr/\n//);
}

1;
