# Sourced by run_session.sh and cut_session.sh: `driveA WORK` makes drive A:
# of the Windows build stand for the folder WORK when the session ($dir) is
# marked `drive-a`. On Linux "A:NAME" already names the work folder; under Wine
# the prefix's drive A is pointed at it. Status 1 (with the reason) when that
# cannot be done.
driveA() {
  [ "${KORVEL_SYSTEM:-}" = windows ] && [ -f "$dir/drive-a" ] || return 0
  if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/dosdevices" ]; then
    echo "skipped: no Wine prefix whose drive A could be this session's folder"
    return 1
  fi
  ln -sfn "$1" "$WINEPREFIX/dosdevices/a:"
}
