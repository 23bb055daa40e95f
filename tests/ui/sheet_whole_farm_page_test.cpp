#include "form_test_support.h"
#include "sheet_test_support.h"

#include "county/crops.h"
#include "rating/whole_farm_listings.h"
#include "ui/sheet/combination_test_dialog.h"
#include "ui/sheet/property_page_whole_farm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <array>

namespace {

// Figures by row (Corn .. Winter Wheat, Whole Farm), then column: guarantee,
// per-acre premium, total premium, subsidy, producer premium.
constexpr std::array<std::array<int, 5>, 8> figure_ids{{
    {1257, 1175, 1185, 1194, 1181},
    {1258, 1176, 1188, 1200, 1182},
    {1259, 1177, 1191, 1202, 1183},
    {1260, 1180, 1193, 1205, 1187},
    {1261, 1190, 1199, 1208, 1197},
    {1262, 1220, 1224, 1226, 1222},
    {1263, 1232, 1239, 1241, 1235},
    {1264, 1178, 1195, 1203, 1184},
}};
constexpr std::array<int, 8> coverage_ids{1249, 1250, 1251, 1252, 1253, 1254, 1255, 1256};
constexpr std::array<int, 8> pp_ids{1028, 1034, 1037, 1050, 1071, 1074, 1080, 1038};
constexpr int whole_farm = 7;

QStringList row_figures(const QWidget& page, int row) {
    QStringList texts;
    for (int id : figure_ids[static_cast<std::size_t>(row)]) {
        texts << text_at(page, id);
    }
    return texts;
}

} // namespace

class sheet_whole_farm_page_test : public QObject {
    Q_OBJECT

private slots:
    void worked_example_rows_and_status_line() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        QCOMPARE(row_figures(page, 0), QStringList({"225.68", "9.28", "1,160", "685", "475"}));
        QCOMPARE(row_figures(page, 1), QStringList({"171.60", "9.80", "784", "463", "321"}));
        QCOMPARE(row_figures(page, whole_farm), QStringList({"220.31", "9.67", "1,983", "1,171", "812"}));
        QCOMPARE(text_at(page, 1218), QString());
        QCOMPARE(text_at(page, 1173), QString("0 covwf=70 subwf=0.000000 aph=0.043200,0.054000,0.000000 "
                                              "per=0.672700,0.327300,0.000000 "
                                              "net=125.000000,80.000000,0.000000"));
        // Canola is not grown in the county: no total premium, zeros elsewhere.
        QCOMPARE(text_at(page, figure_ids[3][2]), QString());
        QCOMPARE(text_at(page, figure_ids[3][3]), QString("0"));
        QVERIFY(!control_at<QComboBox>(page, coverage_ids[3]).isEnabled());
        QVERIFY(control_at<QComboBox>(page, coverage_ids[whole_farm]).isEnabled());
        QCOMPARE(control_at<QComboBox>(page, coverage_ids[whole_farm]).currentText(), QString("0.70"));
    }

    void choices_store_and_recompute_when_picked() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        choose_by_keyboard(control_at<QComboBox>(page, coverage_ids[whole_farm]), 4);
        QCOMPARE(f.policy.whole_farm_coverage_level, 85);
        QVERIFY(text_at(page, 1173).contains("covwf=85"));
        choose_by_keyboard(control_at<QComboBox>(page, pp_ids[1]), 2);
        QCOMPARE(f.policy.pp_select_enterprise[1], 2);
        QTest::mouseClick(&control_at<QCheckBox>(page, 1215), Qt::LeftButton);
        QVERIFY(f.policy.harvest_guarantee_whole_farm);
        QVERIFY(text_at(page, 1173).startsWith("1 covwf=85"));
    }

    void only_corn_ticked_disables_the_whole_farm_coverage() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        f.policy.crop_selected.fill(false);
        f.policy.crop_selected[0] = true;
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        QVERIFY(control_at<QComboBox>(page, coverage_ids[0]).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, coverage_ids[1]).isEnabled());
        QVERIFY(!control_at<QComboBox>(page, coverage_ids[whole_farm]).isEnabled());
        QCOMPARE(row_figures(page, whole_farm).mid(2), QStringList({"0", "0", "0"}));
        QCOMPARE(text_at(page, 1218), QString());
    }

    void a_stored_choice_outside_the_list_shows_nothing_and_stays() {
        fixture_policy f(fixtures::illinois_fixture());
        f.policy.pp_select_enterprise[0] = 5;
        f.policy.enterprise_coverage_level[1] = 72;
        property_page_whole_farm page(f.policy, nullptr);
        page.load_inputs();
        QCOMPARE(control_at<QComboBox>(page, pp_ids[0]).currentIndex(), -1);
        QCOMPARE(control_at<QComboBox>(page, coverage_ids[1]).currentIndex(), -1);
        page.store_inputs();
        // Leaving the page is no edit: both keep what they held.
        QCOMPARE(f.policy.pp_select_enterprise[0], 5);
        QCOMPARE(f.policy.enterprise_coverage_level[1], 72);
    }

    void copy_puts_the_whole_farm_text_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();
        fixture_policy expected(fixtures::illinois_fixture());
        expected.policy.copy_from(f.policy);
        const std::string text = whole_farm_copy_text(expected.policy);

        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        QTest::mouseClick(&control_at<QPushButton>(page, 1172), Qt::LeftButton);
        QCOMPARE(clipboard.calls, 1);
        QCOMPARE(clipboard.content, text);
    }

    void developer_tools_put_their_texts_on_the_clipboard() {
        fixture_policy f(fixtures::illinois_fixture());
        fixtures::load_whole_farm_example(f.policy);
        property_page_whole_farm page(f.policy, nullptr);
        QVERIFY(show_active(page));
        page.load_inputs();

        recording_clipboard clipboard;
        clipboard_in_place in_place(clipboard);
        QTest::mouseClick(&control_at<QPushButton>(page, 1246), Qt::LeftButton);
        QCOMPARE(clipboard.content, acreage_loop_text(f.policy));
        QTest::mouseClick(&control_at<QPushButton>(page, 1247), Qt::LeftButton);
        QCOMPARE(clipboard.content, b_value_dump_text(f.policy));
        QVERIFY(QApplication::overrideCursor() == nullptr);

        // Test: the dialog opens first; OK builds the table for its patterns.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<combination_test_dialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            auto& first = control_at<QLineEdit>(*dialog, 1238);
            auto& last = control_at<QLineEdit>(*dialog, 1240);
            type_into(first, "48");
            type_into(last, "48");
            dialog->accept();
        });
        QTest::mouseClick(&control_at<QPushButton>(page, 1236), Qt::LeftButton);
        QCOMPARE(clipboard.calls, 3);
        QVERIFY(clipboard.content.starts_with("State FIPS\t17\r\nCounty\tAdams\r\n"));
        QVERIFY(clipboard.content.find("\tRR0000\r\n") != std::string::npos);
    }
};

QTEST_MAIN(sheet_whole_farm_page_test)
#include "sheet_whole_farm_page_test.moc"
