#!/bin/sh
# build_depends_test.sh SOURCE: the Debian package's relations agree with
# scripts/setup, which installs what the build and its tests need:
# - each package of the build is a Build-Depends (the test libraries marked
#   <!nocheck>), and each package of the tests a Build-Depends of the tests
#   (<!nocheck>), but the developers' own: the compiler (build-essential),
#   Google Benchmark and XTEST (the package builds no benchmarks), and the
#   clang tools (fuzzing, format and tidy checks);
# - no Build-Depends is missing from scripts/setup (none the build no
#   longer uses stays behind);
# - the packages debian/rules names as built from (Built-Using) are plain
#   Build-Depends.
set -eu
source=$1
fail() { echo "FAIL: $*" >&2; exit 1; }

# The words of the list of scripts/setup that starts with $1 ("packages=("
# or "  packages+=(", the first of each), to its closing parenthesis.
list() {
    awk -v start="$1" 'index($0, start) == 1 { on = 1; sub(/^[^(]*\(/, "") }
        on { line = $0; sub(/\).*/, "", line); print line; if ($0 ~ /\)/) exit }' "$source/scripts/setup" |
        tr ' ' '\n' | grep .
}
control="$source/debian/control"
build=$(list 'packages=(')
tests=$(list '  packages+=(')
for p in $build; do
    case $p in g++ | libbenchmark-dev) continue ;; esac
    grep -Eq "^ $p( \(.*\)| <!nocheck>)?,\$" "$control" || fail "debian/control does not build-depend on $p"
done
for p in $tests; do
    case $p in clang | clang-format | clang-tidy | libclang-rt-* | libxcb-xtest0-dev) continue ;; esac
    grep -Eq "^ $p <!nocheck>,\$" "$control" || fail "debian/control does not declare $p <!nocheck> for the tests"
done

declared=$(sed -n '/^Build-Depends:/,/^[A-Z]/{/^ /{s/^ \([^ ,]*\).*/\1/p}}' "$control")
for p in $declared; do
    case $p in debhelper-compat) continue ;; esac
    printf '%s\n' $build $tests | grep -qx -- "$p" || fail "debian/control build-depends on $p, which scripts/setup does not install"
done

built_from=$(sed -n 's/^built_from = //p' "$source/debian/rules")
[ -n "$built_from" ] || fail "debian/rules names no packages the data is built from"
for p in $built_from; do
    grep -Eq "^ $p,\$" "$control" || fail "the data is built from $p, which is not a plain Build-Depends"
done
echo "the package's relations match scripts/setup"
