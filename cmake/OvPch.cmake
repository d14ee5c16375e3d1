# Precompiled headers: the standard and Qt headers that nearly every file of a
# target reads, parsed once per target instead of once per file. CI builds
# everything from scratch on two cores, so this is where compile time goes.
set(OV_PCH_STD <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <set> <string>
               <string_view> <utility> <vector>)
set(OV_PCH_QT_GUI <QByteArray> <QColor> <QDir> <QFile> <QImage> <QPainter> <QString> <QTimer>)
set(OV_PCH_QT_WIDGETS <QApplication> <QCheckBox> <QComboBox> <QKeyEvent> <QLabel> <QLineEdit>
                      <QMouseEvent> <QPushButton> <QScrollBar> <QTextEdit> <QWidget>)
set(OV_PCH_TESTS <gtest/gtest.h>)

# -DOV_PCH=OFF builds without them: slower, but it shows a file that compiles
# only because the precompiled header brought in what it forgot to include.
option(OV_PCH "Use precompiled headers" ON)

# ov_precompile(<target> <header list names>...): gives the target its own
# precompiled header made of the named lists.
function(ov_precompile target)
  if(NOT OV_PCH)
    return()
  endif()
  set(headers)
  foreach(list ${ARGN})
    list(APPEND headers ${${list}})
  endforeach()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()

# ov_precompile_like(<target> <from>): the target uses <from>'s precompiled
# header (both must be compiled with the same flags and definitions).
function(ov_precompile_like target from)
  if(NOT OV_PCH)
    return()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${from})
endfunction()
