#pragma once

// Command ids of the menus, toolbar and accelerators; each command's QAction
// carries its id as objectName.
namespace command_id {
inline constexpr int file_new = 57600;
inline constexpr int file_open = 57601;
inline constexpr int file_save = 57603;
inline constexpr int file_save_as = 57604;
inline constexpr int file_print = 57607;
inline constexpr int file_print_preview = 57609;
inline constexpr int file_export_pdf = 32772;
inline constexpr int app_exit = 57665;
inline constexpr int app_about = 57664;
inline constexpr int edit_undo = 57643;
inline constexpr int edit_cut = 57635;
inline constexpr int edit_copy = 57634;
inline constexpr int edit_paste = 57637;
inline constexpr int view_toolbar = 59392;
inline constexpr int view_status_bar = 59393;
inline constexpr int show_crops = 32771;
inline constexpr int compare_coverage = 32773;
inline constexpr int rating_data = 32790;
inline constexpr int quote_details = 32791;
inline constexpr int paper_letter = 32792;
inline constexpr int paper_a4 = 32793;
inline constexpr int view_rating_details = 32794;
inline constexpr int help_user_guide = 32795;
inline constexpr int file_new_farm = 32796;
// Window menu: arranging and stepping through the document windows, and the
// listed documents from first_document on.
inline constexpr int window_cascade = 57650;
inline constexpr int window_tile = 57651;
inline constexpr int window_next = 61504;
inline constexpr int window_previous = 61520;
inline constexpr int window_close = 61536;
inline constexpr int first_document = 65280;
} // namespace command_id
