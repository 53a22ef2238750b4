#!/bin/sh
# Starts Sunaro in the user's data folder ($XDG_DATA_HOME/sunaro, else
# ~/.local/share/sunaro), first copying into it each installed default it
# lacks: a dictionary or glyph file the user put there is never replaced.
# Installed as bin/sunaro; the program itself lives in lib/sunaro/.
set -eu

self=$(readlink -f -- "$0")
prefix=$(dirname -- "$(dirname -- "$self")")
program="$prefix/lib/sunaro/sunaro"
defaults="$prefix/share/sunaro"

case "${XDG_DATA_HOME:-}" in
/*) data="$XDG_DATA_HOME/sunaro" ;;
*)
    if [ -z "${HOME:-}" ]; then
        echo "sunaro: HOME is not set, so there is no data folder to start in" >&2
        exit 1
    fi
    data="$HOME/.local/share/sunaro"
    ;;
esac

mkdir -p -- "$data"
for name in sunaro.snr sunaro.snr.NOTICE lujis16.fnt; do
    target="$data/$name"
    # A dangling link counts as the user's file too.
    if [ -e "$target" ] || [ -L "$target" ] || [ ! -f "$defaults/$name" ]; then
        continue
    fi
    # Copied beside and renamed, so an interrupted copy leaves no half file.
    partial="$data/.$name.partial.$$"
    cp -- "$defaults/$name" "$partial"
    mv -f -- "$partial" "$target"
done

cd -- "$data"
exec "$program" "$@"
