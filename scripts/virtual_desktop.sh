# The window manager of the program's virtual display. Sourced by run.sh.

# tav_window_manager_setup DIR: writes into DIR the settings openbox is
# started with and fills TAV_WM_ARGS with its arguments; start it as
#   XDG_DATA_HOME=DIR openbox "${TAV_WM_ARGS[@]}"
# Openbox's usual theme draws a resize handle under every window that is not
# maximised, which reads as a second, cut-off status bar under a window's
# own; the same theme without that handle is used where it is installed.
tav_window_manager_setup() {
  local dir="$1" theme=/usr/share/themes/Clearlooks/openbox-3
  TAV_WM_ARGS=()
  if [ -f "$theme/themerc" ] && [ -f /etc/xdg/openbox/rc.xml ]; then
    mkdir -p "$dir/themes/Tavolette"
    cp -r "$theme" "$dir/themes/Tavolette/"
    echo "window.handle.width: 0" >>"$dir/themes/Tavolette/openbox-3/themerc"
    sed 's|<name>Clearlooks</name>|<name>Tavolette</name>|' /etc/xdg/openbox/rc.xml >"$dir/rc.xml"
    TAV_WM_ARGS=(--config-file "$dir/rc.xml")
  fi
}
