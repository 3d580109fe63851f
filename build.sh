#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds, then starts the program
# ("run", the default), runs every test ("test") or makes the Debian package
# ("package": build/package/hilalix_VERSION_ARCH.deb, the command-line
# hilalix-cli_VERSION_ARCH.deb for servers, and their -dbgsym .ddeb files).
# The tests are the unit and screen tests, then the same under
# AddressSanitizer and UndefinedBehaviorSanitizer with a random-key run through
# every screen, then a short run of each file reader's fuzzer;
# HILALIX_QUICK=1 stops after the first part.
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake make pkg-config libpng-dev libsdl2-dev libchafa-dev libcctz-dev tzdata
          libgtest-dev libbenchmark-dev liberfa-dev libnova-dev libicu-dev libical-dev libsixel-dev xvfb xauth tmux
          libcli11-dev nlohmann-json3-dev libgeos-dev nettle-dev gdal-bin librsvg2-bin dpkg-dev
          libcpp-httplib-dev libjs-leaflet)
if [ "${1:-run}" = test ]; then
  packages+=(chromium)  # the web page and the HTML map page in a real browser
fi
if [ "${1:-run}" = test ] && [ -z "${HILALIX_QUICK:-}" ]; then
  packages+=(clang libclang-rt-14-dev)  # the fuzzers
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  echo "Installing: ${missing[*]}"
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc 2>/dev/null || echo 2)
# HILALIX_WERROR=1 (set by CI) turns warnings into errors.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILALIX_WERROR="${HILALIX_WERROR:-0}" >/dev/null
cmake --build build -j "$jobs"

case "${1:-run}" in
  run)
    shift || true
    exec ./build/hilalix "$@" ;;
  test)
    ctest --test-dir build --output-on-failure -j "$jobs"
    [ -n "${HILALIX_QUICK:-}" ] && exit 0
    echo "== under AddressSanitizer and UndefinedBehaviorSanitizer"
    cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHILALIX_SANITIZE=address,undefined \
      -DHILALIX_BENCH=OFF >/dev/null
    cmake --build build-sanitize -j "$jobs" >/dev/null
    HILALIX_RANDOM_KEYS=5000 ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    echo "== the file readers' fuzzers, over their seeds"
    tools/reliability/fuzz.sh 5 ;;
  package)
    (cd build && cpack -G DEB)
    for ddeb in build/package/*-dbgsym_*.ddeb; do sh packaging/finish_dbgsym.sh "$ddeb"; done
    ls build/package/*.deb build/package/*.ddeb ;;
  *)
    echo "usage: $0 [run|test|package] [program arguments]" >&2; exit 2 ;;
esac
