#include "ui/view/bought_premium_panel.h"

#include "model/farm_policy.h"
#include "rating/bought_coverage.h"
#include "rating/coverage_comparison.h"
#include "text/field_text.h"

#include <QLabel>
#include <QVBoxLayout>

#include <optional>

namespace {

QString dollars(const std::optional<double>& value, int places) {
    return value ? QStringLiteral("$") + QString::fromStdString(format_decimal_field(*value, places))
                 : QString();
}

} // namespace

bought_premium_panel::bought_premium_panel(QWidget* parent)
    : QGroupBox(QStringLiteral("What the farmer pays"), parent), table_(new QLabel), reasons_(new QLabel) {
    setObjectName("bought_premiums");
    table_->setObjectName("bought_premiums_table");
    table_->setTextFormat(Qt::RichText);
    reasons_->setObjectName("bought_premiums_reasons");
    reasons_->setWordWrap(true);
    reasons_->setTextFormat(Qt::PlainText);
    setToolTip(
        QStringLiteral("The producer premium of what the farmer buys, as chosen in File > Quote Details"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(reasons_);
}

void bought_premium_panel::show_policy(const farm_policy& policy) {
    std::vector<std::string> notices, problems;
    const std::vector<coverage_record> records =
        chosen_records(policy.inputs, *policy.data, notices, problems);
    const farm_bottom_line bottom_line = bottom_line_of(policy.inputs, policy.quote, records);

    QString html =
        QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\"><tr><th align=\"left\">Crop</th>"
                       "<th align=\"left\">Buying</th><th align=\"right\">Producer premium</th>"
                       "<th align=\"right\">Per acre</th></tr>");
    QStringList shown, reasons;
    const auto row = [&](const QString& name, const QString& words, const QString& premium,
                         const QString& per_acre, bool bold) {
        const QString open = bold ? QStringLiteral("<b>") : QString(),
                      close = bold ? QStringLiteral("</b>") : QString();
        html += QStringLiteral("<tr><td>%1%2%3</td><td>%4</td><td align=\"right\">%1%5%3</td>"
                               "<td align=\"right\">%1%6%3</td></tr>")
                    .arg(open, name.toHtmlEscaped(), close, words.toHtmlEscaped(), premium, per_acre);
        shown << QStringList{name, words, premium, per_acre}.join('\t');
    };
    for (const bought_line& line : bottom_line.lines) {
        row(QString::fromStdString(bought_line_name(line)), QString::fromStdString(bought_line_words(line)),
            dollars(line.producer_premium, 0), dollars(line.producer_premium_per_acre, 2), false);
        if (!line.reason.empty())
            reasons << QString::fromStdString(bought_line_name(line) + ": " + line.reason + ".");
    }
    row(QStringLiteral("Farm total"), QString(), dollars(bottom_line.producer_premium, 0),
        dollars(bottom_line.producer_premium_per_acre, 2), true);
    if (!bottom_line.producer_premium)
        reasons << QString::fromStdString("No farm total: " + bottom_line.reason + ".");
    table_->setText(html + QStringLiteral("</table>"));
    reasons_->setText(reasons.join('\n'));
    reasons_->setVisible(!reasons.isEmpty());
    // A label's new size reaches the form's layout only while it is shown;
    // the document window takes its size from the form before that.
    updateGeometry();
    shown_text_ = shown.join('\n');
}
