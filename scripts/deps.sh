# Installs the Debian packages the build needs when any is missing.
# Sourced by run.sh and test.sh; works as root or through sudo.

TAV_PACKAGES=(
  build-essential cmake
  qt6-base-dev qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  libhunspell-dev hunspell-en-us
  fonts-liberation
  # The window tests on a real display start their own X server and window
  # manager and drive them with xdotool; xprop and xwininfo look at them,
  # and the tests read the server's state through libxcb.
  xvfb openbox xdotool x11-utils libxcb1-dev
  # The accessibility tests read the program over AT-SPI as a screen reader
  # does: a private session bus (dbus-daemon) and accessibility bus
  # (at-spi2-core's launcher and registry), read through libatspi, which the
  # build finds with pkg-config.
  dbus-daemon at-spi2-core libatspi2.0-dev pkgconf
)

tav_missing_packages() {
  local p missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  echo "${missing[@]}"
}

tav_install_packages() {
  local missing
  missing=$(tav_missing_packages "$@")
  [ -z "$missing" ] && return 0
  echo "Installing: $missing"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo=(sudo)
    else
      echo "These packages are missing and neither root nor sudo is available: $missing" >&2
      return 1
    fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}
