#!/usr/bin/env bash
# Installs what is missing: the Debian packages of the named groups, then the npm packages.
# Usage: scripts/install.sh [build|test|sanitize|profile|lint]...
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A groups=(
  [build]='g++ cmake ninja-build libboost1.81-dev libfmt-dev libmimalloc-dev'
  [test]='libgtest-dev libgmock-dev'
  [sanitize]='clang-14 libclang-rt-14-dev lld-14 llvm-14'
  [profile]='valgrind'
  [lint]='clang-format-14 clang-tidy-14 g++-mingw-w64-i686-posix'
)

install_debian_packages() {
  local missing=() sudo=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
}

packages=()
for group in "$@"; do packages+=(${groups[$group]}); done

if command -v apt-get >/dev/null; then
  install_debian_packages "${packages[@]}"
else
  echo "This is not Debian. If the build fails, install your system's equivalents of: ${packages[*]}"
fi

if [[ ! -f package-lock.json ]]; then
  # An unpacked or installed copy of the package, which needs only what it builds with.
  node --eval "require('node-api-headers')" 2>/dev/null || npm install --omit=dev --no-package-lock
elif [[ package-lock.json -nt node_modules/.package-lock.json ]]; then
  npm ci --include=dev
fi
