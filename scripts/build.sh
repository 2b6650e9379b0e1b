# Shared by ./play and ./run-tests, which source it from the project's root.

install_missing_packages() {
    local wanted missing=() package
    wanted=$(grep -v '^#' scripts/packages.txt)
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if [[ ! -e build/release/quillon ]]; then
            echo "This is not a Debian system. The build needs your system's versions of these packages:" $wanted >&2
        fi
        return
    fi

    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n')
    for package in $wanted; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    echo "Installing: ${missing[*]}"
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        # A Debian installed with a root password has no sudo: su asks for that password instead.
        echo "Installing needs root and there is no sudo, so su asks for root's password."
        su root -c "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends ${missing[*]}"
        return
    fi
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    [[ -e build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    # Debug information names the folder that it was built in: unless that is left out of what the compiler cache
    # hashes, a build with it in another clone of the project would find nothing there.
    CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1 cmake --build --preset "$preset" --parallel "$(nproc)" --target "$@"
}
