#!/bin/sh
# readme_install_test.sh SOURCE SCRATCH: the README's commands, in its order,
# on a copy of the source tree with no build folder: scripts/run (with no
# desktop it draws a popup into build/popup.png), then
# `cmake --install build --prefix DIR`; everything must be installed.
set -eu
source=$1
scratch=$2
. "$(dirname -- "$0")/installed_checks.sh"
rm -rf -- "$scratch"
fresh_copy "$source" "$scratch/source"

cd -- "$scratch/source"
env -u DISPLAY -u WAYLAND_DISPLAY scripts/run >"$scratch/run.log" 2>&1 || fail "scripts/run: $(tail -20 "$scratch/run.log")"
[ -f build/popup.png ] || fail "scripts/run drew no popup"
cmake --install build --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 ||
    fail "cmake --install: $(tail -5 "$scratch/install.log")"
check_installed_tree "$scratch/prefix"
check_installed_commands "$scratch/prefix/bin" "$scratch"
echo "README install test passed"
