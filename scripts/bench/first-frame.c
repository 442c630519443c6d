/*
 * Starts a command and prints, on standard output, how many milliseconds passed until its first
 * window showed content (more than a few pixels unlike its top-left corner), as
 *   first-frame <ms> blank <#rrggbb,... or none>
 * where blank lists the colours of the uniform frames seen before the content, in order (the X
 * server's black comes before anything is drawn; a white one after it in a dark theme is a flash). It watches the X server's damage reports, so it wakes
 * only when something is drawn, and lets go of the display once it has its answer; then it
 * waits for the command and exits with its status. The display must be the benchmark's own:
 * the first top-level window mapped on it is taken for the command's.
 *
 * With --watch instead of a command it starts nothing: it prints "ready" once it watches, and
 * counts from the moment a line arrives on standard input (say, just before a click that should
 * bring a window up) to the first content of the next window mapped.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static pid_t child;

static void forward(int sig) {
  if (child > 0) kill(child, sig);
}

static double now_ms(void) {
  struct timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

/* 1: content; 0: uniform (its colour in *blank); -1: could not read the window. */
static int look(Display *dpy, Window win, unsigned long *blank) {
  XWindowAttributes attrs;
  if (!XGetWindowAttributes(dpy, win, &attrs) || attrs.map_state != IsViewable) return -1;
  XImage *image = XGetImage(dpy, win, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
  if (!image) return -1;
  const unsigned long corner = XGetPixel(image, 0, 0);
  long differing = 0;
  for (int y = 0; y < attrs.height && differing <= 100; y += 2)
    for (int x = 0; x < attrs.width && differing <= 100; x += 2)
      if (XGetPixel(image, x, y) != corner) differing++;
  XDestroyImage(image);
  *blank = corner;
  return differing > 100;
}

static int wait_child(void) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int main(int argc, char **argv) {
  const int watch = argc == 2 && strcmp(argv[1], "--watch") == 0;
  if (!watch && (argc < 3 || strcmp(argv[1], "--") != 0)) {
    fprintf(stderr, "usage: first-frame -- COMMAND [ARG...] | first-frame --watch\n");
    return 2;
  }
  Display *dpy = XOpenDisplay(NULL);
  int damage_event, damage_error;
  if (!dpy || !XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
    fprintf(stderr, "first-frame: no display with the damage extension\n");
    return 2;
  }
  Window root = DefaultRootWindow(dpy);
  XSelectInput(dpy, root, SubstructureNotifyMask);
  XSync(dpy, False);
  double start = now_ms();
  if (watch) {
    printf("ready\n");
    fflush(stdout);
    char line[64];
    if (!fgets(line, sizeof line, stdin)) return 2;
    start = now_ms();
  } else {
    child = fork();
  }
  if (!watch && child == 0) {
    close(ConnectionNumber(dpy));
    execvp(argv[2], argv + 2);
    fprintf(stderr, "first-frame: cannot run %s: %s\n", argv[2], strerror(errno));
    _exit(127);
  }
  signal(SIGTERM, forward);
  signal(SIGINT, forward);

  Window win = None;
  Damage damage = None;
  char blanks[64] = "";
  const double give_up = start + 60000;
  for (;;) {
    while (XPending(dpy)) {
      XEvent event;
      XNextEvent(dpy, &event);
      int check = 0;
      if (event.type == MapNotify && win == None && !event.xmap.override_redirect) {
        win = event.xmap.window;
        damage = XDamageCreate(dpy, win, XDamageReportNonEmpty);
        check = 1;
      } else if (event.type == damage_event + XDamageNotify) {
        XDamageSubtract(dpy, damage, None, None);
        check = 1;
      }
      if (!check) continue;
      unsigned long colour;
      const int seen = look(dpy, win, &colour);
      if (seen == 0) {
        char name[16];
        snprintf(name, sizeof name, "#%06lx", colour & 0xffffff);
        const size_t used = strlen(blanks);
        const int repeat = used >= 7 && strcmp(blanks + used - 7, name) == 0;
        if (!repeat && used + 9 < sizeof blanks) snprintf(blanks + used, sizeof blanks - used, "%s%s", used ? "," : "", name);
      }
      if (seen == 1) {
        printf("first-frame %.0f blank %s\n", now_ms() - start, blanks[0] ? blanks : "none");
        fflush(stdout);
        XDamageDestroy(dpy, damage);
        XCloseDisplay(dpy);
        return watch ? 0 : wait_child();
      }
    }
    int status;
    if (!watch && waitpid(child, &status, WNOHANG) == child) {
      printf("first-frame none\n");
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (now_ms() > give_up) {
      printf("first-frame none\n");
      fflush(stdout);
      XCloseDisplay(dpy);
      return watch ? 1 : wait_child();
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(ConnectionNumber(dpy), &fds);
    struct timeval tv = {1, 0};
    select(ConnectionNumber(dpy) + 1, &fds, NULL, NULL, &tv);
  }
}
