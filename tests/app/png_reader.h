// A PNG read back by libpng's own simplified reader, as RGB.
#pragma once

#include <png.h>

#include <string>

#include "ui/controls.h"

namespace varnak::fixture {

inline bool ReadBack(const std::string& path, ui::MapPicture& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  out.Width = static_cast<int32_t>(image.width);
  out.Height = static_cast<int32_t>(image.height);
  out.Rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.Rgb.data(), 0, nullptr) != 0;
}

}  // namespace varnak::fixture
