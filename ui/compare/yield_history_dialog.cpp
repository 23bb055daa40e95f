#include "ui/compare/yield_history_dialog.h"

#include "text/number_text.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int spare_rows = 3;

QString cell_text(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

yield_history_dialog::yield_history_dialog(const QString& crop_name,
                                           const std::vector<yield_history>& histories, QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(0, static_cast<int>(histories.size()) + 1, this)),
      problem_(new QLabel(this)), histories_(histories) {
    setObjectName("yield_history_dialog");
    setWindowTitle(crop_name + " yield history");
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        "The farm's actual yields per acre of " + crop_name +
            " by year, as the APH database holds them: the farm's, and each unit's where you have them. A "
            "trend "
            "is fitted over the years and projected to the year after the last; the spread around it gives "
            "the "
            "variability and skewness, each blended with the assumption it replaces by how many years there "
            "are. A unit's own yields move that unit alone.",
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    table_->setObjectName("yield_history_table");
    QStringList titles{"Year", "Farm"};
    for (std::size_t unit = 1; unit < histories.size(); ++unit)
        titles << QString("Unit %1").arg(unit);
    table_->setHorizontalHeaderLabels(titles);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    std::vector<int> years;
    for (const yield_history& history : histories)
        for (const yield_year& y : history)
            if (std::find(years.begin(), years.end(), y.year) == years.end())
                years.push_back(y.year);
    std::sort(years.begin(), years.end());
    for (const int year : years) {
        add_row(QString::number(year));
        for (std::size_t h = 0; h < histories.size(); ++h)
            for (const yield_year& y : histories[h])
                if (y.year == year)
                    table_->item(table_->rowCount() - 1, static_cast<int>(h) + 1)
                        ->setText(QString::fromStdString(format_exact(y.yield)));
    }
    for (int k = 0; k < spare_rows; ++k)
        add_row({});
    layout->addWidget(table_);
    problem_->setObjectName("yield_history_problem");
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* more = buttons->addButton("Add Rows", QDialogButtonBox::ActionRole);
    QPushButton* paste = buttons->addButton("Paste Rows", QDialogButtonBox::ActionRole);
    paste->setToolTip("Years and yields copied from a spreadsheet: a year a line, then its yields in the "
                      "table's order");
    connect(more, &QPushButton::clicked, this, [this] {
        for (int k = 0; k < spare_rows; ++k)
            add_row({});
    });
    connect(paste, &QPushButton::clicked, this, &yield_history_dialog::paste_rows);
    connect(buttons, &QDialogButtonBox::accepted, this, &yield_history_dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void yield_history_dialog::add_row(const QString& year) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(year));
    for (int column = 1; column < table_->columnCount(); ++column)
        table_->setItem(row, column, new QTableWidgetItem);
}

bool yield_history_dialog::row_empty(int row) const {
    for (int column = 0; column < table_->columnCount(); ++column)
        if (!cell_text(*table_, row, column).isEmpty())
            return false;
    return true;
}

void yield_history_dialog::paste_rows() {
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // Fill the first empty rows, then add more.
    int row = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.trimmed().split(QRegularExpression("[\t;, ]+"), Qt::SkipEmptyParts);
        if (cells.size() < 2)
            continue;
        while (row < table_->rowCount() && !row_empty(row))
            ++row;
        if (row == table_->rowCount())
            add_row({});
        for (int column = 0; column < table_->columnCount() && column < cells.size(); ++column)
            table_->item(row, column)->setText(cells[column]);
    }
}

void yield_history_dialog::accept() {
    // Each cell, then each column, through the scenario's own rule, so the
    // table saves as it reads.
    std::vector<std::string> texts(histories_.size());
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (row_empty(row))
            continue;
        const QString year = cell_text(*table_, row, 0);
        for (int column = 1; column < table_->columnCount(); ++column) {
            const QString yield = cell_text(*table_, row, column);
            if (yield.isEmpty())
                continue;
            const std::string pair = (year + ":" + yield).toStdString();
            std::string problem;
            if (year.contains(' ') || yield.contains(' ') || !parse_yield_history(pair, problem)) {
                problem_->setText(
                    QString("Row %1 is not taken: \"%2\" and \"%3\" must be a year and a yield of 0 "
                            "or more, in plain digits")
                        .arg(row + 1)
                        .arg(year, yield));
                problem_->show();
                return;
            }
            texts[static_cast<std::size_t>(column - 1)] += pair + " ";
        }
    }
    std::vector<yield_history> read;
    for (std::size_t h = 0; h < texts.size(); ++h) {
        std::string problem;
        std::optional<yield_history> history = parse_yield_history(texts[h], problem);
        if (!history) {
            problem_->setText(QString("%1 is not taken: %2")
                                  .arg(table_->horizontalHeaderItem(static_cast<int>(h) + 1)->text(),
                                       QString::fromStdString(problem)));
            problem_->show();
            return;
        }
        read.push_back(std::move(*history));
    }
    histories_ = std::move(read);
    QDialog::accept();
}
