#include "save_dialog_linux.hpp"

#include <memory>
#include <utility>

#include "atomic_file.hpp"
#include "gobject_ptr.hpp"

namespace limberly {

// One open chooser and the call it answers; lives until the answer has gone out.
struct SaveDialog::Pending {
  SaveDialog* owner;
  std::string text;
  Reply reply;
  std::string path;
  std::optional<std::string> error;  // set by the worker thread
};

namespace {

constexpr const char* command = "save_text_file";
// The words a failed write is reported with: the page recognises them and tells the user, in
// their language, that the chosen file is as it was.
constexpr const char* not_changed = "the file was not changed";

// GTK's own words for the buttons, in the desktop's language.
const char* gtk_text(const char* text) { return g_dgettext("gtk30", text); }

}  // namespace

void SaveDialog::attach(GtkWindow* window) {
  window_ = window;
  g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     static_cast<SaveDialog*>(data)->window_ = nullptr;
                   }),
                   this);
}

void SaveDialog::run(const std::string& suggested_name, const std::string& text, Reply reply) {
  if (open_) return reply(Answer::failure(std::string(command) + ": a save dialog is already open"));
  GtkWidget* dialog = gtk_file_chooser_dialog_new(g_get_application_name(), window_, GTK_FILE_CHOOSER_ACTION_SAVE,
                                                  gtk_text("_Cancel"), GTK_RESPONSE_CANCEL, gtk_text("_Save"),
                                                  GTK_RESPONSE_ACCEPT, nullptr);
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
  gtk_file_chooser_set_do_overwrite_confirmation(chooser, TRUE);
  const char* documents = g_get_user_special_dir(G_USER_DIRECTORY_DOCUMENTS);
  gtk_file_chooser_set_current_folder(chooser, documents ? documents : g_get_home_dir());
  gtk_file_chooser_set_current_name(chooser, suggested_name.c_str());

  auto* pending = new Pending{this, text, std::move(reply), {}, std::nullopt};
  g_signal_connect(dialog, "response", G_CALLBACK(on_response), pending);
  // Closed with the window before the user answered: the call is still answered.
  g_signal_connect(dialog, "destroy", G_CALLBACK(on_destroyed), pending);
  if (test_answer_) g_signal_connect(dialog, "map", G_CALLBACK(answer_when_shown), this);
  open_ = true;
  gtk_widget_show(dialog);
}

void SaveDialog::on_response(GtkDialog* dialog, int response, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  GObjectPtr<GFile> file(response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_file(GTK_FILE_CHOOSER(dialog)) : nullptr);
  g_signal_handlers_disconnect_by_data(dialog, pending);
  pending->owner->open_ = false;
  gtk_widget_destroy(GTK_WIDGET(dialog));
  if (!file) {
    Reply reply = std::move(pending->reply);
    delete pending;
    return reply(Answer::value("cancelled"));
  }
  gchar* path = g_file_get_path(file.get());
  if (!path) {
    Reply reply = std::move(pending->reply);
    delete pending;
    return reply(Answer::failure(std::string(command) + ": " + not_changed + ": not a file on this computer"));
  }
  pending->path = path;
  g_free(path);
  // The task owns nothing; on_written takes the pending call back once the thread is done.
  GTask* task = g_task_new(nullptr, nullptr, on_written, pending);
  g_task_set_task_data(task, pending, nullptr);
  g_task_run_in_thread(task, write_in_thread);
  g_object_unref(task);
}

void SaveDialog::write_in_thread(GTask* task, gpointer, gpointer data, GCancellable*) {
  auto* pending = static_cast<Pending*>(data);
  pending->error = replace_file_contents(pending->path, pending->text);
  g_task_return_boolean(task, TRUE);
}

void SaveDialog::on_destroyed(GtkWidget*, gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  pending->owner->open_ = false;
  Reply reply = std::move(pending->reply);
  delete pending;
  reply(Answer::value("cancelled"));
}

void SaveDialog::on_written(GObject*, GAsyncResult*, gpointer data) {
  std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
  if (!pending->error) return pending->reply(Answer::value("saved"));
  pending->reply(Answer::failure(std::string(command) + ": " + not_changed + ": " + *pending->error));
}

namespace {

// The answer a test gives the shown chooser, and the chooser it goes to.
struct TestAnswer {
  GObjectPtr<GtkWidget> dialog;
  std::string path;
};

gboolean give_test_answer(gpointer data) {
  std::unique_ptr<TestAnswer> answer(static_cast<TestAnswer*>(data));
  GtkWidget* chooser = answer->dialog.get();
  if (!gtk_widget_get_visible(chooser)) return G_SOURCE_REMOVE;
  int response = GTK_RESPONSE_CANCEL;
  if (!answer->path.empty()) {
    // What a user does: go to the folder, type the name.
    gchar* folder = g_path_get_dirname(answer->path.c_str());
    gchar* name = g_path_get_basename(answer->path.c_str());
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder);
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), name);
    g_free(folder);
    g_free(name);
    response = GTK_RESPONSE_ACCEPT;
  }
  // The button, as a click would: the chooser's own checks run as for a user.
  gtk_widget_activate(gtk_dialog_get_widget_for_response(GTK_DIALOG(chooser), response));
  return G_SOURCE_REMOVE;
}

}  // namespace

void SaveDialog::answer_when_shown(GtkWidget* dialog, gpointer data) {
  auto* answer = new TestAnswer{GObjectPtr<GtkWidget>(GTK_WIDGET(g_object_ref(dialog))),
                                *static_cast<SaveDialog*>(data)->test_answer_};
  // The user of a test means the file they named: "Replace" in the question about an existing one.
  g_signal_connect(dialog, "confirm-overwrite", G_CALLBACK(+[](GtkFileChooser*, gpointer) {
                     return GTK_FILE_CHOOSER_CONFIRMATION_ACCEPT_FILENAME;
                   }),
                   nullptr);
  // After the chooser has finished showing itself, as a user's answer would come.
  g_idle_add_full(G_PRIORITY_LOW, give_test_answer, answer, nullptr);
}

}  // namespace limberly
