#!/bin/sh
# Starts Sunaro with the user's own data folder ($XDG_DATA_HOME/sunaro/own,
# else ~/.local/share/sunaro/own) as the folder it counts as started in, as a
# Program Manager item's working directory was: a sunaro.snr or lujis16.fnt
# of the user's there wins over the installed defaults, which are read where
# they are installed. The folder is never one an install writes: an install
# under ~/.local puts its defaults in ~/.local/share/sunaro itself, beside it.
# Nothing is made or copied, and the program stays in the caller's folder,
# so relative paths on the command line are the caller's. Installed as
# bin/sunaro; the program itself lives in libexec/sunaro/.
set -eu

self=$(readlink -f -- "$0")
prefix=$(dirname -- "$(dirname -- "$self")")
program="$prefix/libexec/sunaro/sunaro"

# A relative XDG_DATA_HOME is ignored, as the XDG rules say.
case "${XDG_DATA_HOME:-}" in
/*) exec "$program" --start-folder "$XDG_DATA_HOME/sunaro/own" "$@" ;;
esac
if [ -n "${HOME:-}" ]; then
    exec "$program" --start-folder "$HOME/.local/share/sunaro/own" "$@"
fi
exec "$program" "$@"
