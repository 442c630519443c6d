/*
 * Paints one colour into the web view and the window around it, and stores it as text for
 * read_background to pick up at the next start.
 */
#include "window_background_linux.hpp"

#include <string>

namespace limberly {

void show_window_background(GtkWidget* window, WebKitWebView* view, Rgb colour) {
  // GDK takes channels from 0 to 1, so 255 becomes 1.0; the last value makes the colour opaque.
  const GdkRGBA rgba{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, 1.0};
  webkit_web_view_set_background_color(view, &rgba);
  // One provider per window, replaced in place when the page's theme changes.
  auto* provider = static_cast<GtkCssProvider*>(g_object_get_data(G_OBJECT(window), "limberly-background"));
  if (!provider) {
    provider = gtk_css_provider_new();
    gtk_style_context_add_provider(gtk_widget_get_style_context(window), GTK_STYLE_PROVIDER(provider),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // The window takes over the reference from gtk_css_provider_new and drops it when it is
    // destroyed or the data is replaced.
    g_object_set_data_full(G_OBJECT(window), "limberly-background", provider, g_object_unref);
  }
  const std::string css = "window { background-color: " + format_background(colour) + "; }";
  gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr);
}

void keep_window_background(const std::filesystem::path& data_dir, Rgb colour) {
  const std::string text = format_background(colour) + "\n";
  g_file_set_contents(background_file(data_dir).c_str(), text.c_str(), static_cast<gssize>(text.size()), nullptr);
}

}  // namespace limberly
