// The yardstick for the host's budgets: the plainest GTK 3 + WebKitGTK window showing a small
// page, with nothing of Limberly's. The host benchmark measures it and limberly the same way.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr const char* page =
    "<!doctype html><html><head><meta charset=utf-8><title>Bare</title></head>"
    "<body><h1>A small page</h1><p>Nothing else.</p></body></html>";

// Answers the session's request for a web view with the one main already built, passed along as
// user data, so automation drives the page in the visible window.
WebKitWebView* hand_view_to_driver(WebKitAutomationSession*, gpointer view) { return WEBKIT_WEB_VIEW(view); }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer view) {
  g_signal_connect(session, "create-web-view", G_CALLBACK(hand_view_to_driver), view);
}

}  // namespace

int main(int argc, char** argv) {
  bool automation = false;
  // Scanned before gtk_init_check, which may take the arguments it knows out of argv.
  for (int i = 1; i < argc; ++i) automation = automation || std::strcmp(argv[i], "--automation") == 0;
  if (!gtk_init_check(&argc, &argv)) {
    std::fprintf(stderr, "bare-window: no display\n");
    return 1;
  }
  WebKitWebContext* context = webkit_web_context_get_default();
  // This property can only be set at construction, so the view comes from g_object_new once the
  // flag is known.
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "is-controlled-by-automation",
                                            automation ? TRUE : FALSE, nullptr));
  if (automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    // Connected before gtk_main runs, so the handler is in place when a session starts.
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), view);
  }
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1200, 800);
  gtk_container_add(GTK_CONTAINER(window), view);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  // The text is handed over directly; the address only serves as its base, and names under
  // .invalid do not resolve.
  webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), page, "https://bare.invalid/");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
