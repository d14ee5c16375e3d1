#!/usr/bin/env bash
# Holds the direction of the client's folders: lists every #include that
# crosses a layer the wrong way and fails when there is one.
#   platform <- core <- net <- handlers/render <- windows <- app <- main.cpp
# Usage: check_layers.sh [client folder]   (default: the client/ beside scripts/)
set -euo pipefail
root=${1:-"$(dirname "$0")/../client"}
cd "$root"

# The folders that hold or touch windows.
windows="platform/ui handlers render menus gameplay panels skin mapeditor editors admin app"

# What each folder may not include (folder prefixes), checked for the files
# directly inside it. Sets $forbidden (no subshell: it runs for every include).
forbidden_for() {
    case "$1" in
        platform) forbidden="core net $windows" ;;
        platform/ui) forbidden="core net ${windows#platform/ui }" ;;
        core) forbidden="net $windows" ;;
        net) forbidden="$windows" ;;
        render) forbidden="menus" ;;
        editors) forbidden="mapeditor" ;;
        mapeditor) forbidden="editors" ;;
        *) forbidden="" ;;
    esac
}

failed=0
while IFS=: read -r file lineno line; do
    file=${file#./}
    if [[ $file == */* ]]; then dir=${file%/*}; else dir=.; fi
    [[ $line =~ \"([^\"]+)\" ]] || continue
    inc=${BASH_REMATCH[1]}
    why=""
    # Includes name their path from client/, so that the rules see the folder.
    if [[ $inc != */* || $inc == *..* ]]; then
        why="include by the path from client/"
    fi
    # The application shell is reached from main.cpp only.
    if [[ $inc == app/* && $dir != app && $file != main.cpp ]]; then
        why="only main.cpp includes app/"
    fi
    forbidden_for "$dir"
    for f in $forbidden; do
        if [[ $inc == "$f"/* ]]; then
            why="$dir may not include $f/"
            break
        fi
    done
    if [[ -n $why ]]; then
        echo "client/$file:$lineno: #include \"$inc\": $why"
        failed=1
    fi
done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' --include='*.h' --include='*.cpp' . | sort)

if [[ $failed -ne 0 ]]; then
    echo "layer check failed: the includes above cross a layer the wrong way" >&2
    exit 1
fi
echo "layer check passed"
