#pragma once
// The desktop's save dialog for text the page hands over: GTK's file chooser, modal to the
// program's window and answered through its signals, so the main loop never waits on the user;
// the file is then written on a worker thread by replace_file_contents (atomic_file.hpp), so a
// failed write leaves what was there. The page gives a suggested name and the text, never a path.

#include <gtk/gtk.h>

#include <optional>
#include <string>

#include "commands.hpp"

namespace limberly {

class SaveDialog {
 public:
  SaveDialog() = default;
  SaveDialog(const SaveDialog&) = delete;
  SaveDialog& operator=(const SaveDialog&) = delete;

  // The window the chooser is modal to; forgotten when the window goes.
  void attach(GtkWindow* window);
  // Desktop tests only (the program runs under automation): once shown, the chooser is answered
  // with this file as if the user had typed it and pressed Save, or cancelled when it is empty.
  void answer_for_tests(std::string path) { test_answer_ = std::move(path); }
  // Answers "saved" or "cancelled", or fails with the reason; one chooser at a time.
  void run(const std::string& suggested_name, const std::string& text, Reply reply);

 private:
  struct Pending;
  static void on_response(GtkDialog* dialog, int response, gpointer data);
  static void on_destroyed(GtkWidget* dialog, gpointer data);
  static void on_written(GObject* source, GAsyncResult* result, gpointer data);
  static void write_in_thread(GTask* task, gpointer source, gpointer data, GCancellable* cancellable);
  static void answer_when_shown(GtkWidget* dialog, gpointer data);

  GtkWindow* window_ = nullptr;
  bool open_ = false;
  std::optional<std::string> test_answer_;
};

}  // namespace limberly
