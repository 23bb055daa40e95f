#include "ui/help/user_guide.h"

#include "ui/help/app_texts.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

QTextBrowser* show_user_guide(QWidget* parent, const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        QMessageBox::information(
            parent, app_texts::application_name,
            QStringLiteral("The user guide is installed with the program (docs/user-guide.md in "
                           "its documentation folder); this copy runs without it."));
        return nullptr;
    }
    auto* guide = new QTextBrowser(parent);
    guide->setWindowFlag(Qt::Window);
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setObjectName("user_guide");
    guide->setWindowTitle(QStringLiteral("User Guide - %1").arg(app_texts::application_name));
    guide->setOpenExternalLinks(true);
    guide->setSource(QUrl::fromLocalFile(path), QTextDocument::MarkdownResource);
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)})
        QObject::connect(new QShortcut(key, guide), &QShortcut::activated, guide, &QWidget::close);
    QSize size(900, 760);
    if (const QScreen* screen = parent ? parent->screen() : guide->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 0.9);
    guide->resize(size);
    guide->show();
    return guide;
}
