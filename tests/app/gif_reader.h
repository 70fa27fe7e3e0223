// A GIF read back by giflib's own reader, every frame as RGB: what the tests compare
// with the pictures that were written.
#pragma once

#include <gif_lib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ui/controls.h"

namespace varnak::fixture {

// One frame as read back: the whole screen in RGB, and its delay, which stays -1 when
// DGifSavedExtensionToGCB finds no graphics control block for that frame.
struct GifFrame {
  ui::MapPicture Picture;
  int DelayCentiseconds = -1;
};

// Ok turns true only after every frame has been read; any early return leaves it false, with
// Frames holding whatever was read before the failure.
struct ReadGif {
  bool Ok = false;
  int Width = 0;
  int Height = 0;
  bool Loops = false;  // Netscape's block, played forever
  std::vector<GifFrame> Frames;
};

inline ReadGif ReadGifFrom(GifFileType* gif) {
  ReadGif read;
  if (gif == nullptr) return read;
  // The deleter closes the file on every return, including the one after a failing DGifSlurp.
  std::unique_ptr<GifFileType, void (*)(GifFileType*)> closer(gif, [](GifFileType* g) {
    int error = 0;
    DGifCloseFile(g, &error);
  });
  if (DGifSlurp(gif) != GIF_OK) return read;
  read.Width = gif->SWidth;
  read.Height = gif->SHeight;
  for (int i = 0; i < gif->ImageCount; ++i) {
    const SavedImage& image = gif->SavedImages[i];
    // A frame's own colour map takes precedence over the screen's global one.
    const ColorMapObject* map = image.ImageDesc.ColorMap != nullptr ? image.ImageDesc.ColorMap : gif->SColorMap;
    // Only frames that cover the whole screen from its top left corner are accepted, so each
    // frame's pixels map one to one onto the picture.
    if (map == nullptr || image.ImageDesc.Left != 0 || image.ImageDesc.Top != 0 ||
        image.ImageDesc.Width != read.Width || image.ImageDesc.Height != read.Height)
      return read;
    // Loops is set only by the NETSCAPE2.0 application block followed by the sub-block 1, 0, 0,
    // which is a loop count of zero; a block with any other count leaves Loops false.
    for (int e = 0; e + 1 < image.ExtensionBlockCount; ++e) {
      const ExtensionBlock& block = image.ExtensionBlocks[e];
      const ExtensionBlock& next = image.ExtensionBlocks[e + 1];
      if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
          std::memcmp(block.Bytes, "NETSCAPE2.0", 11) == 0 && next.ByteCount == 3 && next.Bytes[0] == 1 &&
          next.Bytes[1] == 0 && next.Bytes[2] == 0)
        read.Loops = true;
    }
    GifFrame frame;
    GraphicsControlBlock control{};
    if (DGifSavedExtensionToGCB(gif, i, &control) == GIF_OK) frame.DelayCentiseconds = control.DelayTime;
    frame.Picture.Width = read.Width;
    frame.Picture.Height = read.Height;
    // The product is taken in size_t so that large screens cannot overflow int; for example, 500 x
    // 500 gives 250000 indices.
    const size_t pixels = static_cast<size_t>(read.Width) * static_cast<size_t>(read.Height);
    for (size_t p = 0; p < pixels; ++p) {
      const int index = image.RasterBits[p];
      // An index past the map's colours ends the read with Ok false instead of reading outside
      // Colors.
      if (index >= map->ColorCount) return read;
      const GifColorType& c = map->Colors[index];
      frame.Picture.Rgb.insert(frame.Picture.Rgb.end(), {c.Red, c.Green, c.Blue});
    }
    read.Frames.push_back(std::move(frame));
  }
  read.Ok = true;
  return read;
}

inline ReadGif ReadGifFile(const std::string& path) {
  int error = 0;
  return ReadGifFrom(DGifOpenFileName(path.c_str(), &error));
}

inline ReadGif ReadGifMemory(const std::vector<uint8_t>& bytes) {
  struct Source {
    const std::vector<uint8_t>* Bytes;
    size_t At = 0;
  } source{&bytes};
  int error = 0;
  GifFileType* gif = DGifOpen(&source, [](GifFileType* g, GifByteType* out, int n) {
    auto* s = static_cast<Source*>(g->UserData);
    // A negative n is taken as 0, and the read is cut at the end of the buffer; At never passes
    // size(), so the subtraction cannot wrap.
    const size_t take = std::min(static_cast<size_t>(n < 0 ? 0 : n), s->Bytes->size() - s->At);
    std::memcpy(out, s->Bytes->data() + s->At, take);
    s->At += take;
    return static_cast<int>(take);
  }, &error);
  return ReadGifFrom(gif);
}

// `picture` with each pixel drawn `scale` x `scale`.
inline ui::MapPicture Scaled(const ui::MapPicture& picture, int scale) {
  ui::MapPicture big{picture.Width * scale, picture.Height * scale, {}};
  for (int32_t y = 0; y < big.Height; ++y)
    for (int32_t x = 0; x < big.Width; ++x) {
      // Integer division maps each scale x scale block back to one source pixel; at scale 4, big
      // pixel (5, 3) is taken from (1, 0).
      const ui::Color c = picture.Pixel(x / scale, y / scale);
      big.Rgb.insert(big.Rgb.end(), {c.R, c.G, c.B});
    }
  return big;
}

}  // namespace varnak::fixture
