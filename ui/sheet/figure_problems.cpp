/*
 * Joins a page's problem reasons into one status line separated by "; "; no reasons give an empty
 * string.
 */
#include "ui/sheet/figure_problems.h"

#include <QStringList>

QString problems_text(const std::vector<std::string>& problems) {
    QStringList lines;
    for (const std::string& problem : problems) {
        lines << QString::fromStdString(problem);
    }
    return lines.join(QStringLiteral("; "));
}
