# Sourced by ./run: Debian packages, libpng's source and the CMake builds. Expects $root.

# Debian's own Python: the first python3 on the PATH may not see Debian's modules.
python=(/usr/bin/python3 -B)

packages=(
    clang-19 lld-19 clang-format-19 cmake ninja-build g++-mingw-w64-x86-64-posix
    libz-mingw-w64-dev googletest python3 python3-glad dpkg-dev librsvg2-bin
    wine wine64 xvfb libgl1 libgl1-mesa-dri libglx-mesa0 fonts-wine fonts-liberation fonts-dejavu-core
    libxcomposite1 libxcursor1 libxi6 libxinerama1 # Wine only recommends these, and works less well without
)

say() { echo "run: $*" >&2; }

# Runs a command with its output kept in build/NAME.log, and shows that only if it fails.
quietly() {
    local log=$root/build/$1.log
    shift
    "$@" >"$log" 2>&1 && return
    cat "$log" >&2
    exit 1
}

# Runs a command while no other ./run holds the lock of the same name.
exclusively() {
    mkdir -p "$root/build"
    (
        flock 9
        "${@:2}" 9>&-
    ) 9>"$root/build/$1.lock"
}

has_packages() {
    local states
    states=$(dpkg-query -W -f='${db:Status-Status}\n' "${packages[@]}" 2>/dev/null) || return 1
    ! grep -qvx installed <<<"$states"
}

fetch_packages() {
    has_packages && return
    local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
    ((EUID == 0)) || apt=(sudo "${apt[@]}")
    say "installing the compiler, Wine and the libraries from Debian's packages"
    # One unreachable third-party source fails the update, yet Debian's own lists are then there.
    "${apt[@]}" update >"$root/build/packages.log" 2>&1 || true
    quietly packages "${apt[@]}" install -y --no-install-recommends "${packages[@]}"
}

install_packages() { has_packages || exclusively packages fetch_packages; }

# libpng has no MinGW package, so its Debian source package is built. The source lists are derived
# from the machine's own into the build folder, which leaves the system's apt set-up untouched.
download_libpng() {
    local work=$1 version
    mkdir -p "$work"/{sources,lists/partial,cache/archives/partial}
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
        sed -n 's/^deb /deb-src /p' >"$work/sources.list"
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ ! -f $file ]] || sed 's/^Types:.*/Types: deb-src/' "$file" >"$work/sources/${file##*/}"
    done
    local options=(-o "Dir::Etc::SourceList=$work/sources.list" -o "Dir::Etc::SourceParts=$work/sources"
        -o "Dir::State::Lists=$work/lists" -o "Dir::Cache=$work/cache")
    apt-get "${options[@]}" update || true
    # A mirror may list a version that it no longer carries: fall back to the next.
    for version in $(apt-cache "${options[@]}" showsrc libpng1.6 | sed -n 's/^Version: //p' | sort -ruV); do
        (cd "$work" && apt-get "${options[@]}" source "libpng1.6=$version") && return
    done
    echo "libpng's source package could not be downloaded"
    return 1
}

fetch_libpng() {
    [[ ! -d $root/build/libpng ]] || return 0
    say "downloading libpng's source"
    local work=$root/build/libpng-download
    rm -rf "$work"
    quietly libpng download_libpng "$work"
    mv "$work"/libpng1.6-*/ "$root/build/libpng"
    rm -rf "$work"
}

compile() {
    local kind=$1 target=$2 folder=$root/build/$1
    if [[ ! -f $folder/build.ninja ]]; then
        say "configuring and compiling the $kind build"
        quietly "$kind" cmake -S "$root" -B "$folder" -G Ninja \
            --toolchain "$root/cmake/toolchain.cmake" -DCMAKE_BUILD_TYPE="${kind^}"
    fi
    quietly "$kind" ninja -C "$folder" --quiet -k 4 "$target"
}

# build release|checked TARGET
build() {
    install_packages
    exclusively libpng fetch_libpng
    exclusively "$1" compile "$@"
}
