#pragma once
// Shows the page's background in the window before the page draws, and keeps it for the next start.

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>

#include "window_background.hpp"

namespace limberly {

// Behind the web view (the window's own background) and in it (until the page paints).
void show_window_background(GtkWidget* window, WebKitWebView* view, Rgb colour);
// Written whole or not at all; a failure only costs the next start its colour.
void keep_window_background(const std::filesystem::path& data_dir, Rgb colour);

}  // namespace limberly
