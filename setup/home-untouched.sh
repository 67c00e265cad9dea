#!/usr/bin/env bash
# Checks that a run leaves the home folder as it found it. "before" lists, with sizes and times,
# what lies in the places of HOME that the programs the build and the tests start are known to
# write when left to themselves; "after" lists them again and names each file made, changed or
# removed since.
#   home-untouched.sh before|after LISTING
# Only those places count: the rest of HOME is the machine's own, which a CI machine or another
# user of the account may change during the run. The Qt for Windows that
# setup/windows/build-qt.sh keeps in ~/.cache/zarvo on purpose is left out, and the clone itself
# should it lie in one of the places.
set -euo pipefail
usage="usage: home-untouched.sh before|after LISTING"
action=${1:?$usage}
listing=${2:?$usage}
clone=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
home=$(cd "${HOME:?HOME is not set}" && pwd)

places=(
    .wine .local/share/applications .local/share/desktop-directories .local/share/icons
    .local/share/mime .config/menus # Wine and its menu builder
    .cache/mesa_shader_cache        # Mesa, drawing a compositing window manager
    .cache/fontconfig .fontconfig   # fontconfig, for Wine and Qt
    .config/xfce4 .cache/sessions .config/openbox .cache/openbox .icewm .config/icewm
    .config/mutter .config/dconf    # the window managers and their settings
    .dbus .cache/at-spi             # a session bus started on demand, the accessibility bus
    .config/QtProject .config/QtProject.conf .config/zarvo .local/share/zarvo
    .Xauthority .ICEauthority .xsession-errors .cmake
)

list_home() {
    local present=() place
    cd "$home"
    for place in "${places[@]}"; do
        [ ! -e "$place" ] && [ ! -L "$place" ] || present+=("$place")
    done
    [ ${#present[@]} -gt 0 ] || return 0
    # A folder counts by its name only: its time changes whenever a program makes and removes a
    # file of its own in it, which leaves nothing behind.
    find "${present[@]}" \( -path .cache/zarvo -o -path "${clone#"$home"/}" \) -prune -o \
        \( -type d -printf 'folder %p\n' \) -o \( -printf 'file %p %s bytes %T@\n' \) | sort
}

case $action in
before) list_home >"$listing" ;;
after)
    changes=$({ diff "$listing" <(list_home) || true; } |
        sed -n 's/^< /  gone or changed: /p; s/^> /  made or changed: /p')
    if [ -n "$changes" ]; then
        echo "FAIL: the run wrote into the home folder $home:" >&2
        echo "$changes" >&2
        exit 1
    fi
    echo "the home folder is as it was"
    ;;
*) echo "$usage" >&2; exit 2 ;;
esac
