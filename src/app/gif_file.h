// The map through time as an animated GIF, written frame by frame by giflib.
//
// Every frame is an indexed picture of the map in one table of at most 256 colours, so a
// frame holds exactly the pixels of the PNG that `--export` writes of the same save.
// giflib is optional (a build without it says that it cannot write GIF files, as WritePng
// does without libpng).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "analysis/kept_map.h"
#include "ui/controls.h"
#include "ui/world_map.h"

namespace varnak::app {

// Whether this build can write GIF files.
bool GifAvailable();

// A looping animation, one frame after the other. Each call returns false, with the
// reason in `why`, when it could not do its part; the animation then writes nothing more.
class GifAnimation {
 public:
  GifAnimation();
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // Starts an animation of pictures `width` x `height` (each plot `scale` x `scale`
  // pixels) in `colours`, into the file at `path` (UTF-8), or into `memory`.
  bool OpenFile(const std::string& path, int32_t width, int32_t height, int32_t scale,
                std::span<const ui::Color> colours, std::string& why);
  bool OpenMemory(std::vector<uint8_t>& memory, int32_t width, int32_t height, int32_t scale,
                  std::span<const ui::Color> colours, std::string& why);
  // Adds `picture`, shown for `delayCentiseconds`. It must have the size the animation
  // was opened with and only indexes into its colours.
  bool AddFrame(const ui::IndexedPicture& picture, uint16_t delayCentiseconds, std::string& why);
  // Ends the animation and closes the file.
  bool Close(std::string& why);
  int32_t Frames() const { return frames_; }

 private:
  struct Writer;
  bool Fits(int32_t width, int32_t height, int32_t scale, std::span<const ui::Color> colours, std::string& why) const;
  bool Open(int32_t width, int32_t height, int32_t scale, std::span<const ui::Color> colours, std::string& why);
  std::unique_ptr<Writer> writer_;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t scale_ = 1;
  size_t colours_ = 0;
  int32_t frames_ = 0;
  std::string name_;  // what the messages call the output
};

// The map through time: `maps` (in order, all of the first one's size) as a looping
// animation at `path`, each frame the World picture in `colours`, each plot `scale` x
// `scale` pixels, shown `delayMs` (in hundredths of a second, as GIF counts). False, with
// why, when it could not be written; a file begun is then taken away. The one writer of
// `varnak-report --timelapse` and the desktop's "Export timelapse..." (ui::TimelapseWriter).
bool WriteTimelapse(const std::string& path, std::span<const KeptMap* const> maps, const ui::ModeColours& colours,
                    int32_t scale, int32_t delayMs, std::string& why);

}  // namespace varnak::app
