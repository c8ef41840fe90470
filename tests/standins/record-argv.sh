# Sourced by the host key stand-ins: record_argv NAME ARGUMENT... writes the
# argument vector, NAME first, each argument ended by NUL, to the next free
# HOSTKEY_RECORD_DIR/NNN.argv, where HOSTKEY_RECORD_DIR is set.
record_argv() {
    [[ -n "${HOSTKEY_RECORD_DIR:-}" ]] || return 0
    local n record
    for ((n = 0; n < 1000; n++)); do
        record=$(printf '%s/%03d.argv' "$HOSTKEY_RECORD_DIR" "$n")
        if (set -o noclobber && : >"$record") 2>/dev/null; then
            printf '%s\0' "$@" >"$record"
            return 0
        fi
    done
}
