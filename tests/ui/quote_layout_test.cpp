// The printed quote laid out on Letter and A4: no figure, name or label is
// broken over lines, every page carries its header and footer, the quote
// details print when given, and crops without units are left out.

#include "county/crops.h"
#include "model/farm_policy.h"
#include "model/quote_details.h"
#include "quote/quote_document.h"
#include "quote/what_if_section.h"
#include "rating/bought_coverage.h"
#include "risk/what_if.h"
#include "tests/engine/fixtures.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// The worked Illinois farm: Corn's two units and one Soybeans unit.
farm_policy worked_farm(const reference_data& data) {
    farm_policy policy(data);
    policy.inputs.state_fips = 17;
    policy.inputs.county_fips = 1;
    policy.refresh_county_values();
    fixtures::load_whole_farm_example(policy);
    policy.inputs.coverage_level[crop_corn] = 75;
    policy.inputs.enterprise_coverage_level.fill(65);
    return policy;
}

// Six crops in North Dakota's Barnes, with the widest figures a farm has:
// four-digit yields, thousands of acres, optional units.
farm_policy six_crop_farm(const reference_data& data) {
    farm_policy policy(data);
    policy.inputs.state_fips = 38;
    policy.inputs.county_fips = 3;
    policy.refresh_county_values();
    for (const int crop : whole_farm_crops()) {
        const double reference = policy.derived.county_yield[crop];
        for (int k = 0; k < 3; ++k) {
            insurance_unit& unit = fixtures::add_unit(policy, crop, 1250.5 + 100 * k, k == 1 ? 0.5 : 1.0,
                                                      reference * 1.1, reference, 0.045);
            unit.optional_unit = k > 0;
        }
    }
    policy.inputs.crop_selected[crop_winter_wheat] = false;
    return policy;
}

quote_context context() {
    return {"2026-12-16", "farm.zavo", "/srv/zavo/rating-data", {}};
}

QString pdf_text(const QByteArray& pdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("quote.pdf");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return "(not written)";
    file.close();
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return "(pdftotext failed)";
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The quote laid out as print_quote chose; the writer outlives the layout.
struct laid_out_quote {
    QBuffer buffer;
    std::unique_ptr<QPdfWriter> writer;
    std::unique_ptr<QTextDocument> document;
};

void lay_out(laid_out_quote& out, const printed_quote& quote, QPageSize::PageSizeId paper,
             const quote_fit& fit) {
    out.buffer.open(QIODevice::WriteOnly);
    out.writer = std::make_unique<QPdfWriter>(&out.buffer);
    out.writer->setResolution(300);
    out.writer->setPageLayout(
        QPageLayout(QPageSize(paper), fit.orientation, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    out.document = quote.laid_out(*out.writer, fit.type_scale);
    out.document->pageCount(); // lays the whole text out
}

// Text of table cells laid out with a line break inside a word or figure: a
// line may only start after a line break or an ordinary space.
QStringList broken_cells(const QTextDocument& document) {
    QStringList broken;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (!QTextCursor(block).currentTable())
            continue;
        const QString text = block.text();
        const QTextLayout& layout = *block.layout();
        for (int k = 1; k < layout.lineCount(); ++k) {
            const int start = layout.lineAt(k).textStart();
            if (start > 0 && text[start - 1] != QChar::LineSeparator && text[start - 1] != QLatin1Char(' ')) {
                broken << text;
                break;
            }
        }
    }
    return broken;
}

// The rows of the quote's tables after `heading`, as "cell|cell|...|": the
// text of each cell, its lines joined by a space, without blanks around it.
QStringList table_rows_after(const std::string& html, const QString& heading) {
    QString rest = QString::fromStdString(html).section(heading, 1);
    rest.replace("<br>", " ").replace("&nbsp;", " ").replace("</td>", "|").replace("</tr>", "\n");
    rest.remove(QRegularExpression("<[^>]*>"));
    QStringList rows;
    for (const QString& row : rest.split('\n'))
        rows << row.trimmed().replace(QRegularExpression(" *\\| *"), "|");
    return rows;
}

} // namespace

class quote_layout_test : public QObject {
    Q_OBJECT

    // North Dakota's made-up rates kept below 1, so the six-crop farm's premiums are shown.
    reference_data data_ = [] {
        reference_data data = fixtures::multi_state_fixture();
        fixtures::scale_tables(data, 38, 1.0f / 1000.0f);
        return data;
    }();

private slots:
    void no_cell_is_broken_and_every_page_has_its_margins_data() {
        QTest::addColumn<int>("farm");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("most_pages");
        QTest::newRow("worked farm, Letter") << 0 << int(QPageSize::Letter) << 4;
        QTest::newRow("worked farm, A4") << 0 << int(QPageSize::A4) << 4;
        QTest::newRow("six crops, Letter") << 1 << int(QPageSize::Letter) << 9;
        QTest::newRow("six crops, A4") << 1 << int(QPageSize::A4) << 9;
    }
    void no_cell_is_broken_and_every_page_has_its_margins() {
        QFETCH(int, farm);
        QFETCH(int, paper);
        QFETCH(int, most_pages);
        farm_policy policy = farm == 0 ? worked_farm(data_) : six_crop_farm(data_);
        policy.quote.insured = "Ada Lindqvist";
        policy.quote.what_if_grid = "Yes";
        // The farm's own Corn yields: the assumptions say what they gave.
        policy.risk.yield_histories[crop_corn] = {{2016, 118}, {2017, 131}, {2018, 109}, {2019, 125},
                                                  {2020, 134}, {2021, 138}, {2022, 112}, {2023, 141}};
        const printed_quote quote(policy, context());
        const auto paper_id = static_cast<QPageSize::PageSizeId>(paper);

        quote_fit fit;
        const QByteArray pdf = quote_pdf(quote, paper_id, &fit);
        // The README's pictures of the quote: ZAVO_PICTURES=DIR writes the PDFs there.
        if (const QString pictures = qEnvironmentVariable("ZAVO_PICTURES"); !pictures.isEmpty()) {
            QFile file(pictures + QStringLiteral("/quote-%1-%2.pdf")
                                      .arg(farm == 0 ? "worked" : "six-crops",
                                           paper_id == QPageSize::A4 ? "a4" : "letter"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(pdf);
        }
        QVERIFY(fit.fits);
        QVERIFY2(fit.pages >= 1 && fit.pages <= most_pages, qPrintable(QString::number(fit.pages)));

        laid_out_quote laid;
        lay_out(laid, quote, paper_id, fit);
        QVERIFY(printed_quote::fits_width(*laid.document));
        const QStringList broken = broken_cells(*laid.document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(" | ")));

        // Each page: who it is for, the date, the data in use, what the figures are, "Page N of M".
        const QString text = pdf_text(pdf);
        const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), fit.pages);
        for (int page = 0; page < fit.pages; ++page) {
            const QString& on_page = pages[page];
            for (const QString& expected :
                 {QString("Premium quote for Ada Lindqvist"), QString("2026-12-16"),
                  QString("Rates from /srv/zavo/rating-data"), QString(quote_estimate_statement),
                  QString("Page %1 of %2").arg(page + 1).arg(fit.pages)})
                QVERIFY2(on_page.contains(expected),
                         qPrintable(expected + " on page " + QString::number(page + 1)));
        }
        // What the farm pays ends the farm's pages, on the first for the worked farm.
        const auto page_with = [&](const QString& words) {
            for (int page = 0; page < pages.size(); ++page)
                if (pages[page].contains(words))
                    return page;
            return -1;
        };
        const int bottom_line = page_with("Farm total");
        QVERIFY(bottom_line >= 0 && page_with("What the farm pays") <= bottom_line);
        QVERIFY(page_with("pay when your") <= bottom_line);
        QCOMPARE(page_with("Coverage Comparison"), bottom_line + 1);
        if (farm == 0)
            QCOMPARE(bottom_line, 0);
        // The what-if grids come last, after the estimates.
        QVERIFY(page_with("What if the price or the yield falls") > page_with("What this coverage buys"));
        // Figures and names whole, as pdftotext reads them.
        const QStringList expected =
            farm == 0 ? QStringList{"252.00", "1,633",  "225.68", "Soybeans", "Whole Farm", "Basic",
                                    "120.0",  "$3.36,", "above",  "99.2",     "bu/acre"}
                      : QStringList{"1,250.50",   "1,397.0",  "Sunflower", "Spring Wheat",
                                    "Whole Farm", "Optional", "above",     "below"};
        for (const QString& figure : expected)
            QVERIFY2(
                text.contains(QRegularExpression("(^|\\s)" + QRegularExpression::escape(figure) + "(\\s|$)")),
                qPrintable(figure));
    }

    // Each bought line's grid is the engine's figures for its cell in the
    // grid's seasons, and the sentence under its line the engine's; a grid
    // prints only when ticked.
    void the_what_if_grid_and_when_it_pays_are_the_engines_data() {
        QTest::addColumn<QString>("corn");
        QTest::addColumn<QString>("whole_farm");
        QTest::addColumn<bool>("whole_farm_table");
        QTest::newRow("the units") << ""
                                   << "" << true;
        QTest::newRow("Corn's enterprise unit") << "Enterprise Unit"
                                                << "" << true;
        QTest::newRow("the whole farm") << ""
                                        << "Yes" << true;
        QTest::newRow("the whole farm without its table") << ""
                                                          << "Yes" << false;
    }
    void the_what_if_grid_and_when_it_pays_are_the_engines() {
        QFETCH(QString, corn);
        QFETCH(QString, whole_farm);
        QFETCH(bool, whole_farm_table);
        reference_data without_table = data_;
        fixtures::set_whole_farm_table(without_table, 17, {});
        farm_policy policy = worked_farm(whole_farm_table ? data_ : without_table);
        policy.inputs.price[crop_corn] = 4.62; // 20% off is $3.696: printed and used as $3.70
        policy.quote.structure[crop_corn] = corn.toStdString();
        policy.quote.whole_farm = whole_farm.toStdString();
        policy.quote.what_if_grid = "Yes";
        const std::string html = quote_html(policy, context()).html;

        const std::vector<coverage_record> records =
            comparison_records(compare_coverage(policy.inputs, *policy.data));
        const farm_bottom_line bottom_line = bottom_line_of(policy.inputs, policy.quote, records);
        const quote_grid_seasons seasons = quote_grid_seasons_of(policy.inputs);
        QCOMPARE(seasons.prices[2][crop_corn], 3.70);
        const QStringList first_page = table_rows_after(html, "What the farm pays");
        const QStringList grids = table_rows_after(html, "What if the price or the yield falls");
        QCOMPARE(bottom_line.lines.size(), std::size_t{whole_farm.isEmpty() ? 2U : 1U});
        for (const bought_line& line : bottom_line.lines) {
            QVERIFY(line.record);
            const what_if_season expected = expected_season(policy.inputs);
            const what_if_figures at_expected =
                *assess_what_if(policy.inputs, *policy.data, {*line.record}, expected).figures.front();
            QString sentence = QString::fromStdString(break_even_sentence(
                policy.inputs, expected, *line.record, at_expected, break_even_price::entered));
            sentence[0] = sentence[0].toUpper();
            QVERIFY2(first_page.contains(sentence + "|"), qPrintable(sentence));

            const what_if_grid grid =
                what_if_grid_of(policy.inputs, *policy.data, *line.record, seasons.prices, seasons.yields);
            const QString price_words[3] = {"20% above", "as entered", "20% below"};
            for (int p = 0; p < 3; ++p) {
                QString row;
                for (const int crop : line.crops) {
                    const QString price = QString::fromStdString(price_as_written(seasons.prices[p][crop]));
                    row +=
                        line.crop_number == 0
                            ? " " + QString::fromStdString(std::string(crop_display_name(crop))) + " " + price
                            : price + ", " + price_words[p];
                }
                if (line.crop_number == 0)
                    row = price_words[p].left(1).toUpper() + price_words[p].mid(1) + row;
                row += "|";
                for (const std::optional<what_if_figures>& figures : grid.cells[p]) {
                    QVERIFY(figures);
                    row += QString::number(std::round(figures->payment_per_acre)) + "|";
                    row += figures->left_per_acre ? QString::number(std::round(*figures->left_per_acre))
                                                  : QString();
                    row += "|";
                }
                QVERIFY2(grids.contains(row), qPrintable(row + "\n" + grids.join('\n')));
            }
        }
        // Without the whole-farm premium what is left cannot be shown, and the grid says why.
        QCOMPARE(html.find("Left with is empty without the producer premium") != std::string::npos,
                 !whole_farm_table);

        // Unticked, or a value the program does not know: no grid, the sentences stay.
        for (const char* choice : {"", "No", "maybe"}) {
            policy.quote.what_if_grid = choice;
            const std::string unticked = quote_html(policy, context()).html;
            QVERIFY2(unticked.find("What if the price") == std::string::npos, choice);
            QVERIFY(unticked.find("when your yield") != std::string::npos);
        }
    }

    // Every detail at its most, of the widest letter: the quote keeps its full type and
    // portrait, and the header's name stops short of the date.
    void the_longest_details_fit_their_lines_and_leave_the_date_whole_data() {
        QTest::addColumn<int>("paper");
        QTest::newRow("Letter") << int(QPageSize::Letter);
        QTest::newRow("A4") << int(QPageSize::A4);
    }
    void the_longest_details_fit_their_lines_and_leave_the_date_whole() {
        QFETCH(int, paper);
        farm_policy policy = worked_farm(data_);
        for (const quote_detail_field& field : quote_detail_fields)
            if (!field.choice())
                policy.quote.*field.member = std::string(field.max_length, 'W');
        const printed_quote quote(policy, context());
        const auto paper_id = static_cast<QPageSize::PageSizeId>(paper);
        quote_fit fit;
        const QString text = pdf_text(quote_pdf(quote, paper_id, &fit));
        QCOMPARE(fit.orientation, QPageLayout::Portrait);
        QCOMPARE(fit.type_scale, 1.0);
        laid_out_quote laid;
        lay_out(laid, quote, paper_id, fit);
        const QStringList broken = broken_cells(*laid.document);
        QVERIFY2(broken.isEmpty(), qPrintable(broken.join(" | ")));
        const QStringList pages = text.split('\f', Qt::SkipEmptyParts);
        QCOMPARE(pages.size(), fit.pages);
        for (const QString& page : pages) {
            const QString header = page.trimmed().section('\n', 0, 0).trimmed();
            QVERIFY2(header.contains(QRegularExpression("^Premium quote for W+\\S*\\s+2026-12-16$")),
                     qPrintable(header));
        }
        // A name longer than any detail keeps (set by hand, not read) is cut short before the date.
        policy.quote.insured = std::string(125, 'W');
        const QString long_name = pdf_text(quote_pdf(printed_quote(policy, context()), paper_id));
        QVERIFY2(long_name.contains(QRegularExpression("^Premium quote for W+\u2026\\s+2026-12-16\n")),
                 qPrintable(long_name.section('\n', 0, 0)));
    }

    void details_print_when_given_and_crops_without_units_are_named_once() {
        farm_policy policy = worked_farm(data_);
        policy.quote.farm = "North Quarter";
        policy.quote.crop_year = "2027";
        policy.inputs.units(crop_soybeans).clear();
        const QString text = pdf_text(quote_pdf(printed_quote(policy, context()), QPageSize::Letter));
        QVERIFY2(text.contains(QRegularExpression("Farm\\s+North Quarter")), qPrintable(text));
        QVERIFY(text.contains(QRegularExpression("Crop Year\\s+2027")));
        for (const char* absent : {"Insured", "Agent", "Agency"})
            QVERIFY2(!text.contains(QRegularExpression(QString("^%1\\s").arg(absent),
                                                       QRegularExpression::MultilineOption)),
                     absent);
        QVERIFY(text.contains("Premium quote\n") ||
                text.contains(QRegularExpression("Premium quote\\s+2026")));
        QVERIFY(text.contains("Left out, no units entered: Soybeans."));
        QCOMPARE(text.count("Soybeans"), 1);
    }

    // What the farm buys, and only that, is marked; the bottom line adds up what it buys.
    void only_what_is_bought_is_marked_and_totalled_data() {
        QTest::addColumn<QString>("corn");
        QTest::addColumn<QString>("whole_farm");
        QTest::addColumn<int>("bold_cells");
        QTest::addColumn<QString>("corn_buys");
        QTest::addColumn<QString>("total");
        // Five figures of each bought cell are bold in the comparison.
        QTest::newRow("default: the units") << ""
                                            << "" << 10 << "Basic/Optional Units at 75%"
                                            << "";
        QTest::newRow("Corn's enterprise unit") << "Enterprise Unit"
                                                << "" << 10 << "Enterprise Unit at 65%"
                                                << "";
        QTest::newRow("the whole farm") << ""
                                        << "Yes" << 5 << "Whole-Farm Unit at 70%"
                                        << "";
        QTest::newRow("a choice the program does not know") << "Enterprise"
                                                            << "" << 5 << "not chosen"
                                                            << "No farm total";
    }
    void only_what_is_bought_is_marked_and_totalled() {
        QFETCH(QString, corn);
        QFETCH(QString, whole_farm);
        QFETCH(int, bold_cells);
        QFETCH(QString, corn_buys);
        QFETCH(QString, total);
        farm_policy policy = worked_farm(data_);
        policy.quote.structure[crop_corn] = corn.toStdString();
        policy.quote.whole_farm = whole_farm.toStdString();
        const quote_body body = quote_html(policy, context());
        QCOMPARE(QString::fromStdString(body.html).count("6.5pt; font-weight: bold;"), bold_cells);
        const QString text = pdf_text(quote_pdf(printed_quote(policy, context()), QPageSize::Letter));
        const QString first_page = text.section('\f', 0, 0).simplified();
        QVERIFY2(first_page.contains("Buying " + corn_buys), qPrintable(first_page));
        if (total.isEmpty()) {
            // The total is the lines' premiums added up, and per acre of their insured acres.
            const QRegularExpression line("(Corn|Soybeans|Whole Farm \\(Corn, Soybeans\\)) [A-Za-z/ -]+ at "
                                          "\\d+% ([0-9.,]+) ([0-9,]+) ([0-9.]+)");
            double acres = 0, premium = 0;
            for (auto it = line.globalMatch(first_page.section("What the farm pays", 1)); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                acres += m.captured(2).remove(',').toDouble();
                premium += m.captured(3).remove(',').toDouble();
            }
            QVERIFY(premium > 0);
            const QRegularExpressionMatch farm =
                QRegularExpression("Farm total ([0-9.,]+) ([0-9,]+) ([0-9.]+)").match(first_page);
            QVERIFY2(farm.hasMatch(), qPrintable(first_page));
            QCOMPARE(farm.captured(2).remove(',').toDouble(), premium);
            QCOMPARE(farm.captured(3).toDouble(), std::round(premium / acres * 100) / 100);
        } else {
            QVERIFY2(first_page.contains(total), qPrintable(first_page));
        }
    }

    // The farmer's pages say nothing of the program's insides: no window name,
    // the seed and draws only in the small technical line, the rates' source in words.
    void internal_words_stay_off_the_farmers_pages() {
        farm_policy policy = worked_farm(data_);
        quote_context unsaved = context();
        unsaved.document_name.clear();
        unsaved.rating_data.clear();
        const QString text =
            pdf_text(quote_pdf(printed_quote(policy, unsaved), QPageSize::Letter)).simplified();
        for (const char* internal : {"Scenario", "ZavoCalc", "Rating data", "built-in tables", "File "})
            QVERIFY2(!text.contains(internal), internal);
        QVERIFY(text.contains("Rates from the tables built into the calculator"));
        QCOMPARE(text.count("seed"), 1);
        QVERIFY(text.contains(QRegularExpression("Technical: [0-9,]+ simulated seasons, seed 20240601\\.")));
        // Chances with one decimal; the model's dollars whole.
        const QString page = text.section("What this coverage buys", 1);
        QVERIFY(page.contains(QRegularExpression(" \\d+\\.\\d% ")));
        QVERIFY(!page.contains(QRegularExpression("\\d\\.\\d\\d%")));
        QVERIFY(text.contains("Worst tenth is the revenue per acre in the worst 1 season of 10, on average"));
        const QString saved = pdf_text(quote_pdf(printed_quote(policy, context()), QPageSize::Letter));
        QVERIFY(saved.contains(QRegularExpression("File\\s+farm.zavo")));
    }
};

QTEST_MAIN(quote_layout_test)
#include "quote_layout_test.moc"
