#pragma once

#include <string>

class profile_store;

// The profile section every stored input lives in.
inline constexpr const char* settings_section = "Settings";

// Reads a decimal stored as "%lf" text. An absent value converts the current
// value's own "%lf" text, so 2.799999952316284 comes back as 2.8; text that is
// not a number, or not finite, reads as 0.
double read_settings_double(profile_store& store, const std::string& name, double current);
void write_settings_double(profile_store& store, const std::string& name, double value);

// Reads a whole number stored as "%d" text (atoi rules); absent keeps `current`.
int read_settings_int_text(profile_store& store, const std::string& name, int current);
void write_settings_int_text(profile_store& store, const std::string& name, int value);

// Reads a 0/1 integer value; absent keeps `current`.
bool read_settings_flag(profile_store& store, const std::string& name, bool current);
