#!/bin/bash
# Velmora: viscoelastic flow toolkit for OpenFOAM
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Prepare a machine to build and run the toolkit; safe to run again.
#
#  - installs OpenFOAM v1912, the build and test tools and the scotch
#    library's headers (Allwmake builds OpenFOAM's scotch decomposition
#    against them) from Debian's archive (needs root or sudo, skipped when
#    all are installed);
#  - fetches the OpenFOAM source package (headers and wmake are not in the
#    binary package) into a cache directory outside the repository,
#    builds the wmake tools and the lnInclude directories.
#
# A user who already sources a full OpenFOAM environment (with headers and
# wmake) needs none of this: the script sees it and returns at once.
#
# Cache directory: $VELMORA_CACHE, default ~/.cache/velmora

set -eu

log() { echo "setup: $*"; }

if [ -n "${WM_PROJECT_DIR:-}" ] && [ -z "${VELMORA_FOAM_DIR:-}" ] \
&& [ -d "${FOAM_SRC:-/nonexistent}/finiteVolume/lnInclude" ] \
&& command -v wmake >/dev/null 2>&1
then
    log "using the OpenFOAM environment at $WM_PROJECT_DIR"
    exit 0
fi

cache="${VELMORA_CACHE:-$HOME/.cache/velmora}"
packages="openfoam dpkg-dev flex ccache cmake libgtest-dev g++ make
    libscotch-dev openmpi-bin python3 python3-numpy python3-matplotlib time"

asRoot()
{
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# 1. Debian packages
missing=""
for p in $packages
do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" \
        || missing="$missing $p"
done
if [ -n "$missing" ]
then
    log "installing:$missing"
    asRoot apt-get update -q
    asRoot env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends $missing
fi

# 2. OpenFOAM source tree (headers, wmake, etc)
version=$(dpkg-query -W -f='${Version}' openfoam)
upstream=${version%-*}          # 1912.200626-1+b1 -> 1912.200626
tree="$cache/openfoam-$upstream"

if [ ! -f "$tree/etc/bashrc" ]
then
    if ! apt-get source --print-uris -q "openfoam=${version%+b*}" \
        >/dev/null 2>&1
    then
        # Derive a deb-src entry from the machine's own Debian source list
        src=/etc/apt/sources.list.d/debian.sources
        dst=/etc/apt/sources.list.d/velmora-deb-src.sources
        if [ -f "$src" ]
        then
            log "adding deb-src entries from $src"
            sed -e 's/^Types:.*/Types: deb-src/' "$src" \
                | asRoot tee "$dst" >/dev/null
        elif [ -f /etc/apt/sources.list ]
        then
            log "adding deb-src entries from /etc/apt/sources.list"
            grep -E '^deb ' /etc/apt/sources.list | sed -e 's/^deb /deb-src /' \
                | asRoot tee /etc/apt/sources.list.d/velmora-deb-src.list \
                >/dev/null
        else
            echo "setup: no Debian source list to derive deb-src from" 1>&2
            exit 1
        fi
        asRoot apt-get update -q
    fi
    mkdir -p "$cache"
    log "fetching the OpenFOAM source package into $cache"
    (cd "$cache" && apt-get source -q "openfoam=${version%+b*}")
fi

envWmake()
{
    (
        set +eu
        export DEB_BUILD_MAINT_OPTIONS="reproducible=-fixfilepath,-fixdebugpath"
        export DEB_CFLAGS_MAINT_STRIP="-g -O2"
        export DEB_CXXFLAGS_MAINT_STRIP="-g -O2"
        . "$tree/etc/bashrc" WM_MPLIB=SYSTEMOPENMPI
        "$@"
    )
}

if [ ! -x "$tree/platforms/tools/linux64Gcc/wmkdepend" ]
then
    log "building the wmake tools"
    envWmake "$tree/wmake/src/Allmake" >/dev/null
fi

if [ ! -f "$tree/.velmora-lnInclude" ]
then
    log "creating the lnInclude directories"
    envWmake sh -c "cd '$tree/src' && wmakeLnIncludeAll -j . >/dev/null 2>&1"
    touch "$tree/.velmora-lnInclude"
fi

# Record where the tree is, for etc/bashrc
echo "$tree" > "$cache/foam-dir"
log "OpenFOAM $version ready in $tree"
