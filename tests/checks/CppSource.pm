# What the C++ source checks share: the files below some folders, and a file's code with its
# comments and string literals blanked out (line breaks kept, so line numbers hold).
package CppSource;
use strict;
use warnings;
use File::Find;
use Exporter 'import';
our @EXPORT_OK = qw(cpp_files code_of line_at);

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

# The line number of an offset into a text.
sub line_at {
    my ($text, $offset) = @_;
    return 1 + (substr($text, 0, $offset) =~ tr/\n//);
}

1;
