#include "cli/data_export.h"

#include "county/reference_parser.h"
#include "platform/safe_file_write.h"
#include "rating/reference_export.h"

#include <filesystem>
#include <system_error>
#include <utility>

std::vector<std::string> write_reference_directory(const reference_data& data, const std::string& directory) {
    namespace fs = std::filesystem;
    const fs::path root(directory);
    std::error_code ec;
    fs::create_directories(root, ec);
    if (ec)
        return {"cannot create the directory " + directory + ": " + ec.message()};
    if (!fs::is_directory(root, ec))
        return {"cannot create the directory " + directory + ": it is not a directory"};

    const reference_texts texts = reference_export_texts(data);
    const std::pair<std::string_view, const std::string*> files[] = {
        {counties_file_name, &texts.counties},
        {single_crop_file_name, &texts.single_crop_b_values},
        {whole_farm_file_name, &texts.whole_farm_b_values}};
    std::vector<std::string> faults;
    for (const auto& [name, text] : files)
        if (fs::exists(fs::symlink_status(root / name, ec)))
            faults.push_back(directory + " already holds " + std::string(name) + "; it is left as it is");
    if (!faults.empty())
        return faults;
    std::vector<fs::path> written;
    for (const auto& [name, text] : files) {
        const fs::path path = root / name;
        if (const std::optional<std::string> problem =
                write_file_safely(path.string(), *text, existing_file::keep)) {
            for (const fs::path& done : written)
                fs::remove(done, ec);
            return {"cannot write " + path.string() + ": " + *problem};
        }
        written.push_back(path);
    }
    return {};
}
