#!/bin/sh
# build_depends_test.sh SOURCE: the Debian package declares what scripts/setup
# installs: each package of the build as a Build-Depends (the test libraries
# marked <!nocheck>), and each package of the desktop tests as a
# Build-Depends of the tests (<!nocheck>); the clang tools (fuzzing, format
# and tidy checks) are the developers' own. The compiler comes with
# build-essential, and the package builds no benchmarks.
set -eu
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The words of the first "packages=(" list and of the first "packages+=("
# list of scripts/setup.
list() {
    awk -v start="$1" 'index($0, start) == 1 { on = 1; sub(/^[^(]*\(/, "") }
        on { line = $0; sub(/\).*/, "", line); print line; if ($0 ~ /\)/) exit }' "$source/scripts/setup" |
        tr ' ' '\n' | grep .
}
control="$source/debian/control"
for p in $(list 'packages=('); do
    case $p in g++ | libbenchmark-dev) continue ;; esac
    grep -Eq "^ $p( \(.*\)| <!nocheck>)?,\$" "$control" || fail "debian/control does not build-depend on $p"
done
for p in $(list '  packages+=('); do
    case $p in clang | clang-format | clang-tidy | libclang-rt-*) continue ;; esac
    grep -Eq "^ $p <!nocheck>,\$" "$control" || fail "debian/control does not declare $p <!nocheck> for the tests"
done
echo "build dependencies match scripts/setup"
