#!/usr/bin/env bash
# The core library stands below the windows: no file of src/core includes a
# file of src/gui, nor any Qt header that QtCore does not provide (QtWidgets,
# QtGui, QtUiTools). Each include of a core file is one of: a core file, a
# header found in Qt Core's include folders, or a header of the C and C++
# libraries (anything else that starts with a capital Q fails).
#
# Usage: check-layering.sh SOURCE_DIR 'QTCORE_INCLUDE_DIRS' (';'-separated)
set -euo pipefail
source_dir=$1
IFS=';' read -r -a core_dirs <<<"$2"

failures=0
checked=0
while IFS= read -r -d '' file; do
    while IFS= read -r line; do
        checked=$((checked + 1))
        number=${line%%:*}
        header=$(sed -E 's/^[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1/' <<<"$line")
        where="${file#"$source_dir"/}:$number: $header"
        case "$header" in
        core/*)
            [[ -f "$source_dir/src/$header" ]] || { echo "not a core file: $where"; failures=$((failures + 1)); }
            continue ;;
        gui/* | */gui/*)
            echo "the core includes the windows: $where"; failures=$((failures + 1)); continue ;;
        Q* | Qt*/*)
            found=
            for dir in "${core_dirs[@]}"; do
                [[ -e "$dir/$header" || -e "$dir/QtCore/$header" ]] && found=yes
            done
            [[ -n "$found" ]] || { echo "not a Qt Core header: $where"; failures=$((failures + 1)); }
            [[ "$header" != QtWidgets/* && "$header" != QtGui/* ]] ||
                { echo "a header of Qt's windows: $where"; failures=$((failures + 1)); }
            continue ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(find "$source_dir/src/core" -type f \( -name '*.h' -o -name '*.cpp' \) -print0)

((checked > 0)) || { echo "check-layering: no include found under $source_dir/src/core"; exit 1; }
if ((failures)); then
    echo "check-layering: $failures of $checked includes break the layering"
    exit 1
fi
echo "check-layering: $checked includes of src/core, none of the windows"
