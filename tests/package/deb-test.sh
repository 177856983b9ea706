#!/usr/bin/env bash
# The Debian package as a user gets it: cpack builds it from the build folder into a scratch
# folder, lintian finds no error in it, dpkg-deb unpacks it, its desktop entry and metainfo
# validate, and the unpacked program plays a level headless, reading its data from the unpacked
# copy and opening nothing of the source tree (checked with strace where tracing is allowed).
# Without its data it stops with an error that says where it looked.
#   deb-test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source_dir=$(realpath "$2")
scratch=$(mktemp -d /tmp/pippath-deb.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 || { cat "$scratch/cpack.log"; fail "cpack"; }
deb=$(ls "$scratch"/out/pippath_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
[[ "$depends" == *libsdl2-2.0-0* && "$depends" == *libc6* ]] || fail "shared library dependencies missing from Depends: $depends"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" 2>/dev/null | tee "$scratch/lintian.log" || fail "lintian reports errors"
else
  echo "lintian not installed (scripts/setup installs it): package not linted"
fi

root="$scratch/root"
dpkg-deb -x "$deb" "$root"
program="$root/usr/games/pippath"
[[ -x "$program" ]] || fail "no /usr/games/pippath in the package"
desktop-file-validate "$root/usr/share/applications/org.pippath.PipPath.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.pippath.PipPath.metainfo.xml" || fail "metainfo"
for size in 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.pippath.PipPath.png"
  # The PNG header's width and height (big-endian, bytes 16 to 23).
  read -r w h < <(od -An -tu1 -j16 -N8 "$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [[ "$w" == "$size" && "$h" == "$size" ]] || fail "$icon is ${w}x${h}"
done

# A clean environment: no PIPPATH_ASSETS, a scratch home; --verbose for the LEVEL_COMPLETED line.
run=(env -i "HOME=$scratch/home" "PATH=/usr/bin:/bin" "$program" --headless --autoplay --levels 1 --verbose --data-dir "$scratch/data")
if strace -f -qq -o /dev/null true 2>/dev/null; then
  strace -f -qq -e trace=%file -o "$scratch/trace" "${run[@]}" >"$scratch/out.log" 2>&1 || { cat "$scratch/out.log"; fail "the unpacked game did not finish a level"; }
  grep -q "$root/usr/games/../share/pippath/config/GameConfig.json\|$root/usr/share/pippath/config/GameConfig.json" "$scratch/trace" ||
    fail "the trace shows no read of the unpacked data"
  if grep -F "$source_dir" "$scratch/trace"; then fail "the unpacked game touched the source tree $source_dir"; fi
else
  echo "strace cannot trace here: the files opened are not checked"
  "${run[@]}" >"$scratch/out.log" 2>&1 || { cat "$scratch/out.log"; fail "the unpacked game did not finish a level"; }
fi
grep -q "^LEVEL_COMPLETED$" "$scratch/out.log" || fail "no completed level in the log"

# Without its data: exit code 2 and the places it looked.
mv "$root/usr/share/pippath" "$root/usr/share/moved"
set +e
env -i "HOME=$scratch/home" "PATH=/usr/bin:/bin" "$program" --headless >"$scratch/missing.log" 2>&1
code=$?
set -e
[[ $code == 2 ]] || fail "without data the exit code is $code"
grep -q "no game data found" "$scratch/missing.log" && grep -qF "$root/usr/share/pippath" "$scratch/missing.log" ||
  { cat "$scratch/missing.log"; fail "the missing data message"; }
# ... and named by hand, it plays again.
env -i "HOME=$scratch/home" "PATH=/usr/bin:/bin" "PIPPATH_ASSETS=$root/usr/share/moved" "$program" --headless --frames 5 \
  --data-dir "$scratch/data" >/dev/null 2>&1 || fail "PIPPATH_ASSETS"
echo "package test passed: $(basename "$deb")"
