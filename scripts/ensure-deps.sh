#!/usr/bin/env bash
# Installs the Debian packages of the named groups of packages.txt that are
# missing:
#   scripts/ensure-deps.sh GROUP...     (build, run, test, desktops, ...)
# As root it runs apt-get itself, otherwise through sudo when that works
# without a terminal prompt; failing both it prints the one command to run.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
list=$here/packages.txt
groups=$(sed -n 's/^\[\([A-Za-z0-9_-]*\)\]\s*$/\1/p' "$list")
if (($# == 0)); then
    echo "usage: $0 GROUP...   (groups in packages.txt: $(echo $groups))" >&2
    exit 2
fi

wanted=()
for group in "$@"; do
    if ! grep -qxF "$group" <<<"$groups"; then
        echo "$0: packages.txt has no group [$group] (it has: $(echo $groups))" >&2
        exit 2
    fi
    # The names between the group's [name] and the next group's.
    mapfile -t names < <(awk -v g="[$group]" '
        /^[[:space:]]*\[/ { inside = ($1 == g); next }
        inside && !/^[[:space:]]*(#|$)/ { print $1 }' "$list")
    wanted+=("${names[@]}")
done

missing=()
for p in $(printf '%s\n' "${wanted[@]}" | awk '!seen[$0]++'); do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing missing packages: ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
if [[ $(id -u) -eq 0 ]]; then
    apt-get update -q
    apt-get install -y -q --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    sudo -n apt-get update -q
    sudo -n DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
else
    echo "Kestrine needs some Debian packages. Run this once, then try again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
