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

namespace {

constexpr int spare_rows = 3;

QString cell_text(const QTableWidget& table, int row, int column) {
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text().trimmed() : QString();
}

} // namespace

yield_history_dialog::yield_history_dialog(const QString& crop_name, const yield_history& history,
                                           QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(0, 2, this)), problem_(new QLabel(this)), history_(history) {
    setObjectName("yield_history_dialog");
    setWindowTitle(crop_name + " yield history");
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(
        "The farm's actual yields per acre of " + crop_name +
            ", a year a row, as the APH database holds them. A trend is fitted over the years and projected "
            "to the year after the last; the spread around it gives the variability and skewness, each "
            "blended with the assumption it replaces by how many years there are.",
        this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    table_->setObjectName("yield_history_table");
    table_->setHorizontalHeaderLabels({"Year", "Yield per acre"});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    for (const yield_year& y : history)
        add_row(QString::number(y.year), QString::fromStdString(format_exact(y.yield)));
    for (int k = 0; k < spare_rows; ++k)
        add_row({}, {});
    layout->addWidget(table_);
    problem_->setObjectName("yield_history_problem");
    problem_->setWordWrap(true);
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* more = buttons->addButton("Add Rows", QDialogButtonBox::ActionRole);
    QPushButton* paste = buttons->addButton("Paste Rows", QDialogButtonBox::ActionRole);
    paste->setToolTip("Years and yields copied from a spreadsheet: two columns, a year a line");
    connect(more, &QPushButton::clicked, this, [this] {
        for (int k = 0; k < spare_rows; ++k)
            add_row({}, {});
    });
    connect(paste, &QPushButton::clicked, this, &yield_history_dialog::paste_rows);
    connect(buttons, &QDialogButtonBox::accepted, this, &yield_history_dialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

void yield_history_dialog::add_row(const QString& year, const QString& yield) {
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, 0, new QTableWidgetItem(year));
    table_->setItem(row, 1, new QTableWidgetItem(yield));
}

void yield_history_dialog::paste_rows() {
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // Fill the first empty rows, then add more.
    int row = 0;
    for (const QString& line : lines) {
        const QStringList cells = line.trimmed().split(QRegularExpression("[\t;, ]+"), Qt::SkipEmptyParts);
        if (cells.size() < 2)
            continue;
        while (row < table_->rowCount() &&
               (!cell_text(*table_, row, 0).isEmpty() || !cell_text(*table_, row, 1).isEmpty()))
            ++row;
        if (row == table_->rowCount())
            add_row({}, {});
        table_->item(row, 0)->setText(cells[0]);
        table_->item(row, 1)->setText(cells[1]);
    }
}

void yield_history_dialog::accept() {
    // Each row, then the whole, through the scenario's own rule, so the table
    // saves as it reads.
    std::string text;
    std::string problem;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QString year = cell_text(*table_, row, 0);
        const QString yield = cell_text(*table_, row, 1);
        if (year.isEmpty() && yield.isEmpty())
            continue;
        const std::string pair = (year + ":" + yield).toStdString();
        if (year.contains(' ') || yield.contains(' ') || !parse_yield_history(pair, problem)) {
            problem_->setText(
                QString("Row %1 is not taken: \"%2\" and \"%3\" must be a year and a yield of 0 or "
                        "more, in plain digits")
                    .arg(row + 1)
                    .arg(year, yield));
            problem_->show();
            return;
        }
        text += pair + " ";
    }
    std::optional<yield_history> read = parse_yield_history(text, problem);
    if (!read) {
        problem_->setText(QString::fromStdString("Not taken: " + problem));
        problem_->show();
        return;
    }
    history_ = std::move(*read);
    QDialog::accept();
}
