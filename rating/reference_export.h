#pragma once

#include <string>

struct reference_data;

// Writes a data set as the three files the loader reads, with header comments
// that name every state's columns, so a user can start from them, fill in a
// state's tables and load the directory. Reading the texts back gives the
// same tables: every value is written as the shortest decimal text that reads
// back to the same 4-byte float.

struct reference_texts {
    std::string counties;
    std::string single_crop_b_values;
    std::string whole_farm_b_values;
};

reference_texts reference_export_texts(const reference_data& data);
