#include "ui/help/about_dialog.h"
#include "ui/help/about_dialog_ids.h"

#include "text/c_format.h"
#include "ui/help/app_texts.h"
#include "ui/help/application_icon.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QLabel* add_line(QVBoxLayout& layout, const std::string& text, int id) {
    auto* label = new QLabel(QString::fromStdString(text));
    label->setObjectName(QString::number(id));
    layout.addWidget(label);
    return label;
}
} // namespace

about_dialog::about_dialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(app_texts::about_caption);
    const QIcon icon = application_icon();
    setWindowIcon(icon);
    auto* picture = new QLabel;
    picture->setObjectName("application_icon");
    picture->setPixmap(icon.pixmap(48, 48));
    picture->setAlignment(Qt::AlignTop);

    auto* lines = new QVBoxLayout;
    QLabel* version = add_line(*lines, c_format(app_texts::version_format, app_texts::version),
                               about_dialog_ids::version_line);
    // Room for the caption too: a window manager cuts a title wider than the box.
    version->setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 80);
    add_line(*lines, c_format(app_texts::build_date_format, app_texts::build_date),
             about_dialog_ids::build_date_line);
    add_line(*lines, app_texts::licence, about_dialog_ids::licence_line);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    lines->addWidget(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture);
    layout->addLayout(lines);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
