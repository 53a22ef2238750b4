#!/bin/sh
# command_lines_test.sh SCRATCH DATA COMMAND=PATH...: the one convention of
# the three commands, as a table. Each is read by getopt_long (--opt=value,
# --opt value, -- ending the options, an unambiguous abbreviation taken, an
# ambiguous one refused); results go to stdout and diagnostics to stderr;
# the status is 0 for success, 1 for a failure and 2 for a usage error; a
# failed system call is told with its reason. DATA holds sunaro.snr and
# lujis16.fnt, copied into the folder the rows run in.
set -eu
scratch=$1
data=$2
shift 2
programs=$(printf '%s\n' "$@")
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
trim() {
    printf '%s\n' "$1" | sed 's/^ *//; s/ *$//'
}

rm -rf -- "$scratch"
mkdir -p -- "$scratch/work/folder" "$scratch/home" "$scratch/windir"
chmod 700 "$scratch/windir"
cp -- "$data/sunaro.snr" "$data/lujis16.fnt" "$scratch/work/"
cd -- "$scratch/work"
unset DISPLAY WAYLAND_DISPLAY XDG_CONFIG_HOME XDG_DATA_HOME SUNARO_SCALE
export HOME="$scratch/home" SUNARO_WINDIR="$scratch/windir" LC_ALL=C

# COMMAND | STATUS | STDOUT | STDERR | ARGUMENTS (as the shell reads them)
# STDOUT and STDERR are extended regular expressions the stream must hold,
# or '-' for a stream that must stay empty. A command not given on the
# command line has its rows skipped.
rows='
sunaro        | 0 | ^usage: sunaro                        | -                                            | --help
sunaro        | 0 | ^sunaro [0-9]                         | -                                            | --vers
sunaro        | 2 | -                                     | unknown option .--bogus. \(try sunaro --help\)$ | --bogus
sunaro        | 2 | -                                     | .--s. is ambiguous                           | --s=2
sunaro        | 2 | -                                     | .--snapshot. needs a value                   | --snapshot
sunaro        | 2 | -                                     | .--help. takes no value                      | --help=all
sunaro        | 2 | -                                     | unexpected argument .stray.                  | stray
sunaro        | 2 | -                                     | unexpected argument .--snapshot=a.png.       | -- --snapshot=a.png
sunaro        | 2 | -                                     | --scale wants 1 to 4                         | --scale=9
sunaro        | 0 | -                                     | -                                            | --snap=equals.png --scr=800x600
sunaro        | 0 | -                                     | -                                            | --snapshot spaced.png --screen 800x600
sunaro        | 1 | -                                     | missing/x.png cannot be written .*No such file or directory | --snapshot=missing/x.png
sunaro        | 1 | -                                     | folder is not a plain file                   | --snapshot=folder
sunaro-mkfont | 0 | ^usage: sunaro-mkfont                 | -                                            | -h
sunaro-mkfont | 0 | ^sunaro-mkfont [0-9]                  | -                                            | --version
sunaro-mkfont | 2 | -                                     | unknown option .--bogus. \(try sunaro-mkfont --help\)$ | --bogus
sunaro-mkfont | 2 | -                                     | .--output. needs a value                     | --output
sunaro-mkfont | 2 | -                                     | --encoding wants auto, jis or unicode        | --enc=ebcdic
sunaro-mkfont | 2 | -                                     | one font only                                | a.pcf b.pcf
sunaro-mkfont | 0 | ^abbreviated.fnt: 6879 of 6879        | -                                            | --out=abbreviated.fnt --al
sunaro-mkfont | 0 | ^spaced.fnt: 6879 of 6879             | -                                            | -o spaced.fnt
sunaro-mkfont | 0 | ^named.fnt: 6879 of 6879 .*match for .VL Gothic. \(family VL Gothic\) | - | -o named.fnt "VL Gothic"
sunaro-mkfont | 1 | -                                     | fontconfig.s match for .-o. \(family .* under the 90%  | -- -o
sunaro-mkfont | 1 | -                                     | cannot read the font /nonexistent.pcf: No such file or directory | /nonexistent.pcf
sunaro-mkfont | 1 | -                                     | missing/x.fnt cannot be written .*No such file or directory | --output=missing/x.fnt
sunaro-mkfont | 1 | -                                     | folder is not a plain file                   | --output=folder
sunaro-dict   | 0 | ^usage: sunaro-dict                   | -                                            | --help
sunaro-dict   | 0 | ^sunaro-dict [0-9]                    | -                                            | --vers
sunaro-dict   | 2 | -                                     | unknown option .--bogus. \(try sunaro-dict --help\)$ | --bogus
sunaro-dict   | 2 | -                                     | unknown command .stray.                      | stray
sunaro-dict   | 2 | -                                     | .--a. is ambiguous                           | build --a
sunaro-dict   | 2 | -                                     | .--count. needs a value                      | build --count
sunaro-dict   | 2 | -                                     | .--all. takes no value                       | build --all=yes
sunaro-dict   | 2 | -                                     | --level needs one of N5, N4, N3, N2, N1      | build --lev=N6
sunaro-dict   | 2 | -                                     | needs one FILE \(try sunaro-dict check --help\)$ | check
sunaro-dict   | 0 | ^sunaro-dict build: wrote 5 entries of level N5 to five.snr | - | build --lev=N5 --count 5 --out=five.snr
sunaro-dict   | 0 | give a full popup                     | -                                            | check -- five.snr
sunaro-dict   | 0 | ^Line 2                               | -                                            | show five.snr 2
sunaro-dict   | 1 | -                                     | cannot read /nonexistent: No such file or directory | check /nonexistent
sunaro-dict   | 1 | -                                     | cannot read folder: a folder, not a file     | show folder 1
sunaro-dict   | 1 | -                                     | cannot read /dev/zero: not a regular file    | check /dev/zero
sunaro-dict   | 1 | -                                     | missing/x.snr cannot be written .*No such file or directory | build --count=5 --output=missing/x.snr
sunaro-dict   | 1 | -                                     | folder is not a plain file                   | build --count=5 --output=folder
'

count=0
printf '%s\n' "$rows" | grep . | while IFS='|' read -r command status out err arguments; do
    command=$(trim "$command")
    status=$(trim "$status")
    out=$(trim "$out")
    err=$(trim "$err")
    program=$(printf '%s\n' "$programs" | sed -n "s|^$command=||p")
    [ -n "$program" ] || continue
    eval "set -- $arguments"
    code=0
    "$program" "$@" >stdout 2>stderr || code=$?
    row="$command$arguments"
    [ "$code" = "$status" ] || fail "$row: status $code, not $status; stderr: $(cat stderr)"
    for stream in out err; do
        eval "want=\$$stream"
        file=std$stream
        if [ "$want" = - ]; then
            [ ! -s "$file" ] || fail "$row: std$stream should be empty: $(cat "$file")"
        else
            grep -Eq -- "$want" "$file" || fail "$row: std$stream lacks /$want/: $(cat "$file")"
            [ "$stream" = out ] || [ "$(wc -l <"$file")" -eq 1 ] || fail "$row: more than one line: $(cat "$file")"
        fi
    done
    count=$((count + 1))
    echo "$count passed: $row"
done
[ -f equals.png ] && [ -f spaced.png ] || fail "the snapshots were not written"
[ -f abbreviated.fnt ] && [ -f spaced.fnt ] || fail "the glyph files were not written"
if printf '%s\n' "$programs" | grep -q '^sunaro-dict='; then
    [ -f five.snr ] && [ -f five.snr.NOTICE ] || fail "the dictionary and its notice were not written"
fi
