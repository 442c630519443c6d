/*
 * The yardstick for the host's figures: the plainest GTK 3 + WebKitGTK 4.1 window, compositing
 * off as in limberly, showing a small static page. With --tick its page changes one text node
 * once a second, on the second: the least any web view that shows a running clock can cost.
 */
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <stdio.h>
#include <string.h>

static const char static_page[] =
    "<!doctype html><html><head><meta charset=utf-8><title>Bare</title></head>"
    "<body><h1>A small page</h1><p>Nothing else.</p></body></html>";

static const char ticking_page[] =
    "<!doctype html><html><head><meta charset=utf-8><title>Bare</title></head>"
    "<body><h1>A small page</h1><p id=t>00:00</p><script>"
    "const text = document.getElementById('t').firstChild;"
    "let seconds = 0;"
    "const two = (n) => String(n).padStart(2, '0');"
    "function tick() {"
    "  seconds++;"
    "  text.data = two(Math.floor(seconds / 60) % 60) + ':' + two(seconds % 60);"
    "  setTimeout(tick, 1000 - (Date.now() % 1000));"
    "}"
    "setTimeout(tick, 1000 - (Date.now() % 1000));"
    "</script></body></html>";

int main(int argc, char **argv) {
  gboolean tick = FALSE;
  for (int i = 1; i < argc; ++i) tick = tick || strcmp(argv[i], "--tick") == 0;
  if (!gtk_init_check(&argc, &argv)) {
    fprintf(stderr, "bare-window: no display\n");
    return 1;
  }
  WebKitSettings *settings = webkit_settings_new();
  webkit_settings_set_hardware_acceleration_policy(settings, WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  GtkWidget *view = webkit_web_view_new_with_settings(settings);
  g_object_unref(settings);
  GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), NULL);
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), tick ? ticking_page : static_page, "https://bare.invalid/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
