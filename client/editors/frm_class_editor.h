// The class editor: a class's name, the sprite its new characters start with
// (its first frame shown, redrawn every 50 ms), the four starting statistics,
// the starting vitals (0: worked out from the statistics, as the estimates
// beside them show) and its hidden switch.
#pragma once

#include "core/tables.h"
#include "editors/editor_frame.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <string>

namespace ov {

class FrmClassEditor : public RecordEditor<Class> {
public:
    FrmClassEditor();
    void Form_Load();

    QLineEdit *txtName;
    QScrollBar *scrlSprite, *scrlSTR, *scrlDEF, *scrlSPEED, *scrlMAGI, *scrlStartHP, *scrlStartMP, *scrlStartSP;
    ClickLabel *lblSprite, *lblSTR, *lblDEF, *lblSPEED, *lblMAGI, *lblStartHP, *lblStartMP, *lblStartSP;
    ClickLabel *lblHP, *lblMP, *lblSP;
    QCheckBox *chkHidden;
    PictureForm *picSprite;
    QTimer *tmrSprite;
    QPushButton *cmdEditClass, *Command1, *cmdCancel;

    // The first frame (facing down) of the chosen sprite onto picSprite.
    void DrawPreview();
    // The three estimates from the bars.
    void ShowEstimates();

protected:
    void Fill() override;
    void Collect(Rec &r) override;
    void Opened() override;
    void Closing() override;
};

FrmClassEditor *frmClassEditor();
bool frmClassEditorLoaded();

// Opens the editor modal on class EditorIndex (its record message calls it).
void ClassEditorInit();

// A vital as the estimate shows it: the start value when it is 1 or more, else
// (stat \ 2 + 1 + stat) x 2, worked out from the statistic.
int64_t EstimatedVital(int32_t stat, int32_t start);

} // namespace ov
