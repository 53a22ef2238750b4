#!/bin/sh
# install_test.sh BUILD SCRATCH: installs BUILD into SCRATCH/prefix, checks
# what is there and uses the installed commands as a new user would; then
# the uninstall target takes every file away again.
set -eu
build=$1
scratch=$2
. "$(dirname -- "$0")/installed_checks.sh"
rm -rf -- "$scratch"
mkdir -p -- "$scratch"

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_installed_tree "$scratch/prefix"
[ -f "$scratch/prefix/share/doc/sunaro/LICENSE" ] || fail "LICENSE is not installed"
check_installed_commands "$scratch/prefix/bin" "$scratch"

cmake --build "$build" --target uninstall >/dev/null
left=$(find "$scratch/prefix" -type f)
[ -z "$left" ] || fail "the uninstall left $left"
echo "install test passed"
