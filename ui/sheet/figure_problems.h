#pragma once

#include <QString>

#include <string>
#include <vector>

// Why a page's figures are empty, for the page's status line: the reasons
// one after another.
QString problems_text(const std::vector<std::string>& problems);
