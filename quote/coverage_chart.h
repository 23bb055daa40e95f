#pragma once

#include "risk/coverage_chart_series.h"

#include <string>
#include <vector>

class QImage;

// Each unit structure's producer premium and expected payment per acre at
// each coverage level; an absent figure leaves its point out.
struct coverage_chart {
    std::string title;
    std::vector<coverage_chart_series> lines;
};

// Where the quote's HTML places the chart: an image resource of this name.
inline constexpr const char* coverage_chart_url = "zavo-chart:coverage";

// The chart drawn `width` x `height` device pixels at `dpi`, type in points
// times `type_scale`: premium solid and expected payment dashed, one colour
// per structure, as the Compare Coverage window draws them. Drawn at no more
// than 300 dots per inch (a printer's 1200 would make a 100 MB picture for no
// visible gain); the picture's pixel ratio makes the text layout give it
// exactly width x height.
QImage coverage_chart_image(const coverage_chart& chart, double width, double height, double dpi,
                            double type_scale);
