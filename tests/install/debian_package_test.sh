#!/usr/bin/env bash
# The Debian package as `cpack -G DEB` makes it from the build: Debian's layout, and lintian
# with nothing to say, not even a note. Skipped (77) where lintian or dpkg-dev is absent;
# ./test.sh installs both.
set -euo pipefail
build="$1"
fail() { echo "FAIL: $*"; exit 1; }

for tool in lintian dpkg-shlibdeps dpkg-deb file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (./test.sh installs lintian, dpkg-dev and file)"
        exit 77
    fi
done

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack"; }
debs=("$out"/sumoraki_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "no single package: $(ls "$out")"
deb="${debs[0]}"

contents="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for file in ./usr/games/sumoraki ./usr/share/games/sumoraki/Rule \
    ./usr/share/doc/sumoraki/copyright ./usr/share/doc/sumoraki/changelog.Debian.gz \
    ./usr/share/man/man6/sumoraki.6.gz; do
    grep -qx -- "$file" <<<"$contents" || fail "the package lacks $file"
done
if grep -q '^\./usr/bin/' <<<"$contents"; then fail "the package has /usr/bin"; fi

# The maintainer is the packager's, set at configure time; without it a placeholder.
grep -q '^Maintainer: ' <(dpkg-deb -f "$deb") || fail "no Maintainer field"

# Run by root, lintian warns about itself; that line is not about the package.
report="$(lintian --display-info --pedantic "$deb" 2>&1 |
    grep -vx 'running with root privileges is not recommended!')" || true
[ -z "$report" ] || { printf '%s\n' "$report"; fail "lintian has something to say"; }
echo "ok"
