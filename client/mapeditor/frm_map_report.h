// The map report window frmMapReport: the server's maps, one line each with
// its number and name, searched by name; "Warp To" asks to warp to the map
// the chosen line names. The server fills it: a start message empties it, a
// line message adds a line, the end message shows it.
#pragma once

#include "platform/ui/controls.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class QAction;

namespace ov {

class FrmMapReport : public QWidget {
    Q_OBJECT
public:
    FrmMapReport();

    QListWidget *lstMaps;
    QLineEdit *txtSearch;
    QPushButton *cmdSearch, *cmdWarp, *cmdCancel;
    QAction *mnuOpenMaps, *mnuRefreshMaps;

    void cmdSearch_Click();
    void cmdWarp_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
};

FrmMapReport *frmMapReport();
bool frmMapReportLoaded();

// The report's messages: its start, one map, its end.
void StartMapReport();
void AddMapReportLine(std::string_view number, std::string_view name);
void EndMapReport();

// The map a report line names ("3: Castle" names map 3), when that number is
// a map from 1 to MAX_MAPS.
std::optional<int32_t> MapReportWarpTarget(std::string_view line);

} // namespace ov
