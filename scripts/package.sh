#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package.sh: builds the Debian package in build-pkg/ (Release) and prints its path.
# Install it with: sudo apt install ./build-pkg/vorteno_<version>_<arch>.deb
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev) and file.
ensure_packages "${BUILD_PKGS[@]}" dpkg-dev file

dir=$here/build-pkg
cmake -S "$here" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVORTENO_BENCHMARKS=OFF >/dev/null
cmake --build "$dir" --target vorteno_da_installare --parallel "$(nproc)"
rm -f "$dir"/vorteno_*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
deb=$(ls "$dir"/vorteno_*.deb)
echo "$deb"
