#!/usr/bin/env bash
# Runs a test command in a mount namespace of its own when run as root, so
# that the test may mount a folder read-only (the only write that root is
# refused) without touching the machine's mounts; without root, as it is.
#
# Usage: own-mounts.sh COMMAND...
set -euo pipefail
if ((EUID == 0)); then
    export KESTRUNE_TEST_OWN_MOUNTS=1
    exec unshare --mount --propagation private -- "$@"
fi
exec "$@"
