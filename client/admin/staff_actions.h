// What each button of the staff panel does when clicked. The chosen player
// and the number boxes are read at the moment of the click; a button that
// needs a player refuses without one, and a bad number is refused as the
// boxes' rules say.
#pragma once

namespace ov {

void StaffWarn();
void StaffKick();
void StaffBan();
void StaffInfo();
void StaffLocation();
void StaffMapEditor();
void StaffWarpTo();
void StaffWarpToMe();
void StaffWarpMeTo();
void StaffWarpPlayer();
void StaffSetSprite();
void StaffSetPlayerSprite();
void StaffRespawn();
void StaffMapReport();
void StaffBanList();
void StaffJail();
void StaffSearch();
void StaffArrowEditor();
void StaffNpcEditor();
void StaffItemEditor();
void StaffShopEditor();
void StaffSpellEditor();
void StaffDialogueEditor();
void StaffQuestEditor();
void StaffSignEditor();
void StaffBookEditor();
void StaffMoralEditor();
void StaffClassEditor();
void StaffCreateGuild();
void StaffGiveVoice();
void StaffTakeVoice();
void StaffRestart();
void StaffGlobalToggle();
void StaffEditStats();
void StaffRename();
void StaffMainScript();
void StaffChatViewer();
void StaffGuildPermissions();
void StaffUserGroups();

// The quick buttons beside the online list act on its chosen line.
void QuickKill();
void QuickVoice();
void QuickBan();
void QuickJail();
void QuickKick();

} // namespace ov
