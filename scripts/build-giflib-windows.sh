#!/usr/bin/env bash
# Builds giflib for 64-bit Windows from Debian's own giflib source, once per machine,
# into a cache outside the clone, and prints the folder (last line of its output): a
# static libgif.a in lib/ and gif_lib.h in include/. Seconds: giflib is a few C files.
#   bash scripts/build-giflib-windows.sh       build if the cache is not complete
#   GIFLIB_WINDOWS_CACHE=/some/dir bash ...   another cache root
# The folder's name carries a hash of this script: changing how giflib is built
# builds it again beside the old one instead of trusting a stale tree.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bash "$here/install-deps.sh" gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev >&2
# The source of the giflib the Linux build links, so that both systems write alike.
version="$(dpkg-query -W -f='${source:Version}' libgif-dev)"
hash="$(sha256sum "$here/build-giflib-windows.sh" | cut -c1-12)"
root="${GIFLIB_WINDOWS_CACHE:-/var/cache/varnak-analyzer}"
prefix="$root/giflib-${version%%-*}-mingw64-$hash"

if [[ -f "$prefix/.complete" ]]; then
  echo "giflib for Windows: cached in $prefix"
  echo "$prefix"
  exit 0
fi

work="$(mktemp -d "${TMPDIR:-/tmp}/giflib-windows.XXXXXX")"
src_list=/etc/apt/sources.list.d/varnak-giflib-source.sources
cleanup() { rm -rf "$work"; rm -f "$src_list"; }
trap cleanup EXIT

# Debian's source package, and only that: a deb-src entry for as long as this runs.
cat >"$src_list" <<SRC
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt-get update -qq
(cd "$work" && apt-get source -qq "giflib=$version" >/dev/null)
rm -f "$src_list"
src="$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'giflib-*' | head -n1)"
[[ -n "$src" ]] || { echo "apt-get source gave no giflib tree" >&2; exit 1; }

# The library's own files, as its Makefile lists them (the tools and tests left out).
rm -rf "$prefix"
mkdir -p "$prefix/lib" "$prefix/include" "$work/obj"
for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
  [[ -f "$src/$c.c" ]] || continue
  x86_64-w64-mingw32-gcc-posix -O2 -std=gnu99 -w -c "$src/$c.c" -I"$src" -o "$work/obj/$c.o"
done
x86_64-w64-mingw32-ar rcs "$prefix/lib/libgif.a" "$work"/obj/*.o
cp "$src/gif_lib.h" "$prefix/include/"
cp "$src/COPYING" "$prefix/COPYING"
touch "$prefix/.complete"
echo "giflib $version for Windows: built in $prefix"
echo "$prefix"
