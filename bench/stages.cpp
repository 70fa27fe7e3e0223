/*
 * Runs the stages that benchmarks time when a save is opened. Floor reads a file, joins its
 * chunked stream and inflates it into buffers it keeps between calls. Load runs the container
 * reader and the parser, handing each run the model the previous run made. The window helpers
 * drive the headless form or the desktop window through a load and a paint. None of them returns
 * an error: each failure goes through Require, which ends the process, so a timed run only ever
 * covers saves that open cleanly.
 */
#include "stages.h"

#include <zlib.h>
#ifdef VARNAK_HAVE_LIBDEFLATE
#include <libdeflate.h>
#endif

#include <QApplication>
#include <QScrollArea>
#include <QTabWidget>

#include <cstdio>
#include <cstdlib>

#include "parser/save_analyse.h"
#include "saveio/save_loader.h"
#include "ui/qt/main_window.h"

namespace varnak::bench {
namespace {

// Reads four bytes as little-endian whatever the host's byte order; bytes 01 02 00 00 give 0x0201,
// that is 513.
uint32_t LE32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

void QuietenOffscreenPlatform() {
  // Installing a null handler hands back the one in place, and the static keeps it from the first
  // call on, so a second call still forwards to that handler rather than to the filter.
  static const QtMessageHandler standard = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only messages holding this text are dropped; every other message reaches the handler that
    // was in place before.
    if (!text.contains(QLatin1String("does not support propagateSizeHints"))) standard(type, context, text);
  });
}

void Require(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "varnak_bench: %s\n", what.c_str());
  // Writes the reason to stderr and exits with status 1, so a caller never sees a return when ok
  // is false.
  std::exit(1);
}

size_t Floor::Run(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  Require(in != nullptr, "cannot open " + path);
  std::fseek(in, 0, SEEK_END);
  const long size = std::ftell(in);
  std::fseek(in, 0, SEEK_SET);
  file_.resize(static_cast<size_t>(size));
  const size_t got = std::fread(file_.data(), 1, file_.size(), in);
  std::fclose(in);
  Require(got == file_.size(), "cannot read " + path);

  // The stream comes in length-prefixed chunks; zlib's one-call inflate wants it whole.
  const int32_t start = FindStreamStart(file_);
  // The stream's first chunk has its 4-byte length just before start, so a start below 4 leaves no
  // room for that length and the file is refused.
  Require(start >= 4, path + " holds no stream");
  joined_.clear();
  // Each chunk is a 4-byte little-endian length followed by that many bytes; a chunk of length 100
  // at offset 20 copies bytes 24 to 123 and the next length is read at 124. A length below 1, or
  // fewer than 4 bytes left, ends the walk.
  for (size_t at = static_cast<size_t>(start) - 4; at + 4 <= file_.size();) {
    const auto length = static_cast<int32_t>(LE32(file_.data() + at));
    if (length < 1) break;
    // A last chunk that claims more than the file holds is cut to what is there; at then moves
    // past the end and the loop stops.
    const size_t take = std::min(static_cast<size_t>(length), file_.size() - at - 4);
    joined_.insert(joined_.end(), file_.begin() + static_cast<std::ptrdiff_t>(at + 4),
                   file_.begin() + static_cast<std::ptrdiff_t>(at + 4 + take));
    at += 4 + static_cast<size_t>(length);
  }

  // The body buffer is allocated once at its largest size and reused, so only the first run pays
  // for it; a stream that inflates past kMaxInflatedBody fails Require.
  if (body_ == nullptr) {
    bodyCapacity_ = static_cast<size_t>(kMaxInflatedBody);
    body_.reset(new uint8_t[bodyCapacity_]);
  }
#ifdef VARNAK_HAVE_LIBDEFLATE
  if (with_ == With::LoadsInflater) {
    // One decompressor serves every Floor for the whole process.
    static libdeflate_decompressor* const decompressor = libdeflate_alloc_decompressor();
    size_t inflated = 0;
    const libdeflate_result rc = libdeflate_zlib_decompress(decompressor, joined_.data(), joined_.size(),
                                                            body_.get(), bodyCapacity_, &inflated);
    Require(rc == LIBDEFLATE_SUCCESS, path + " does not inflate");
    return inflated;
  }
#endif
  // uncompress reads the capacity from inflated and writes the inflated length back into it.
  uLongf inflated = static_cast<uLongf>(bodyCapacity_);
  const int rc = uncompress(body_.get(), &inflated, joined_.data(), static_cast<uLong>(joined_.size()));
  Require(rc == Z_OK, path + " does not inflate");
  return static_cast<size_t>(inflated);
}

size_t Load::Run(const std::string& path) {
  LoadedSave loaded = LoadSaveFile(path);
  Require(loaded.Ok, loaded.Error);
  // model_ is empty on the first run, so the first parse is handed null and each later parse the
  // model it replaces.
  model_ = SaveAnalyse(loaded.Image, GameScoreFactors{}, model_.get());
  RecycleImage(std::move(loaded.Image));
  return model_->ReplayLog.size();
}

// Any error or warning the form raises ends the run; a warning is reported by its English text.
void QuietHost::ShowError(const std::string& message) { Require(false, message); }
void QuietHost::ShowWarning(const ui::WindowText& message) { Require(false, message.English()); }

void HeadlessLoad(ui::TForm1& form, const std::string& path) {
  form.LoadFile(path);
  // A load counts only if it succeeded and raised no warnings.
  Require(form.LastLoad().Ok && form.LastLoad().Warnings.empty(), path + " did not load cleanly");
}

std::unique_ptr<gui::MainWindow> StartDesktopWindow() {
  auto window = std::make_unique<gui::MainWindow>();
  window->show();
  // Runs the pending events so the first layout and paint happen before the window is returned.
  QApplication::processEvents();
  return window;
}

void LoadIntoDesktopWindow(gui::MainWindow& window, const std::string& path) {
  window.LoadFile(path);
  Require(window.Form().LastLoad().Ok && window.Form().LastLoad().Warnings.empty(),
          path + " did not load cleanly");
  // The shown page's paint happens here, inside the timed call, before it returns.
  QApplication::processEvents();
}

namespace {

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
 public:
  // Returning false lets every event through; the filter only counts paints.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++Count;
    return false;
  }
  int Count = 0;
};

}  // namespace

void PaintEveryPage(gui::MainWindow& window) {
  QTabWidget* pages = window.PageControl();
  for (int i = 0; i < pages->count(); ++i) {
    if (!pages->isTabVisible(i)) continue;
    // A page already on the screen is painted again only where it changed.
    const bool shown = pages->currentIndex() == i;
    pages->setCurrentIndex(i);
    // The page is laid out and painted into the window's backing store as on a screen.
    PaintCounter painted;
    // Each tab's widget is taken as a QScrollArea, and the filter goes on the page inside it.
    QWidget* page = static_cast<QScrollArea*>(pages->currentWidget())->widget();
    page->installEventFilter(&painted);
    QApplication::processEvents();
    page->removeEventFilter(&painted);
    // A page that was already current may get no paint event, so only a page newly shown must have
    // been painted.
    Require(painted.Count > 0 || shown, "a page was not painted");
  }
}

}  // namespace varnak::bench
