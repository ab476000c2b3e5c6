# Shared by the scripts, which source it. It leaves them in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# require_packages PACKAGE...: installs those of the Debian packages that are missing.
require_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system, so these are taken to be installed: $*"
    return
  fi
  local package missing=() as_root=()
  for package in "$@"; do
    if [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) != installed* ]]; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# configure FOLDER [CMAKE_OPTION...]: prepares a build, by default a Release one.
configure() {
  require_packages g++ make cmake liblapack-dev
  cmake -B "$1" -DCMAKE_BUILD_TYPE=Release "${@:2}" >/dev/null
}

# build FOLDER [CMAKE_OPTION...]: configures and builds the suite.
build() {
  local folder=$1
  configure "$@"
  echo "Building in $folder/"
  cmake --build "$folder" --parallel "$(nproc)" >"$folder/build.log" 2>&1 ||
    { cat "$folder/build.log" >&2 && return 1; }
}
