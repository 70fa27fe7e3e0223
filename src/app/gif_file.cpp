/*
 * Writes a looping animated GIF through giflib or, in a build without giflib, makes every call
 * fail with a message saying no GIF can be written. A GifAnimation is opened once, into a file or
 * into a byte vector, then given frames one by one with AddFrame, and finished with Close. Each
 * plot of a frame becomes a block of scale x scale identical pixels. The Writer holds giflib's
 * handle and the output, and giflib passes every byte it produces through Writer::Output. In the
 * giflib build any failure resets the Writer, so later calls report that nothing is open.
 */
#include "app/gif_file.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "saveio/platform.h"

#ifdef VARNAK_HAVE_GIF
#include <gif_lib.h>
#endif

namespace varnak::app {

#ifdef VARNAK_HAVE_GIF

namespace {

// GIF keeps widths and heights in 16 bits.
constexpr int64_t kMostGifSide = 65535;

// Turns a giflib error code into giflib's own message, or into "error N" when giflib has no text
// for that code.
std::string GifWords(int error) {
  const char* words = GifErrorString(error);
  return words != nullptr ? words : "error " + std::to_string(error);
}

}  // namespace

// What one open animation writes through: OpenFile sets File and OpenMemory sets Memory, Gif is
// giflib's handle, and WriteFailed records a short fwrite so that the messages then leave out
// giflib's error code.
struct GifAnimation::Writer {
  std::FILE* File = nullptr;
  std::vector<uint8_t>* Memory = nullptr;
  GifFileType* Gif = nullptr;
  bool WriteFailed = false;
  // Reused for every line of every frame: Open sizes it to the scaled width, so AddFrame allocates
  // nothing per line.
  std::vector<GifPixelType> Row;  // one row of pixels, scaled

  // Runs when the Writer is reset after a failure, or when an animation is destroyed without
  // Close, and ignores errors. The giflib handle goes first because closing it may still write
  // through Output into File. Close sets both to null beforehand, so nothing is closed twice.
  ~Writer() {
    if (Gif != nullptr) {
      int error = 0;
      EGifCloseFile(Gif, &error);
    }
    if (File != nullptr) std::fclose(File);
  }

  // giflib's output callback, with UserData being the Writer given to EGifOpen. In memory the
  // bytes are appended. For a file, a short fwrite sets WriteFailed and returns 0, which giflib
  // takes as a failed write.
  static int Output(GifFileType* gif, const GifByteType* bytes, int count) {
    auto* self = static_cast<Writer*>(gif->UserData);
    if (count <= 0) return 0;
    const auto n = static_cast<size_t>(count);
    if (self->Memory != nullptr) {
      self->Memory->insert(self->Memory->end(), bytes, bytes + n);
      return count;
    }
    if (std::fwrite(bytes, 1, n, self->File) != n) {
      self->WriteFailed = true;
      return 0;
    }
    return count;
  }
};

bool GifAvailable() { return true; }

GifAnimation::GifAnimation() = default;
GifAnimation::~GifAnimation() = default;

// name_ is set before Fits because the size message names the output. Fits runs before the file is
// created, so a map too large for a GIF leaves no empty file behind.
bool GifAnimation::OpenFile(const std::string& path, int32_t width, int32_t height, int32_t scale,
                            std::span<const ui::Color> colours, std::string& why) {
  writer_.reset();
  name_ = path;
  if (!Fits(width, height, scale, colours, why)) return false;  // before the file is made
  std::FILE* file = OpenFileForWriting(path);
  if (file == nullptr) {
    why = "cannot open " + path + " for writing";
    return false;
  }
  writer_ = std::make_unique<Writer>();
  writer_->File = file;
  return Open(width, height, scale, colours, why);
}

// Bytes are appended after whatever `memory` already holds, and they keep arriving until Close, so
// the vector must outlive the animation.
bool GifAnimation::OpenMemory(std::vector<uint8_t>& memory, int32_t width, int32_t height, int32_t scale,
                              std::span<const ui::Color> colours, std::string& why) {
  writer_ = std::make_unique<Writer>();
  writer_->Memory = &memory;
  name_ = "the GIF in memory";
  return Open(width, height, scale, colours, why);
}

// Rejects an empty map, a scale of zero or less, and a palette of 0 or more than 256 colours,
// since indexes are 8-bit. The products are taken in 64 bits so that they cannot overflow.
// Example: 200 x 100 plots at scale 400 give 80000 x 40000 pixels, which is over 65535, so the
// call fails.
bool GifAnimation::Fits(int32_t width, int32_t height, int32_t scale, std::span<const ui::Color> colours,
                        std::string& why) const {
  if (width <= 0 || height <= 0 || scale <= 0 || colours.empty() || colours.size() > 256) {
    why = "there is no map to write";
    return false;
  }
  const int64_t w = int64_t{width} * scale, h = int64_t{height} * scale;
  if (w > kMostGifSide || h > kMostGifSide) {
    why = "a picture of " + std::to_string(w) + " x " + std::to_string(h) +
          " pixels is larger than a GIF can be (65535 x 65535): " + name_ + " was not written";
    return false;
  }
  return true;
}

// Needs writer_ already made by OpenFile or OpenMemory. It writes the whole header at once, the
// screen with its colour table and then the loop block, so that frames can follow directly.
bool GifAnimation::Open(int32_t width, int32_t height, int32_t scale, std::span<const ui::Color> colours,
                        std::string& why) {
  frames_ = 0;
  if (!Fits(width, height, scale, colours, why)) {
    writer_.reset();
    return false;
  }
  const int64_t w = int64_t{width} * scale, h = int64_t{height} * scale;
  width_ = width;
  height_ = height;
  scale_ = scale;
  colours_ = colours.size();

  int error = 0;
  writer_->Gif = EGifOpen(writer_.get(), &Writer::Output, &error);
  if (writer_->Gif == nullptr) {
    why = "cannot write the GIF " + name_ + ": " + GifWords(error);
    writer_.reset();
    return false;
  }
  // A colour table holds a power of two of entries; those past the picture's stay black.
  int size = 2;
  while (static_cast<size_t>(size) < colours.size()) size *= 2;
  // Example: with 5 colours, size doubles from 2 to 4 to 8, so entries 5 to 7 stay black.
  std::vector<GifColorType> table(static_cast<size_t>(size), GifColorType{0, 0, 0});
  for (size_t i = 0; i < colours.size(); ++i) table[i] = {colours[i].R, colours[i].G, colours[i].B};
  ColorMapObject* map = GifMakeMapObject(size, table.data());
  if (map == nullptr) {
    why = "cannot write the GIF " + name_ + ": out of memory";
    writer_.reset();
    return false;
  }
  GifFileType* gif = writer_->Gif;
  EGifSetGifVersion(gif, true);  // the frames' delays and the loop are GIF89a
  // 8 is the colour resolution in bits and 0 is the background colour index.
  const bool started = EGifPutScreenDesc(gif, static_cast<int>(w), static_cast<int>(h), 8, 0, map) == GIF_OK;
  // The screen descriptor keeps its own copy of the colour map, so this one is freed whether or
  // not the call succeeded.
  GifFreeMapObject(map);
  // The loop: Netscape's application block, played forever.
  static const GifByteType kNetscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
  static const GifByteType kForever[] = {1, 0, 0};
  // The application block is written as a leader, the identifier block, the loop sub-block and a
  // trailer. The chain stops at the first call that fails.
  if (!started || EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) != GIF_OK ||
      EGifPutExtensionBlock(gif, sizeof kNetscape, kNetscape) != GIF_OK ||
      EGifPutExtensionBlock(gif, sizeof kForever, kForever) != GIF_OK || EGifPutExtensionTrailer(gif) != GIF_OK) {
    why = "cannot write the GIF " + name_ + (writer_->WriteFailed ? std::string() : ": " + GifWords(gif->Error));
    writer_.reset();
    return false;
  }
  // One scaled row holds the width in plots times scale pixels.
  writer_->Row.resize(static_cast<size_t>(w));
  return true;
}

// Checks the picture against the size and palette fixed by Open. It then writes a control
// extension carrying the delay, an image descriptor covering the whole screen, and each plot row
// repeated scale times. Frames have no transparency and are not disposed, so each frame fully
// covers the one before it.
bool GifAnimation::AddFrame(const ui::IndexedPicture& picture, uint16_t delayCentiseconds, std::string& why) {
  if (!writer_) {
    why = name_ + " is not open for writing";
    return false;
  }
  const auto width = static_cast<size_t>(width_);
  if (picture.Width != width_ || picture.Height != height_ ||
      picture.Index.size() != width * static_cast<size_t>(height_)) {
    why = "a frame of " + std::to_string(picture.Width) + " x " + std::to_string(picture.Height) +
          " plots does not fit an animation of " + std::to_string(width_) + " x " + std::to_string(height_);
    writer_.reset();
    return false;
  }
  // Indexes must lie below the palette size given to Open, not merely below the padded table size.
  if (std::any_of(picture.Index.begin(), picture.Index.end(), [this](uint8_t i) { return i >= colours_; })) {
    why = "a frame uses a colour the animation's table does not have";
    writer_.reset();
    return false;
  }
  GifFileType* gif = writer_->Gif;
  GraphicsControlBlock control{};
  control.DisposalMode = DISPOSE_DO_NOT;
  control.UserInputFlag = false;
  control.DelayTime = delayCentiseconds;
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  GifByteType extension[4];
  const size_t length = EGifGCBToExtension(&control, extension);
  const auto scale = static_cast<size_t>(scale_);
  bool ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, static_cast<int>(width * scale), static_cast<int>(height_ * scale_), false,
                             nullptr) == GIF_OK;
  std::vector<GifPixelType>& row = writer_->Row;
  for (size_t y = 0; ok && y < static_cast<size_t>(height_); ++y) {
    const uint8_t* plots = picture.Index.data() + y * width;
    // Example: at scale 3, plots a and b fill the row as a a a b b b. That row is then written 3
    // times, so each plot row becomes 3 pixel lines.
    for (size_t x = 0; x < width; ++x) std::fill_n(row.begin() + static_cast<std::ptrdiff_t>(x * scale), scale, plots[x]);
    for (size_t copy = 0; ok && copy < scale; ++copy)
      ok = EGifPutLine(gif, row.data(), static_cast<int>(row.size())) == GIF_OK;
  }
  if (!ok) {
    why = "cannot write the GIF " + name_ + (writer_->WriteFailed ? std::string() : ": " + GifWords(gif->Error));
    writer_.reset();
    return false;
  }
  // Counts only frames that were written completely.
  ++frames_;
  return true;
}

// Closes giflib first, which may still write the trailer through Output, and then the file, whose
// fclose reports a failed flush. Every outcome resets writer_. giflib's error code is added only
// when giflib failed and no write had failed.
bool GifAnimation::Close(std::string& why) {
  if (!writer_) {
    why = name_ + " is not open for writing";
    return false;
  }
  int error = 0;
  const bool closed = EGifCloseFile(writer_->Gif, &error) == GIF_OK;
  writer_->Gif = nullptr;
  const bool flushed = writer_->File == nullptr || std::fclose(writer_->File) == 0;
  writer_->File = nullptr;
  const bool failed = writer_->WriteFailed;
  writer_.reset();
  if (!closed || !flushed || failed) {
    why = "cannot write the GIF " + name_ + (closed || failed ? std::string() : ": " + GifWords(error));
    return false;
  }
  return true;
}

#else

// Without giflib the Writer is empty, and each operation fails with one message naming the output.
struct GifAnimation::Writer {};

bool GifAvailable() { return false; }

GifAnimation::GifAnimation() = default;
GifAnimation::~GifAnimation() = default;

namespace {
std::string NoGiflib(const std::string& what) {
  return "this build cannot write GIF files (no giflib): " + what + " was not written";
}
}  // namespace

bool GifAnimation::OpenFile(const std::string& path, int32_t, int32_t, int32_t, std::span<const ui::Color>,
                            std::string& why) {
  name_ = path;
  why = NoGiflib(path);
  return false;
}
bool GifAnimation::OpenMemory(std::vector<uint8_t>&, int32_t, int32_t, int32_t, std::span<const ui::Color>,
                              std::string& why) {
  why = NoGiflib("the GIF in memory");
  return false;
}
bool GifAnimation::Open(int32_t, int32_t, int32_t, std::span<const ui::Color>, std::string& why) {
  why = NoGiflib(name_);
  return false;
}
bool GifAnimation::Fits(int32_t, int32_t, int32_t, std::span<const ui::Color>, std::string& why) const {
  why = NoGiflib(name_);
  return false;
}
bool GifAnimation::AddFrame(const ui::IndexedPicture&, uint16_t, std::string& why) {
  why = NoGiflib(name_);
  return false;
}
bool GifAnimation::Close(std::string& why) {
  why = NoGiflib(name_);
  return false;
}

#endif

// Every frame uses the first map's columns and rows, so AddFrame refuses a later map of another
// size and the writing stops there. The delay is clamped and rounded to hundredths: 125 gives (125
// + 5) / 10 = 13, and 655350 gives 65535, the largest 16-bit value.
bool WriteTimelapse(const std::string& path, std::span<const KeptMap* const> maps, const ui::ModeColours& colours,
                    int32_t scale, int32_t delayMs, std::string& why) {
  if (maps.empty()) {
    why = "no frame to write: " + path + " was not written";
    return false;
  }
  const KeptMap& first = *maps.front();
  const auto delay = static_cast<uint16_t>((std::clamp(delayMs, 0, 655350) + 5) / 10);
  GifAnimation gif;
  // began records whether a file may exist, so only a started file is removed. OpenFile fails
  // before creating anything when the map is too large.
  const bool began = gif.OpenFile(path, first.Columns, first.Rows, scale, colours.Colours, why);
  bool written = began;
  // codes and picture are reused for every frame instead of being rebuilt.
  PlotCodes codes;
  ui::IndexedPicture picture;
  for (size_t k = 0; written && k < maps.size(); ++k) {
    maps[k]->Unpack(codes);
    ui::DrawMapIndexes(codes, colours, picture);
    written = gif.AddFrame(picture, delay, why);
  }
  if (written) written = gif.Close(why);
  // A failure in Close also removes the file, because the animation it holds is unfinished.
  if (!written && began) {
    std::error_code ignored;  // a file begun and not finished is no GIF: take it away
    std::filesystem::remove(PathFromUtf8(path), ignored);
  }
  return written;
}

}  // namespace varnak::app
