# Shared by play.sh, test.sh and .ci/run, which source it from the project's root.

# Installs whichever of the given Debian packages are missing.
install_missing() {
  local installed package missing=() as_root=()
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: see to it yourself that the libraries in packages.txt are there." >&2
    return
  fi
  installed=$(dpkg-query -W -f '${Package} ${db:Status-Status}\n' "$@" 2>/dev/null || true)
  for package in "$@"; do
    grep -qxF "$package installed" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_packages() {
  local packages
  mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)
  install_missing "${packages[@]}"
}

# build PRESET [TARGET...] builds into build/PRESET; everything unless targets are named.
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  ninja -C "build/$preset" "$@"
}
