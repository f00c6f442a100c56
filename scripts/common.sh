# shellcheck shell=bash
# What the scripts share: packages, building, the Wine prefix and a virtual display. Sourced, not run.

set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

export WINEPREFIX="$PWD/build/wine"
export WINEARCH=win64 WINEDEBUG=-all
# No .NET, no browser engine, and no entries in the user's desktop menus.
export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe='
# Wine can name files outside ASCII only in a UTF-8 locale.
[[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8

say() { printf '==> %s\n' "$*"; }

die() {
    printf '%s: %s\n' "${0##*/}" "$*" >&2
    exit 1
}

# Runs a command, and shows what it printed only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        printf '%s\n' "$output" >&2
        die "this failed: $*"
    }
}

need_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]} (a minute or two)"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || die "there is no sudo here; install these packages as root and try again"
        as_root=(sudo)
    fi
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# configure PRESET
configure() {
    need_packages cmake ninja-build googletest gcc g++ g++-mingw-w64-x86-64-posix
    [[ -f build/$1/build.ninja ]] && return
    say "Configuring the $1 build"
    quietly cmake --preset "$1"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    say "Building ${*:-everything} for $preset"
    cmake --build --preset "$preset" --target "${@:-all}"
}

# Whatever the script has started ends with it.
clean_up() {
    if [[ -v wine_started ]]; then
        wineserver -k || true
        wineserver -w
    fi
    if ((${#display_processes[@]})); then
        kill "${display_processes[@]}" 2>/dev/null || true
        wait "${display_processes[@]}" || true
    fi
}
display_processes=()
trap clean_up EXIT
trap 'exit 130' INT TERM HUP

start_virtual_display() {
    need_packages xvfb openbox
    local number
    coproc server { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp -noreset 2>/dev/null; }
    display_processes+=($!)
    read -r -t 30 number <&"${server[0]}" || die "the virtual display did not start"
    export DISPLAY=:$number

    # Without a window manager Wine waits two seconds for every window that closes.
    XDG_CONFIG_HOME=/nonexistent XDG_CACHE_HOME=$PWD/build openbox --sm-disable &>/dev/null &
    display_processes+=($!)
}

# Debian's Wine has no preloader, so the heap of a new process, placed at random, can fall on a page that
# Wine needs, and that process fails to start. Children inherit the fixed placement. Some containers forbid it.
with_fixed_addresses() {
    if setarch -R true 2>/dev/null; then
        setarch -R "$@"
    else
        command "$@"
    fi
}

wine() { with_fixed_addresses wine "$@"; }

set_dpi() {
    quietly wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f
}

# Starts Wine in the project's prefix, with the stand-in registered as Solid Edge.
start_wine() {
    need_packages wine wine64 fonts-wine

    # A prefix serves one display at a time, and clean_up ends all that runs in it.
    mkdir -p "$WINEPREFIX"
    exec {lock}>"$WINEPREFIX.lock"
    flock --nonblock "$lock" || die "another of the project's scripts is using its Wine prefix; end that one first"
    wine_started=

    # Wine's background processes would hold on to the output of whichever command started them. So they
    # start here, and stay until clean_up.
    wineserver -p </dev/null &>/dev/null
    [[ -f $WINEPREFIX/ready ]] || say "Creating the Wine prefix in build/wine (once, about half a minute)"
    wine wineboot </dev/null &>/dev/null || die "Wine did not start"
    if [[ ! -f $WINEPREFIX/ready ]]; then
        # Debian's Wine does not find its own Tahoma, and every caption overflows in the substitute.
        dpkg -L fonts-wine | grep '/tahoma.*\.ttf$' | xargs cp -t "$WINEPREFIX/drive_c/windows/Fonts"
        touch "$WINEPREFIX/ready"
    fi
    quietly wine build/windows/standin.exe /register
}
