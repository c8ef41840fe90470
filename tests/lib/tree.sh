# copy_tree SOURCE DEST: copies the files that git knows of in SOURCE, as they
# are now (uncommitted changes included), into the existing folder DEST,
# without build folders or other litter; a tracked file deleted meanwhile is
# left out.
copy_tree() {
    (cd "$1" && git ls-files -z --cached --others --exclude-standard |
        tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$2"
}
