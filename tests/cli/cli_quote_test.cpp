// `zavo quote`: the details of the scenario's [Quote] group, and the page of what the chosen coverage buys.

#include "scenarios.h"
#include "zavo_run.h"

#include "rating/coverage_comparison.h"

#include <QProcess>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace zavo_test;

TEST(ZavoQuoteDetails, TheScenariosQuoteGroupHeadsEveryPage) {
    workspace space;
    const std::string data_dir = write_fixture_data(space);
    ASSERT_FALSE(data_dir.empty());
    // The appended [Quote] group gives no Agent key, which is what lets the check on "Agent " show
    // that absent details are left out.
    space.write("farm.ini", settings_file(whole_farm_example_values()) +
                                "\n[Quote]\nInsured=Ada Lindqvist\nAgency=Prairie Mutual\nCrop Year=2027\n"
                                "What-If Grid=Yes\n");
    const run_result result =
        space.run({"--data", data_dir, "--scenario", "farm.ini", "quote", "--pdf", "quote.pdf"},
                  {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(result.exit_status, 0) << result.err;
    QProcess pdftotext;
    // With -layout and "-" as the output, pdftotext writes the text to stdout, keeping the printed
    // columns roughly in place.
    pdftotext.start("pdftotext",
                    {"-layout", QString::fromStdString((space.path() / "quote.pdf").string()), "-"});
    // waitForFinished returns false on a 30-second timeout or when pdftotext could not be started,
    // and the test then stops here.
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // Pages are counted by their "Page " labels, so the heading must appear exactly once per label
    // for the next check to pass.
    const qsizetype pages = text.count("Page ");
    EXPECT_GE(pages, 1);
    EXPECT_EQ(text.count("Premium quote for Ada Lindqvist"), pages) << text.toStdString();
    EXPECT_TRUE(text.contains("Prairie Mutual"));
    EXPECT_TRUE(text.contains("2027"));
    EXPECT_FALSE(text.contains("Agent "));                              // absent details are left out
    EXPECT_TRUE(text.contains("What if the price or the yield falls")); // the grid, ticked in the file
}

} // namespace

namespace {

// Declared here and defined further down; every unnamed namespace in one file is the same
// namespace, so this declaration names that later definition.
QString pdf_text(const workspace& space, const std::string& pdf);

// What the farm buys: the first page ends with it and its total; a choice the
// program does not know is warned about, kept, and leaves the total empty with why.
TEST(ZavoQuoteBottomLine, TheFirstPageEndsWithWhatTheFarmPays) {
    workspace space;
    const std::string data_dir = write_fixture_data(space);
    ASSERT_FALSE(data_dir.empty());
    // farm.zavo buys both crops by known names; Soybeans' "Units" is printed as "Basic/Optional
    // Units", which the regex below expects.
    space.write("farm.zavo", settings_file(whole_farm_example_values()) +
                                 "\n[Quote]\nCorn Structure=Enterprise Unit\nSoybeans Structure=Units\n");
    space.write("odd.zavo",
                settings_file(whole_farm_example_values()) + "\n[Quote]\nCorn Structure=Enterprise\n");
    // The same scenario is quoted on both paper sizes, each run overwriting q.pdf, so the bottom
    // line must stay on the first page for either size.
    for (const char* paper : {"letter", "a4"}) {
        const run_result quote = space.run(
            {"--data", data_dir, "--scenario", "farm.zavo", "quote", "--pdf", "q.pdf", "--paper", paper},
            {"ASAN_OPTIONS=detect_leaks=0"});
        ASSERT_EQ(quote.exit_status, 0) << quote.err;
        EXPECT_EQ(quote.err, "");
        // pdftotext separates pages with form feeds, so section('\f', 0, 0) keeps page one only;
        // simplified() collapses the layout gaps to single spaces, which the single-spaced regexes
        // rely on.
        const QString first = pdf_text(space, "q.pdf").section('\f', 0, 0).simplified();
        EXPECT_TRUE(first.contains("File farm.zavo")) << first.toStdString();
        // Each row ends in three numbers: the first two may carry thousands commas, and the third
        // holds only digits and points.
        const QRegularExpressionMatch corn =
            QRegularExpression("Corn Enterprise Unit at 65% ([0-9.,]+) ([0-9,]+) ([0-9.]+)").match(first);
        const QRegularExpressionMatch soybeans =
            QRegularExpression("Soybeans Basic/Optional Units at 65% ([0-9.,]+) ([0-9,]+) ([0-9.]+)")
                .match(first);
        const QRegularExpressionMatch total =
            QRegularExpression("Farm total ([0-9.,]+) ([0-9,]+) ([0-9.]+)").match(first);
        ASSERT_TRUE(corn.hasMatch() && soybeans.hasMatch() && total.hasMatch())
            << paper << first.toStdString();
        const auto number = [](const QRegularExpressionMatch& m, int k) {
            return m.captured(k).remove(',').toDouble();
        };
        // These sums are compared exactly, so the printed totals must add up as printed, not only
        // before rounding.
        EXPECT_EQ(number(total, 1), number(corn, 1) + number(soybeans, 1));
        EXPECT_EQ(number(total, 2), number(corn, 2) + number(soybeans, 2));
        // The third total is recomputed from the other two and rounded to cents, not summed from
        // the rows: for example 4,650 over 300 gives 15.5, so "15.50" must be printed.
        EXPECT_EQ(number(total, 3), std::round(number(total, 2) / number(total, 1) * 100) / 100);
    }

    const run_result odd =
        space.run({"--data", data_dir, "--scenario", "odd.zavo", "quote", "--pdf", "odd.pdf"},
                  {"ASAN_OPTIONS=detect_leaks=0"});
    // An unknown structure still exits 0; the warning goes to stderr and the quote is still
    // written.
    ASSERT_EQ(odd.exit_status, 0) << odd.err;
    EXPECT_NE(odd.err.find("[Quote] Corn Structure=Enterprise is not a choice the program knows"),
              std::string::npos)
        << odd.err;
    const QString text = pdf_text(space, "odd.pdf").simplified();
    // The unknown choice leaves its crop shown as not bought, and the farm total is replaced by
    // "No farm total:" and its reason.
    EXPECT_TRUE(text.contains("Buying not chosen")) << text.toStdString();
    EXPECT_TRUE(text.contains("No farm total:")) << text.toStdString();
}

} // namespace

namespace {

// Unlike the inline call in the first test, a nonzero pdftotext exit also counts as failure here.
QString pdf_text(const workspace& space, const std::string& pdf) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", QString::fromStdString((space.path() / pdf).string()), "-"});
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0)
        return "(pdftotext failed)";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The quote's page "What this coverage buys", as pdftotext reads it.
QString coverage_buys_page(const QString& text) {
    // The page is taken from its heading to the end of the text, so any following pages come with
    // it; the result is empty when the heading is absent.
    const qsizetype at = text.indexOf("What this coverage buys");
    return at < 0 ? QString() : text.mid(at);
}

// What a row of the page holds after its structure, non-empty cells only,
// separators dropped: level, producer premium, expected payment per acre and
// in dollars, chance of a payment, net cost, bad year with and without coverage.
std::vector<double> page_row(const QString& page, const QString& crop, const QString& structure) {
    // The first line that starts with the crop name and a space and also holds the structure title
    // wins; with no such line the empty vector is returned, and the caller's size check then
    // fails.
    for (const QString& line : page.split('\n')) {
        const QString trimmed = line.trimmed();
        if (!trimmed.startsWith(crop + " ") || !trimmed.contains(structure))
            continue;
        std::vector<double> values;
        const QString rest = trimmed.mid(trimmed.indexOf(structure) + structure.size());
        // Splitting with SkipEmptyParts drops the runs of spaces that -layout puts between
        // columns.
        for (QString token : rest.split(' ', Qt::SkipEmptyParts)) {
            token.remove(',');
            const bool percent = token.endsWith('%');
            // A trailing % is cut off and the value divided by 100, so "65%" gives 0.65 and
            // "41.2%" gives 0.412; "1,234" gives 1234 once the comma is removed.
            values.push_back(token.chopped(percent ? 1 : 0).toDouble() / (percent ? 100.0 : 1.0));
        }
        return values;
    }
    return {};
}

TEST(ZavoQuoteCoverageBuys, TheChosenCellsShowWhatCompareRiskGivesThem) {
    workspace space;
    const std::string data_dir = write_fixture_data(space);
    ASSERT_FALSE(data_dir.empty());
    // The page prices on the scenario's [Risk] assumptions, as compare --risk does.
    space.write("farm.ini", settings_file(whole_farm_example_values()) +
                                "\n[Quote]\nCorn Structure=Enterprise Unit\n[Risk]\nDraws=3000\nSeed=7\n");
    const run_result quote =
        space.run({"--data", data_dir, "--scenario", "farm.ini", "quote", "--pdf", "q.pdf"},
                  {"ASAN_OPTIONS=detect_leaks=0"});
    ASSERT_EQ(quote.exit_status, 0) << quote.err;
    const QString page = coverage_buys_page(pdf_text(space, "q.pdf"));
    ASSERT_FALSE(page.isEmpty());
    EXPECT_TRUE(page.contains("model estimates, not promises")) << page.toStdString();
    EXPECT_TRUE(page.contains("Technical: 3,000 simulated seasons, seed 7.")) << page.toStdString();

    // The same scenario is run through compare --risk, so the page and the CSV price on the same
    // Draws and Seed.
    const run_result compare =
        space.run({"--data", data_dir, "--scenario", "farm.ini", "compare", "--risk", "--format", "csv"});
    const std::vector<std::string> lines = lines_of(compare.out);
    ASSERT_GT(lines.size(), 1U);
    // The header gives the field names and values are looked up by position in it; splitting on
    // ',' requires that no CSV field holds a comma.
    const QStringList fields = QString::fromStdString(lines[0]).split(',');
    int chosen_rows = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const QStringList values = QString::fromStdString(lines[k]).split(',');
        const auto value = [&](const char* field) { return values[fields.indexOf(field)]; };
        // The page shows what the farm buys: Corn's enterprise unit, Soybeans' units.
        const QString bought = value("crop_name") == "Corn" ? "enterprise" : "units";
        // Only the chosen cell of the bought structure is kept, which leaves one row per crop.
        if (value("chosen") != "true" || value("structure") != bought)
            continue;
        ++chosen_rows;
        std::vector<double> expected;
        // The fields are listed in the order the page prints its columns; empty CSV cells are
        // skipped, as page_row drops empty cells too.
        for (const char* field : {"coverage_level", "producer_premium_per_acre", "expected_payment_per_acre",
                                  "expected_payment", "payment_chance", "net_cost_per_acre",
                                  "worst_tenth_revenue_per_acre", "worst_tenth_revenue_uninsured_per_acre"})
            if (!value(field).isEmpty()) {
                // As the page prints them: the model's dollars whole, chances to a tenth of a percent.
                const double figure = value(field).toDouble();
                const std::string name = field;
                // Each value is brought to the form page_row reads back: coverage 65 becomes 0.65,
                // a payment of 1234.6 becomes 1235, and a chance of 0.41237 becomes 0.412.
                expected.push_back(name == "coverage_level"     ? figure / 100
                                   : name == "expected_payment" ? std::round(figure)
                                   : name == "payment_chance"   ? std::round(figure * 1000) / 1000
                                                                : figure);
            }
        // unit_structure_title gives the same title the page prints, so the row is found by it;
        // any key other than units or enterprise maps to whole_farm.
        const std::string structure(unit_structure_title(value("structure") == "units" ? unit_structure::units
                                                         : value("structure") == "enterprise"
                                                             ? unit_structure::enterprise
                                                             : unit_structure::whole_farm));
        const std::vector<double> shown =
            page_row(page, value("crop_name"), QString::fromStdString(structure));
        ASSERT_EQ(shown.size(), expected.size()) << lines[k] << "\n" << page.toStdString();
        // The 1e-9 tolerance only absorbs parsing noise; the figures must agree as printed.
        for (std::size_t f = 0; f < expected.size(); ++f)
            EXPECT_NEAR(shown[f], expected[f], 1e-9) << lines[k] << " field " << f;
    }
    EXPECT_EQ(chosen_rows, 2);
    // A single "Enterprise Unit" means Corn's bought row is the only place on the page that title
    // appears.
    EXPECT_EQ(page.count("Enterprise Unit"), 1) << page.toStdString();
}

// Assumptions no one can mean: the page says why, and shows no figure.
TEST(ZavoQuoteCoverageBuys, RefusedAssumptionsLeaveTheReasonInPlaceOfFigures) {
    struct refusal {
        const char* risk_group;
        const char* reason;
    };
    // A price correlation of 2 lies outside -1 to 1; the second case expects a reason saying the
    // yield correlations cannot hold together.
    for (const refusal& c : {refusal{"Crop Price Correlation=2", "Crop Price Correlation"},
                             refusal{"Unit Yield Correlation=-0.9", "cannot hold together"}}) {
        // Each case gets a fresh workspace, so a q.pdf left by one case cannot satisfy the next.
        workspace space;
        const std::string data_dir = write_fixture_data(space);
        ASSERT_FALSE(data_dir.empty());
        space.write("farm.ini",
                    settings_file(whole_farm_example_values()) + "\n[Risk]\n" + c.risk_group + "\n");
        const run_result quote =
            space.run({"--data", data_dir, "--scenario", "farm.ini", "quote", "--pdf", "q.pdf"},
                      {"ASAN_OPTIONS=detect_leaks=0"});
        // A refusal does not fail the run: the quote is still written, without figures.
        ASSERT_EQ(quote.exit_status, 0) << quote.err;
        // Said on stderr too, whether the file or the payment model refused them.
        const std::string told = "zavo: warning: no payment figures in the quote: ";
        EXPECT_NE(quote.err.find(told), std::string::npos) << c.risk_group << quote.err;
        // The reason is searched for from the warning's start, so it must follow the warning
        // prefix rather than appear anywhere in stderr.
        EXPECT_NE(quote.err.find(c.reason, quote.err.find(told)), std::string::npos) << quote.err;
        const QString page = coverage_buys_page(pdf_text(space, "q.pdf"));
        EXPECT_TRUE(page.contains("The payment figures cannot be shown"))
            << c.risk_group << page.toStdString();
        // simplified() joins a reason that is wrapped over lines into single-spaced text before
        // matching.
        EXPECT_TRUE(page.simplified().contains(c.reason)) << c.risk_group << page.toStdString();
        // Neither the chance columns nor the assumptions section may appear when the figures are
        // refused.
        EXPECT_FALSE(page.contains("Chance of")) << c.risk_group;
        EXPECT_FALSE(page.contains("What the estimates assume")) << c.risk_group;
    }
}

} // namespace
