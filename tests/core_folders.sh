# The core folders, for the checks of the core to source: core_folders <src> sets `folders` to
# those under <src>, and stops the check when there is none.
core_folders() {
  local dir
  folders=()
  for dir in framework documents engine effects audio input records world shell; do
    [ -d "$1/$dir" ] && folders+=("$1/$dir")
  done
  [ ${#folders[@]} -eq 0 ] && { echo "no core folders under $1" >&2; exit 2; }
}
