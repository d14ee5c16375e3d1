// The record picker: the list message of a table shows it (not modal) with one
// line per record; Ok (or a double click) asks for the chosen record, Cancel
// ends the edit. Its search finds the next line by name, or by number after "#".
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/line_list.h"

#include <functional>
#include <string>

namespace ov {

class FrmIndex : public QDialog {
    Q_OBJECT
public:
    FrmIndex();
    void Form_Load();

    LineList *lstIndex;
    QLabel *Label2;
    QLineEdit *txtSearch;
    QPushButton *cmdSearch, *cmdOk, *cmdCancel;

protected:
    void reject() override; // Escape: as Cancel
};

FrmIndex *frmIndex();
bool frmIndexLoaded();

// Shows the picker (made when it is not there) with `count` lines, line n
// (from 0) given by lineOf(n) as it comes into view, the first one chosen; Ok
// stays off while no line is chosen.
void ShowPicker(int count, std::function<std::string(int)> lineOf);

// The picker's buttons, as their clicks run them.
void PickerOk();
void PickerSearch();
void PickerCancel();

} // namespace ov
