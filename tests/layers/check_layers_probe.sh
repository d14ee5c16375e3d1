#!/usr/bin/env bash
# Shows that the layer check catches each kind of forbidden include (and
# names the file, line and include), and lets the allowed ones through.
# Usage: check_layers_probe.sh <check_layers.sh>
set -uo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0

# Writes a small tree with one extra file holding one include and runs the check.
probe() {
    local file=$1 include=$2 expect=$3
    rm -rf "$tmp/client"
    mkdir -p "$tmp/client/core" "$tmp/client/app" "$(dirname "$tmp/client/$file")"
    printf '#include "core/tables.h"\n' > "$tmp/client/core/tables.cpp"
    printf '// probe\n#include "%s"\n' "$include" >> "$tmp/client/$file"
    local out rc
    out=$(bash "$check" "$tmp/client" 2>&1)
    rc=$?
    if [[ $expect == fail ]]; then
        if [[ $rc -eq 0 || $out != *"client/$file:2: #include \"$include\""* ]]; then
            echo "NOT CAUGHT: $file including $include (exit $rc): $out"
            status=1
        fi
    elif [[ $rc -ne 0 ]]; then
        echo "WRONGLY REFUSED: $file including $include: $out"
        status=1
    fi
}

# file                          include                        expected
probe core/x.cpp               menus/frm_options.h            fail
probe core/x.h                 platform/ui/controls.h         fail
probe core/x.cpp               net/connection.h               fail
probe net/x.cpp                gameplay/frm_ov.h              fail
probe platform/x.cpp           core/tables.h                  fail
probe platform/x.cpp           skin/skin_loader.h             fail
probe platform/ui/x.cpp        handlers/handlers.h            fail
probe render/x.cpp             menus/frm_options.h            fail
probe handlers/x.cpp           app/game_loop.h                fail
probe gameplay/x.h             app/startup.h                  fail
probe editors/x.cpp            mapeditor/frm_map_editor.h     fail
probe mapeditor/x.cpp          editors/frm_edit_item.h        fail
probe menus/x.cpp              ../core/tables.h               fail
probe menus/x.cpp              frm_options.h                  fail
probe main.cpp                 app/startup.h                  pass
probe app/x.cpp                app/game_loop.h                pass
probe app/x.cpp                menus/frm_options.h            pass
probe editors/x.cpp            core/tables.h                  pass
probe editors/x.cpp            net/requests_records.h         pass
probe editors/x.cpp            platform/ui/controls.h         pass
probe render/x.cpp             core/render_options.h          pass
probe platform/ui/x.cpp        platform/ui/controls.h         pass
probe core/x.cpp               platform/files.h               pass

[[ $status -eq 0 ]] && echo "every probe behaved"
exit $status
