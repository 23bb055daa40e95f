// The desktop's pages and the zavo tool rate one scenario file to the same
// texts: the two front ends reach their figures by one road.

#include "sheet_test_support.h"

#include "county/crops.h"
#include "county/reference_parser.h"
#include "support/data_directory.h"
#include "ui/document/scenario_file.h"
#include "ui/sheet/crop_page_ids.h"
#include "ui/sheet/propsheet_calculator.h"
#include "ui/sheet/sheet_page.h"
#include "ui/sheet/whole_farm_page_ids.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <optional>

namespace {

// name is the scenario file's base name and the failure message, settings is written to that file
// verbatim, and tables fills the data directory.
struct scenario_case {
    const char* name;
    const char* settings;
    test_data::data_files tables;
};

// Whole-farm example with a third Corn unit that is optional, sections, a
// prevented-planting choice and 80% coverage; Soybeans with the harvest option.
constexpr const char* illinois_farm =
    "[Settings]\n"
    "State FIPS=17\nCounty FIPS=1\n"
    "Units Corn=3\nCoverage 1=80\nSections Corn=3\n"
    "Prevented Planting Select 1=1\nPrevented Planting Select Enterprise 1=2\n"
    "APH Rate 1 01=0.050000\nCrop Acres 1 01=100.000000\n"
    "County Yield 1 01=116.000000\nAPH Yield 1 01=120.000000\n"
    "Crop Share 1 01=1.000000\n"
    "APH Rate 1 02=0.040000\nCrop Acres 1 02=50.000000\n"
    "County Yield 1 02=116.000000\nAPH Yield 1 02=140.000000\n"
    "Crop Share 1 02=0.500000\n"
    "Optional Units 1 03=1\nAPH Rate 1 03=0.070000\nCrop Acres 1 03=80.000000\n"
    "County Yield 1 03=116.000000\nAPH Yield 1 03=110.000000\n"
    "Crop Share 1 03=1.000000\n"
    "Units Soybeans=1\nHarvest Guarantee Soybeans=1\n"
    "APH Rate 2 01=0.060000\nCrop Acres 2 01=80.000000\n"
    "County Yield 2 01=38.000000\nAPH Yield 2 01=40.000000\n"
    "Crop Share 2 01=1.000000\n"
    "Whole Farm Coverage=75\nPrevented Planting Select Whole Farm=1\n";

// Minnesota's Becker county with yields but no single-crop or whole-farm
// table: guarantees only, premiums empty on both.
constexpr const char* becker_farm =
    "[Settings]\n"
    "State FIPS=27\nCounty FIPS=5\n"
    "Units Corn=1\nAPH Rate 1 01=0.060000\nCrop Acres 1 01=200.000000\n"
    "County Yield 1 01=90.000000\nAPH Yield 1 01=95.000000\n"
    "Crop Share 1 01=1.000000\n"
    "Units Spring Wheat=1\nAPH Rate 3 01=0.080000\nCrop Acres 3 01=120.000000\n"
    "County Yield 3 01=37.000000\nAPH Yield 3 01=40.000000\n"
    "Crop Share 3 01=1.000000\n";

// Goes through control_at, so a missing id ends the run with qFatal instead of yielding an empty
// text.
QString label_text(const QWidget& page, int id) {
    return control_at<QLabel>(page, id).text();
}

// The crop page as the tool prints it: seven rows, the summary and the averages line.
QStringList crop_page_lines(const QWidget& page) {
    using namespace crop_page_ids;
    QStringList lines;
    // Seven rows, each starting with its 1-based number k + 1. Each id constant is an array
    // indexed by row, so column[k] is that row's label.
    for (std::size_t k = 0; k < 7; ++k) {
        QStringList fields{QString::number(k + 1)};
        for (const auto& column : {revenue_guarantee_label, premium_per_acre_label, total_premium_label,
                                   subsidy_label, producer_premium_label})
            fields << label_text(page, column[k]);
        lines << fields.join('\t');
    }
    // After the rows come the rate summary line and the averages line, matching what the tool
    // prints for a crop.
    lines << label_text(page, rate_summary_line) << label_text(page, averages_line);
    return lines;
}

QStringList whole_farm_page_lines(const QWidget& page) {
    using namespace whole_farm_page_ids;
    // Seven crop rows plus the whole farm. Row k reads the k-th entry of each id array and is
    // named by labels[k].
    static constexpr std::array<const char*, 8> labels{"Corn",      "Soybeans", "Spring Wheat", "Canola",
                                                       "Sunflower", "Barley",   "Winter Wheat", "Whole Farm"};
    QStringList lines;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        QStringList fields{labels[k]};
        for (const auto& column : {selected_guarantee_label, premium_per_acre_label, total_premium_label,
                                   subsidy_label, producer_premium_label})
            fields << label_text(page, column[k]);
        lines << fields.join('\t');
    }
    // The limited line and the status line close the page, matching the tool's whole-farm output.
    lines << label_text(page, limited_line) << label_text(page, status_line);
    return lines;
}

// Runs the tool on the same data directory and scenario with the page's command. The offscreen
// platform lets it run without a display.
QStringList tool_lines(const QString& data_dir, const QString& scenario, const QStringList& command) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    tool.setProcessEnvironment(environment);
    tool.start(ZAVO_TOOL_PATH, QStringList{"--data", data_dir, "--scenario", scenario} + command);
    // On a timeout or non-zero exit it returns one line holding stderr, so QCOMPARE prints the
    // tool's error next to the page's lines.
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0)
        return {"zavo failed: " + QString::fromUtf8(tool.readAllStandardError())};
    QStringList lines = QString::fromUtf8(tool.readAllStandardOutput()).split('\n');
    // Output ending in a newline splits into a trailing empty element. It is dropped so the line
    // counts match the page's.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class desktop_tool_agreement_test : public QObject {
    Q_OBJECT

private slots:
    // For each case, writes a fresh data directory and scenario file, loads them as the desktop
    // does, and compares every crop page and the whole-farm page with the tool's text.
    void pages_show_what_the_tool_prints() {
        const test_data::data_files illinois = test_data::illinois_tables();
        const test_data::data_files sparse = test_data::missing_tables();
        for (const scenario_case& c : {scenario_case{"illinois", illinois_farm, illinois},
                                       scenario_case{"becker", becker_farm, sparse}}) {
            QTemporaryDir space;
            QVERIFY(space.isValid());
            const QString data_dir = space.filePath("data");
            QVERIFY(test_data::write_data_directory(data_dir.toStdString(), c.tables));
            const QString scenario = space.filePath(QString(c.name) + ".ini");
            QFile file(scenario);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(c.settings);
            file.close();

            // The reference data is loaded directly from the directory. The scenario is then read
            // into a policy built on it.
            reference_load_result loaded = load_reference_directory(data_dir.toStdString());
            QVERIFY2(loaded.data.has_value(), c.name);
            farm_policy policy(*loaded.data);
            QString error;
            QStringList warnings;
            QVERIFY2(read_scenario_file(policy, scenario, error, warnings), qPrintable(error));

            // The sheet's pages in the order a user opens them, each from the
            // record the one before left in the document.
            propsheet_calculator sheet(policy, nullptr);
            // Pages are visited in crop order. crop_slot maps each crop to its page index, and
            // load_inputs runs before its labels are read.
            for (const int crop : all_crops()) {
                sheet_page& page = sheet.page(crop_slot(crop));
                page.load_inputs();
                QCOMPARE(crop_page_lines(page),
                         tool_lines(data_dir, scenario, {"crop", QString::number(crop)}));
            }
            // The whole-farm page is the last of page_count pages. It loads after every crop page
            // has left its record in the document.
            sheet_page& whole_farm = sheet.page(propsheet_calculator::page_count - 1);
            whole_farm.load_inputs();
            QCOMPARE(whole_farm_page_lines(whole_farm), tool_lines(data_dir, scenario, {"whole-farm"}));
        }
    }
};

QTEST_MAIN(desktop_tool_agreement_test)
#include "desktop_tool_agreement_test.moc"
