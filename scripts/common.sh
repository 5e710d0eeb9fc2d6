# Sourced by the other scripts: moves to the repository's root and gives them their shared steps.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libbenchmark-dev)
WINDOWS_PACKAGES=(cmake ninja-build g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev wine wine64 googletest)

# require_packages PACKAGE...: installs those of the Debian packages that are missing.
require_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing missing packages: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

configure() {
    cmake --preset "$1" --no-warn-unused-cli >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# with_wine COMMAND...: runs it while Wine is up in a prefix of our own, and ends Wine afterwards.
# The prefix is build/wine, unless TINTORA_WINEPREFIX names another. Calls inside such a command
# share its Wine; others wait for their turn.
with_wine() (
    local prefix=${TINTORA_WINEPREFIX:-$PWD/build/wine}
    if [[ ${TINTORA_WINE_IS_UP:-} != "$prefix" ]]; then
        export TINTORA_WINE_IS_UP=$prefix WINEPREFIX=$prefix WINEDEBUG=-all LC_ALL=C.UTF-8
        export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe=' # No downloads, no desktop entries.
        unset DISPLAY
        mkdir -p "$WINEPREFIX"
        exec 9>"$WINEPREFIX.lock"
        flock 9
        trap '/usr/lib/wine/wineserver64 -k; /usr/lib/wine/wineserver64 -w' EXIT

        # Wine's own processes start here, or they would hold on to the first program's pipes.
        { /usr/lib/wine/wineserver64 -p && timeout 300 /usr/lib/wine/wine64 wineboot; } \
            </dev/null &>"$WINEPREFIX.log" 9>&- || {
            echo "Wine did not start; see $WINEPREFIX.log" >&2
            exit 1
        }
    fi
    "$@"
)

# Every C++ file of the project.
source_files() {
    find benchmarks examples platform plugin primitives tests -name '*.cpp' -o -name '*.h'
}
