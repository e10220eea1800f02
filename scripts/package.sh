#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# package.sh: builds the Debian package in build-pkg/ and prints its path. The build is the one
# the tests check: Debian's optimisation (-O2 -g, RelWithDebInfo) and hardening flags, binaries
# stripped by CPack. Install it with: sudo apt install ./build-pkg/vorteno_<version>_<arch>.deb
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$here/scripts/deps.sh"
# CPack's Debian generator needs dpkg-shlibdeps (dpkg-dev) and file.
ensure_packages "${BUILD_PKGS[@]}" dpkg-dev file

dir=$here/build-pkg
"$here/scripts/build.sh" "$dir" --target vorteno_da_installare \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTENO_BENCHMARKS=OFF -DVORTENO_SANITIZE=OFF
rm -f "$dir"/vorteno_*.deb
(cd "$dir" && cpack -G DEB >"$dir/cpack.log" 2>&1) || { cat "$dir/cpack.log" >&2; exit 1; }
ls "$dir"/vorteno_*.deb
