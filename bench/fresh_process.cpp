/*
 * Runs one benchmark step in a child process by starting this program's own executable again with
 * kStepFlag, the step and the save as its arguments. Spawn connects the child's standard output to
 * a pipe, Listen reads from that pipe, and Reap closes it and waits for the child, failing unless
 * the child exits with status 0. In the child, RunStepAsChild either runs StartLikeTheProgram,
 * which prints "painted" once the window is drawn, or runs RunStep and then prints the peak KiB
 * and load milliseconds on one line. RunInOwnProcess parses that line, and ColdStartMs times
 * everything from the spawn to the first line.
 */
#include "fresh_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/save_history.h"
#include "app/timelapse.h"
#include "stages.h"
#include "ui/qt/main_window.h"
#include "ui/qt/startup.h"

// posix_spawn is handed this, so the child inherits the parent's environment as it stands,
// including anything main set with setenv.
extern char** environ;

namespace varnak::bench {

namespace {

// The peak resident set of this process image. getrusage's ru_maxrss would not do: it
// survives exec, so a child started from this program would report this program's
// own peak whenever that is the larger.
long OwnPeakKiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  Require(status != nullptr, "cannot read /proc/self/status");
  char line[256];
  long kib = -1;
  // sscanf returns 1 only on the line whose literal "VmHWM:" prefix matches and is followed by a
  // number; for example, "VmHWM:   183420 kB" gives 183420.
  while (std::fgets(line, sizeof line, status) != nullptr)
    if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) break;
  std::fclose(status);
  // kib keeps its starting -1 when no line matched.
  Require(kib > 0, "no VmHWM in /proc/self/status");
  return kib;
}

// This returns fractional milliseconds on the steady clock, so a 1.5 ms step stays 1.5 rather than
// being truncated to 1.
double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Counts the paints of the window that come once the window has what it is to show.
class FirstPaint : public QObject {
 public:
  explicit FirstPaint(gui::MainWindow& window, bool withSave) : window_(window), withSave_(withSave) {}
  // The filter sees every event in the application because it is installed on the QApplication.
  // Paints of any widget inside window_ count, but with a save only once its load has succeeded,
  // so paints of the still-empty window do not stop the clock. Returning false lets each event
  // still reach its widget.
  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() == QEvent::Paint && target->isWidgetType() &&
        static_cast<QWidget*>(target)->window() == &window_ && (!withSave_ || window_.Form().LastLoad().Ok))
      Seen = true;
    return false;
  }
  bool Seen = false;

 private:
  gui::MainWindow& window_;
  bool withSave_;
};

// The program's start as varnak-analyzer's main runs it, until the window is painted;
// then a line on the standard output tells the parent, which stops its clock there.
int StartLikeTheProgram(const std::string& save) {
  // QApplication keeps references to argc and argv, so they must live in the same scope as app.
  int argc = 1;
  char name[] = "varnak_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  gui::SetUpApplication();
  QuietenOffscreenPlatform();
  gui::MainWindow window;
  FirstPaint painted(window, !save.empty());
  // The filter is installed before show() so that the first paint is not missed.
  app.installEventFilter(&painted);
  std::vector<std::string> arguments;
  if (!save.empty()) arguments.push_back(save);
  // An empty save leaves the arguments empty, so the window opens with nothing loaded.
  Require(gui::OpenFromCommandLine(window, arguments), "the command line was refused");
  window.show();
  QElapsedTimer waited;
  waited.start();
  // Each pass handles events for at most 50 ms; the loop ends at the first qualifying paint, or
  // fails after 60,000 ms.
  while (!painted.Seen) {
    Require(waited.elapsed() < 60'000, "the window was not painted within a minute");
    QApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  // The flush is required because stdout is a pipe and therefore fully buffered. Without it, the
  // line would arrive only at exit, and the parent's clock would include the teardown.
  std::printf("painted\n");
  std::fflush(stdout);
  return 0;
}

// The files of a folder, in name order.
std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path().string());
  // directory_iterator gives no particular order, so sorting fixes one; zero-padded names such as
  // save-0009 and save-0010 then sort in save order.
  std::sort(files.begin(), files.end());
  return files;
}

// What reads a folder of saves: each loaded in turn by one window; its history; its
// timelapse.
int RunFolderStep(const std::string& step, const std::string& folder, double& loadMs) {
  // The folder is listed before the clock starts, so the listing is not timed.
  const std::vector<std::string> files = FilesIn(folder);
  std::ostringstream out, err;
  const auto start = std::chrono::steady_clock::now();
  // Any step that is neither "loads" nor "history" is taken as the timelapse; RunStep only passes
  // these three names.
  if (step == "loads") {
    QuietHost host;
    ui::TForm1 form(host);
    for (const std::string& file : files) HeadlessLoad(form, file);
  } else if (step == "history") {
    Require(app::RunHistory({"--history", folder}, out, err) == 0, "the history failed");
  } else {
    std::vector<std::string> args = {"--timelapse", folder + ".gif", "--scale", "1"};
    args.insert(args.end(), files.begin(), files.end());
    Require(app::RunTimelapse(args, out, err) == 0, "the timelapse failed");
  }
  loadMs = MsSince(start);
  return 0;
}

int RunStep(const std::string& step, const std::string& save, double& loadMs) {
  // "bare" leaves loadMs at 0; its peak is the baseline of a process that loads nothing.
  if (step == "bare") return 0;
  if (step == "loads" || step == "history" || step == "timelapse") return RunFolderStep(step, save, loadMs);
  if (step == "headless") {
    QuietHost host;
    ui::TForm1 form(host);
    const auto start = std::chrono::steady_clock::now();
    HeadlessLoad(form, save);
    loadMs = MsSince(start);
    return 0;
  }
  int argc = 1;
  char name[] = "varnak_bench";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);
  gui::SetUpApplication();
  QuietenOffscreenPlatform();
  const std::unique_ptr<gui::MainWindow> window = StartDesktopWindow();
  if (step == "toolkit") {
    PaintEveryPage(*window);
    return 0;
  }
  if (step == "desktop") {
    const auto start = std::chrono::steady_clock::now();
    LoadIntoDesktopWindow(*window, save);
    loadMs = MsSince(start);
    return 0;
  }
  // An unknown step returns 2, which Reap in the parent reports as a failed step.
  return 2;
}

}  // namespace

int RunStepAsChild(const std::string& step, const std::string& save) {
  if (step == "start") return StartLikeTheProgram(save);
  double loadMs = 0;
  const int rc = RunStep(step, save, loadMs);
  // "start" prints its own line instead. The other steps print only on success, for example
  // "183420 412.357", which RunInOwnProcess reads back.
  if (rc == 0) std::printf("%ld %.3f\n", OwnPeakKiB(), loadMs);
  return rc;
}

namespace {

struct Child {
  pid_t Pid = 0;
  int Output = -1;  // the read end of its standard output
};

Child Spawn(const std::string& step, const std::string& save) {
  std::string self(4096, '\0');
  // readlink does not add a terminator, so the string is cut to the n bytes it wrote.
  const ssize_t n = readlink("/proc/self/exe", self.data(), self.size() - 1);
  Require(n > 0, "cannot find this program's own file");
  self.resize(static_cast<size_t>(n));
  std::string flag = kStepFlag;
  std::string stepArg = step;
  std::string saveArg = save;
  // posix_spawn wants non-const char pointers, so these local copies supply them and stay alive
  // until it returns.
  char* argv[] = {self.data(), flag.data(), stepArg.data(), saveArg.data(), nullptr};

  int out[2];
  Require(pipe(out) == 0, "cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end, and the read end is closed there.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  Child child;
  const int spawned = posix_spawn(&child.Pid, self.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent closes its write end, so read returns 0 once the child's side closes; otherwise
  // Listen(child, false) would never see end of file.
  close(out[1]);
  Require(spawned == 0, "cannot start " + self);
  child.Output = out[0];
  return child;
}

// Reads what the child says until it closes its output, or only up to the first line.
std::string Listen(const Child& child, bool firstLineOnly) {
  std::string said;
  char buffer[64];
  // A return of 0 (end of file) or a negative value (error) ends the loop.
  for (ssize_t got; (got = read(child.Output, buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<size_t>(got));
    // A chunk read here may run past the newline; whatever follows it stays in the returned
    // string.
    if (firstLineOnly && said.find('\n') != std::string::npos) break;
  }
  return said;
}

void Reap(const Child& child, const std::string& step) {
  close(child.Output);
  int status = 0;
  // waitpid blocks until the child exits; a child killed by a signal or exiting non-zero fails the
  // step.
  Require(waitpid(child.Pid, &status, 0) == child.Pid, "lost the child process");
  Require(WIFEXITED(status) && WEXITSTATUS(status) == 0, "the step " + step + " failed");
}

}  // namespace

StepInProcess RunInOwnProcess(const std::string& step, const std::string& save) {
  const Child child = Spawn(step, save);
  // This reads until the child's output closes, so the whole printed line is present before it is
  // parsed.
  const std::string said = Listen(child, false);
  Reap(child, step);
  StepInProcess result;
  Require(std::sscanf(said.c_str(), "%ld %lf", &result.PeakKiB, &result.LoadMs) == 2,
          "the step " + step + " said nothing");
  return result;
}

double ColdStartMs(const std::string& save) {
  // The clock starts before the spawn, so process start, toolkit setup, load and first paint all
  // count. It stops at the first line, before Reap.
  const auto start = std::chrono::steady_clock::now();
  const Child child = Spawn("start", save);
  const std::string said = Listen(child, true);
  const double ms = MsSince(start);
  Require(said == "painted\n", "the window did not say it was painted");
  Reap(child, "start");
  return ms;
}

}  // namespace varnak::bench
