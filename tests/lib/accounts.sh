# Helpers for tests that create throwaway users. Source x11.sh first (fail).

# end_processes_of USER: ends every process of USER, by its id, and returns
# once none is left (a killed process may take a moment to go); fails when
# some outlive ten seconds.
end_processes_of() {
    local user=$1 pids
    for _ in $(seq 100); do
        pids=$(pgrep -u "$user" 2>/dev/null) || return 0
        # shellcheck disable=SC2086 # one id per word
        kill -KILL $pids 2>/dev/null || true
        sleep 0.1
    done
    echo "${0##*/}: processes of $user outlived ten seconds:" >&2
    ps -o pid,stat,args -u "$user" >&2 || true
    return 1
}

# remove_user USER: ends USER's processes, then removes the user and its
# group. Fails, saying why, when either cannot be done: a user left behind
# must never pass unnoticed.
remove_user() {
    local user=$1 message
    getent passwd "$user" >/dev/null || return 0
    end_processes_of "$user" || return 1
    if ! message=$(userdel "$user" 2>&1); then
        echo "${0##*/}: cannot remove the user $user: $message" >&2
        return 1
    fi
    if getent group "$user" >/dev/null && ! message=$(groupdel "$user" 2>&1); then
        echo "${0##*/}: cannot remove the group $user: $message" >&2
        return 1
    fi
}
