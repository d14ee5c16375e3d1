// A fresh map editor for a test: an empty map, a tile sheet of NumTiles 200,
// eight tiles a row, the picker at its start, message boxes recorded.
#pragma once

#include "core/globals.h"
#include "core/tables.h"
#include "mapeditor/editor_picker.h"
#include "mapeditor/editor_state.h"
#include "render/surfaces.h"
#include "support/app_folder.h"

#include <gtest/gtest.h>

namespace edtest {

// The pixel at the middle of a map tile or a picker cell.
inline float Mid(int cell)
{
    return static_cast<float>(cell * 32 + 16);
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ov::ClearEditorState();
        ov::Map = ov::MapRec{};
        ov::NumTiles = 200;
        ov::TilesPerRow = 8;
        ov::MAX_MAPS = 200;
        SetTableSizes(10);
        ov::GameName = "Ostravale";
        ov::InEditor = true;
        ov::SetPickerRange(ov::NumTiles, ov::TilesPerRow);
    }
    void TearDown() override
    {
        ov::InEditor = false;
        ov::ClearEditorState();
    }
    // Every server-sized table made anew with `size` records.
    static void SetTableSizes(int16_t size)
    {
        for (int16_t *max : {&ov::MAX_ITEMS, &ov::MAX_NPCS, &ov::MAX_BANS, &ov::MAX_ARROWS, &ov::MAX_SIGNS,
                             &ov::MAX_BOOKS, &ov::MAX_QUESTS, &ov::MAX_SCRIPTS, &ov::MAX_SHOPS, &ov::MAX_SPELLS,
                             &ov::MAX_CLASSES})
            *max = size;
        ov::RecreateContentTables();
    }
    // Chooses picker cell (c, r) with a left click.
    void Pick(int c, int r) { ov::PickerMouse(1, 0, Mid(c), Mid(r)); }
    // A Shift+click on picker cell (c, r).
    void ShiftPick(int c, int r)
    {
        ov::PickerKeyDown(16);
        ov::PickerMouse(1, 1, Mid(c), Mid(r));
        ov::PickerKeyUp();
    }

    ovtest::AppFolder app;
};

} // namespace edtest
