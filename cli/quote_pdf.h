#pragma once

#include <string>

struct farm_policy;
struct quote_risk;

// Writes the printed quote of the policy, its payment page on `risk`, as a PDF, without a display (Qt's
// offscreen platform), whole or not at all; a file at the path is replaced
// only when it is a PDF. False with the reason when it cannot be written.
bool write_quote_pdf_file(const farm_policy& policy, const quote_risk& risk, const std::string& document_name,
                          const std::string& rating_data, const std::string& path, bool a4_paper,
                          std::string& error);
