#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

// Help > User Guide: the guide in a window of its own, read offline from the
// Markdown file (pictures beside it). Null, after telling the user, when the
// file is not there.
QTextBrowser* show_user_guide(QWidget* parent, const QString& path);
