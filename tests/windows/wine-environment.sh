# shellcheck shell=bash
# Sourced by the scripts that run Wine for the Windows build's tests: Wine in a prefix of the
# build tree, with a home folder in the build tree too, whatever the caller's environment holds,
# so no test writes into the user's Wine or home folder.
#   source wine-environment.sh BUILD_DIR core|desktop|old-windows

export WINEPREFIX=$1/wine-$2
# Wine keeps menus, icons and settings in the home folder, and the font cache it uses goes
# there too.
export HOME=$1/home
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
# Mesa, which draws what Wine draws with OpenGL, takes the home folder from the password
# database, not HOME, unless XDG_CACHE_HOME names another.
export XDG_CACHE_HOME=$HOME/.cache
mkdir -p "$HOME"
export WINEDEBUG=${WINEDEBUG:--all}
# No Mono or Gecko: the prefix is made offline and the game needs neither. No menu builder:
# it would write the installer's Start-menu entries and icons into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# The loader of the program's width, which tests/windows/CMakeLists.txt chose; one server, the
# 64-bit one, serves both widths in a prefix.
# shellcheck disable=SC2034 # used by the scripts that source this one
wine=$(sed -n 's/^ZARVO_WINE:FILEPATH=//p' "$1/CMakeCache.txt")
: "${wine:?no Wine loader in $1/CMakeCache.txt}"
# shellcheck disable=SC2034
wineserver=/usr/lib/wine/wineserver64
