// A list of text lines made only when they are shown: it holds a count and a
// function that gives line n, so a list of tens of thousands of records costs
// nothing until it is scrolled through. Lines are of the program's code page
// (Windows-1252). Otherwise it behaves like a one-column QListWidget (one line
// chosen, double click, keys).
#pragma once

#include <QListView>

#include <functional>
#include <string>
#include <vector>

namespace ov {

class LineListModel;

class LineList : public QListView {
    Q_OBJECT
public:
    explicit LineList(QWidget *parent = nullptr);

    // The list now holds `count` lines, line n (from 0) given by lineOf(n)
    // when it is drawn or read; no line is chosen.
    void SetLines(int count, std::function<std::string(int)> lineOf);

    int count() const;
    QString text(int row) const;
    // Its lines as bytes, every one of them made.
    std::vector<std::string> Lines() const;
    int currentRow() const;
    void setCurrentRow(int row);

signals:
    void currentRowChanged(int row);

private:
    LineListModel *model_;
};

} // namespace ov
