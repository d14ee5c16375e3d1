/*
 * Shows a list whose lines are made on demand from a row count and a function. SetLines hands both
 * to the model, and the view then asks the model for rows as it needs them. Each request calls the
 * function again and converts its bytes to a QString, since no line is stored. Whatever the
 * function refers to must therefore stay alive until it is replaced or the list is gone.
 */
#include "platform/ui/line_list.h"

#include "platform/win1252.h"

#include <QAbstractListModel>

namespace ov {

class LineListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void Set(int count, std::function<std::string(int)> lineOf)
    {
        // Count and function change together inside one reset, so the view never pairs the old
        // count with the new function. The reset also clears the current row and the selection.
        beginResetModel();
        count_ = std::max(count, 0);
        lineOf_ = std::move(lineOf);
        endResetModel();
    }

    // A row out of range or a function not yet set gives an empty line, so lineOf_ is called only
    // with rows from 0 to count_ - 1.
    std::string Line(int row) const { return row >= 0 && row < count_ && lineOf_ ? lineOf_(row) : std::string(); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : count_; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return {};
        return FromAnsi(Line(index.row()));
    }

private:
    int count_ = 0;
    std::function<std::string(int)> lineOf_;
};

LineList::LineList(QWidget *parent) : QListView(parent), model_(new LineListModel(this))
{
    setModel(model_);
    // Every line is one line of text: the view need not measure each one.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Has to follow setModel, which gives the view a new selection model; a connection made
    // earlier would be to the wrong one.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) { emit currentRowChanged(current.isValid() ? current.row() : -1); });
}

void LineList::SetLines(int count, std::function<std::string(int)> lineOf)
{
    model_->Set(count, std::move(lineOf));
}

int LineList::count() const
{
    return model_->rowCount();
}

QString LineList::text(int row) const
{
    return FromAnsi(model_->Line(row));
}

std::vector<std::string> LineList::Lines() const
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(count()));
    for (int row = 0; row < count(); ++row)
        lines.push_back(model_->Line(row));
    return lines;
}

int LineList::currentRow() const
{
    return currentIndex().isValid() ? currentIndex().row() : -1;
}

void LineList::setCurrentRow(int row)
{
    const QModelIndex index = model_->index(row, 0);
    // A row out of range, such as -1, has no valid index and leaves the list without a current
    // row.
    if (index.isValid())
        setCurrentIndex(index);
    else
        selectionModel()->clearCurrentIndex();
}

} // namespace ov
