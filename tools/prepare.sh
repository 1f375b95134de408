# Sourced by ./play and ./check, in the root of the project.

readonly PLAY_PACKAGES=(
    ca-certificates ccache clang-16 cmake mold ninja-build pkg-config python3
    libfmt-dev libgl-dev libicu-dev libxcb1-dev libopenal-dev libpq-dev libsqlite3-dev nlohmann-json3-dev
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-declarative-private-dev
    qt6-svg-dev qt6-websockets-dev qt6-qpa-plugins libqt6sql6-sqlite
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window
    fluidsynth sox timgm6mb-soundfont fonts-lato fonts-symbola fonts-vollkorn
    libgmock-dev libgtest-dev
)
readonly CHECK_PACKAGES=(clang-format-16 dbus-daemon git libclang-rt-16-dev llvm-16 openssl postgresql xvfb xdotool openbox x11-utils libxdamage1 libxtst6)

install_missing() {
    local package missing=() as_root=()
    for package in "$@"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    # An npm from outside Debian will do as well.
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Hexbound builds on Debian 12. Elsewhere, install the likes of ${missing[*]} and run cmake yourself." >&2
        return 1
    fi
    echo "Installing: ${missing[*]}"
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]; a folder that is already configured keeps its settings.
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1" --log-level=WARNING
    ninja -C "$2" "${@:3}"
}
