#!/bin/sh
# file_writers_test.sh SOURCE: every file sunaro, sunaro-mkfont and
# sunaro-dict write goes through the one atomic writer,
# kernel::ReplaceFileAtomically (src/platform/kernel/atomic_file.cpp): a
# temporary made with O_EXCL and O_NOFOLLOW beside the target, renamed over
# it, and only that temporary ever removed. The commands' sources are
# searched for every call that opens a file for writing or makes, renames or
# removes one; each must be a writer of the list below, with its reason. A
# new ofstream, fopen(..., "w"), open(..., O_WRONLY), rename or unlink
# anywhere else fails the test, and so does a listed writer that is gone
# (the list stays true).
set -eu
source=$1

# FILE TOKEN, and why it may write.
allowed='
src/platform/kernel/atomic_file.cpp O_CREAT
src/platform/kernel/atomic_file.cpp O_WRONLY
src/platform/kernel/atomic_file.cpp rename
src/platform/kernel/atomic_file.cpp unlink
src/platform/kernel/atomic_file.cpp unlinkat
src/platform/kernel/instance_lock.cpp O_CREAT
src/platform/kernel/instance_lock.cpp O_RDWR
src/platform/kernel/file_io.cpp O_RDWR
src/platform/kernel/file_io.cpp O_WRONLY
src/platform/kernel/file_io.cpp OF_READWRITE
src/platform/kernel/file_io.cpp OF_WRITE
src/platform/kernel/file_io.cpp _lwrite
src/platform/kernel/file_io.h OF_READWRITE
src/platform/kernel/file_io.h OF_WRITE
src/platform/kernel/file_io.h _lwrite
src/app/autostart.cpp unlink
'
# atomic_file.cpp: the writer itself, and the removal of its own
#   temporaries (those of a writer that was killed are swept by name).
# instance_lock.cpp: the one-instance lock, held open and never written.
# file_io.cpp/.h: the Win16 file calls the platform offers; the program
#   opens its files for reading only, so no other file may name the write
#   modes or _lwrite.
# autostart.cpp: `--autostart off` removes the entry `--autostart on` wrote.

removers='creat|rename|renameat|renameat2|unlink|unlinkat|remove|remove_all|rmdir|truncate|ftruncate|link|symlink|mkfifo|copy_file|resize_file'

# Lines of code (comments and includes cut off) that write, as "FILE TOKEN".
scan() {
    cd -- "$source"
    find src tools/mkfont tools/dict tools/euc_convert -name '*.cpp' -o -name '*.h' -o -name '*.cpp.in' 2>/dev/null |
        sort | while read -r file; do
        sed -e 's://.*$::' -e '/^[ \t]*#[ \t]*include/d' -- "$file" | awk -v file="$file" -v names="$removers" '
            function take(pattern, qualified,    line, token) {
                line = $0
                while (match(line, pattern)) {
                    token = substr(line, RSTART, RLENGTH)
                    sub(/[ \t]*\($/, "", token)
                    sub(/^.*[^A-Za-z0-9_]/, "", token)
                    print file, token
                    line = substr(line, RSTART + RLENGTH)
                }
            }
            {
                line = $0
                while (match(line, /(^|[^A-Za-z0-9_])(i?o?fstream|O_(WRONLY|RDWR|CREAT|TRUNC|APPEND)|OF_(WRITE|READWRITE)|_lwrite|_lcreat|png_image_write_to_file|png_init_io)([^A-Za-z0-9_]|$)/)) {
                    token = substr(line, RSTART, RLENGTH)
                    gsub(/^[^A-Za-z0-9_]|[^A-Za-z0-9_]$/, "", token)
                    if (token != "ifstream") print file, token
                    line = substr(line, RSTART + RLENGTH - 1)
                }
                line = $0
                while (match(line, /(^|[^A-Za-z0-9_.>])(std::|::)?(f|fd|fre)open[ \t]*\([^;]*"[^"]*[wa+][^"]*"/)) {
                    print file, "fopen-for-writing"
                    line = substr(line, RSTART + RLENGTH)
                }
                # Calls that make, rename or remove a file: qualified
                # (::unlink, std::remove, fs::rename), or bare where a call
                # stands (not a method, a declaration or a variable).
                take("(^|[^A-Za-z0-9_:])(::|std::|std::filesystem::|filesystem::|fs::)(" names ")[ \t]*\\(")
                take("(^[ \t]*|[(=!{;,&|][ \t]*|return[ \t]+)(" names ")[ \t]*\\(")
            }'
    done | sort -u
}

found=$(scan)
expected=$(printf '%s\n' "$allowed" | grep . | sort -u)
new=$(printf '%s\n' "$found" | grep -vxF -e "$expected" || true)
gone=$(printf '%s\n' "$expected" | grep -vxF -e "$found" || true)
status=0
if [ -n "$new" ]; then
    printf 'new writer: %s\n' $(printf '%s\n' "$new" | tr ' ' ':') >&2
    echo "  (write through kernel::ReplaceFileAtomically, or list the writer here with its reason)" >&2
    status=1
fi
if [ -n "$gone" ]; then
    printf 'listed writer no longer found: %s\n' $(printf '%s\n' "$gone" | tr ' ' ':') >&2
    status=1
fi
[ $status -eq 0 ] && echo "every file the commands write goes through the atomic writer"
exit $status
