# Sourced by the set-up scripts: installs the Debian packages a command needs when they are missing.
# As root it runs apt-get; otherwise it prints the exact install line and stops.

# What the installed game needs to run (a package's Depends): the fonts it writes with (found
# through fontconfig, so any distribution's packaging of these families serves), and the
# shared libraries the build links.
BREVANT_RUNTIME_PACKAGES="fonts-dejavu-core fonts-wqy-microhei fontconfig libsdl2-2.0-0 \
libepoxy0 libzip4 libharfbuzz0b libfribidi0 libnotify4 libgles2 libegl1 xdg-user-dirs \
libpng16-16 libjpeg62-turbo"
BREVANT_BUILD_PACKAGES="build-essential cmake ninja-build pkg-config libsdl2-dev libepoxy-dev \
libglm-dev libstb-dev libzip-dev zlib1g-dev \
nlohmann-json3-dev libharfbuzz-dev libfribidi-dev libnotify-dev libcli11-dev libfontconfig-dev \
libpng-dev libjpeg62-turbo-dev"
BREVANT_TEST_PACKAGES="libgtest-dev libgmock-dev libbenchmark-dev unzip python3 python3-pil giflib-tools \
gifsicle imagemagick xvfb xauth gdb libgl1-mesa-dri libegl1 libgles2 desktop-file-utils appstream xdotool x11-utils openbox \
lld clang-format"

# The browser build and its tests (scripts/web.sh, tests/web): Emscripten, the tools apt-get source
# unpacks Debian's source packages with, the system's Chromium, and the header-only libraries and
# the fonts the page packs.
BREVANT_WEB_PACKAGES="emscripten binaryen dpkg-dev chromium nlohmann-json3-dev libglm-dev \
libstb-dev fonts-dejavu-core fonts-wqy-microhei"

ensure_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null \
      || { echo "error: apt-get could not install: ${missing[*]}" >&2; exit 1; }
  else
    echo "error: missing Debian packages. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    exit 1
  fi
}

# Configures and builds one build folder. Arguments: folder, then extra CMake options, applied
# on every call, so a folder made before an option existed still gets it.
build_tree() {
  local dir=$1; shift
  cmake -S "$BREVANT_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}

# apt-get source needs a deb-src entry for the archive the packages come from. Without one, one is
# added beside the deb entries (as root; otherwise the command to do it is printed), for the same
# addresses, suites and components.
ensure_deb_src() {
  [ -n "$(apt-cache showsrc zlib 2>/dev/null | head -n1)" ] && return 0
  local file=/etc/apt/sources.list.d/brevant-deb-src.sources
  local entries=""
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    entries=$(sed -e 's/^Types:.*$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources)
  elif [ -f /etc/apt/sources.list ]; then
    file=/etc/apt/sources.list.d/brevant-deb-src.list
    entries=$(sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list)
  fi
  if [ -z "$entries" ]; then
    echo "error: no apt source to add a deb-src entry for; add one for Debian's archive" >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "error: apt has no deb-src entry (apt-get source needs one). Add it with:" >&2
    echo "  sudo tee $file <<'EOF'" >&2
    echo "$entries" >&2
    echo "EOF" >&2
    echo "  sudo apt-get update" >&2
    exit 1
  fi
  echo "Adding a deb-src entry for apt-get source: $file"
  echo "$entries" >"$file"
  apt-get update -qq
}
