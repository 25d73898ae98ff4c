#!/usr/bin/env bash
# Checks that the build makes a desktop game of its own.
#   install_and_package_test.sh BUILD_DIR install
#     installs into a scratch prefix: the program starts from the prefix's bin/ with the prefix's
#     assets (not the source tree's), icons come in every hicolor size, and the .desktop entry and the
#     AppStream metainfo pass their validators;
#   install_and_package_test.sh BUILD_DIR package
#     builds the Debian package: it holds the program, assets, desktop entry, metainfo and icons, and
#     names its dependencies (those the library scan finds too, where the build runs it).
set -euo pipefail
build=$1
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
app_id=com.example.quillet
sizes="16 22 24 32 48 64 128 256 512"

if [ "$mode" = install ]; then
  prefix=$work/prefix
  cmake --install "$build" --prefix "$prefix" >/dev/null
  for path in bin/quillet share/quillet/settings.toml share/quillet/themes share/applications/$app_id.desktop \
              share/metainfo/$app_id.metainfo.xml share/quillet/screenshots/home.png; do
    [ -e "$prefix/$path" ] || fail "the install lacks $path"
  done
  for size in $sizes; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -s "$icon" ] || fail "the install lacks the ${size} px icon"
    # Bytes 16..23 of a PNG are its width and height, big-endian.
    dims=$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ')
    [ "$dims" = " 0 0 $((size >> 8)) $((size & 255)) 0 0 $((size >> 8)) $((size & 255))" ] ||
      fail "the ${size} px icon is$dims"
  done

  # A key only the installed settings file has: the warning about it names the file the game read.
  printf '\n[install_check]\nfrom_prefix = 1\n' >>"$prefix/share/quillet/settings.toml"
  mkdir -p "$work/home" "$work/config" "$work/data"
  (cd "$work" && env -u QUILLET_ASSETS HOME="$work/home" XDG_CONFIG_HOME="$work/config" \
     "$prefix/bin/quillet" --headless --frames 60 --data-dir "$work/data" --report "$work/report.json" \
     2>"$work/stderr") || { cat "$work/stderr" >&2; fail "the installed game did not run"; }
  grep -Eq '"frames": ?60,' "$work/report.json" || fail "the installed game did not run 60 frames: $(cat "$work/report.json")"
  grep -q "$prefix/share/quillet/settings.toml" "$work/stderr" ||
    { cat "$work/stderr" >&2; fail "the installed game did not read the settings of its prefix"; }

  desktop-file-validate "$prefix/share/applications/$app_id.desktop"
  appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >"$work/appstream" ||
    { cat "$work/appstream" >&2; fail "appstreamcli rejects the metainfo"; }
  echo "installed and validated"
elif [ "$mode" = package ]; then
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log" >&2; fail "cpack -G DEB failed"; }
  deb=$(ls "$work"/deb/*.deb)
  dpkg-deb -c "$deb" | awk '{print $6}' >"$work/contents"
  for path in ./usr/bin/quillet ./usr/share/quillet/settings.toml ./usr/share/quillet/themes/ \
              ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
  done
  for size in $sizes; do
    grep -qx "./usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" "$work/contents" ||
      fail "the package lacks the ${size} px icon"
  done
  depends=$(dpkg-deb -f "$deb" Depends)
  expected="libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 fonts-dejavu-core"
  if grep -q 'CPACK_DEBIAN_PACKAGE_SHLIBDEPS "ON"' "$build/CPackConfig.cmake"; then
    expected="$expected libc6 libsdl2-2.0-0 libcairo2 libsqlite3-0"
  fi
  for package in $expected; do
    [[ ", $depends," == *", $package"[\ ,]* ]] || fail "the package does not depend on $package: $depends"
  done
  echo "packaged $(basename "$deb"), depends on: $depends"
else
  fail "unknown mode '$mode' (install or package)"
fi
