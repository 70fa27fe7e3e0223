// The GIF writer, read back by giflib's own reader.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/gif_file.h"
#include "support/case_name.h"
#include "support/container.h"

#ifdef VARNAK_HAVE_GIF
#include "app/gif_reader.h"
#endif

namespace varnak {
namespace {

// A picture whose neighbouring pixels differ, over `colours` entries.
ui::IndexedPicture Stripes(int32_t width, int32_t height, size_t colours, int shift) {
  // Each index is (3x + 5y + shift) mod colours, so each frame's shift gives it other indices;
  // with 2 colours, plot (1, 0) at shift 0 is 1.
  ui::IndexedPicture picture{width, height, {}};
  for (int32_t y = 0; y < height; ++y)
    for (int32_t x = 0; x < width; ++x)
      picture.Index.push_back(static_cast<uint8_t>(static_cast<size_t>(x * 3 + y * 5 + shift) % colours));
  return picture;
}

// Entry i has red i and green 255 - i, so the first 256 entries are all distinct.
std::vector<ui::Color> Colours(size_t n) {
  std::vector<ui::Color> colours;
  for (size_t i = 0; i < n; ++i)
    colours.push_back({static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), static_cast<uint8_t>(i * 7)});
  return colours;
}

#ifdef VARNAK_HAVE_GIF

struct AnimationCase {
  const char* name;
  int32_t width, height, scale;
  size_t colours;
  uint16_t delay;
};

class GifFile : public testing::TestWithParam<AnimationCase> {};

// Three frames are written into memory and read back with giflib. Each must equal its indexed
// picture spelt out through the same table and enlarged by scale, with its delay unchanged.
TEST_P(GifFile, HoldsEveryFrameExactlyWithItsDelayAndLoops) {
  const AnimationCase& c = GetParam();
  const std::vector<ui::Color> colours = Colours(c.colours);
  ui::ModeColours mode;
  mode.Colours = colours;
  std::vector<uint8_t> bytes;
  app::GifAnimation gif;
  std::string why;
  ASSERT_TRUE(gif.OpenMemory(bytes, c.width, c.height, c.scale, colours, why)) << why;
  for (int frame = 0; frame < 3; ++frame)
    ASSERT_TRUE(gif.AddFrame(Stripes(c.width, c.height, c.colours, frame), c.delay, why)) << why;
  ASSERT_TRUE(gif.Close(why)) << why;
  const fixture::ReadGif back = fixture::ReadGifMemory(bytes);
  ASSERT_TRUE(back.Ok);
  EXPECT_TRUE(back.Loops);
  EXPECT_EQ(back.Width, c.width * c.scale);
  EXPECT_EQ(back.Height, c.height * c.scale);
  ASSERT_EQ(back.Frames.size(), 3u);
  for (int frame = 0; frame < 3; ++frame) {
    const ui::MapPicture expected = fixture::Scaled(ui::SpellOut(Stripes(c.width, c.height, c.colours, frame), mode), c.scale);
    EXPECT_TRUE(back.Frames[static_cast<size_t>(frame)].Picture.Rgb == expected.Rgb) << frame;
    EXPECT_EQ(back.Frames[static_cast<size_t>(frame)].DelayCentiseconds, c.delay);
  }
}

// Delays of 0 and 65535 are the ends of the uint16_t range, and 209 colours is not a power of two.
INSTANTIATE_TEST_SUITE_P(Animations, GifFile,
                         testing::Values(AnimationCase{"OnePlotTwoColours", 1, 1, 1, 2, 50},
                                         AnimationCase{"ThreeColoursPaddedToFour", 7, 5, 3, 3, 0},
                                         AnimationCase{"AllOf256Colours", 40, 30, 1, 256, 65535},
                                         AnimationCase{"TallAndScaled", 3, 90, 4, 209, 25}),
                         fixture::CaseName());

// A frame one index short fails the size check although its stated size is right, and after that
// failure the animation refuses further frames.
TEST(GifFile, RefusesWhatWouldWriteOutsideAPictureOrItsTable) {
  const std::vector<ui::Color> colours = Colours(5);
  std::string why;
  {
    std::vector<uint8_t> bytes;
    app::GifAnimation gif;
    ASSERT_TRUE(gif.OpenMemory(bytes, 4, 3, 2, colours, why));
    ui::IndexedPicture wrong = Stripes(4, 3, 5, 0);
    wrong.Index.pop_back();  // a buffer short of its size
    EXPECT_FALSE(gif.AddFrame(wrong, 10, why));
    EXPECT_EQ(why, "a frame of 4 x 3 plots does not fit an animation of 4 x 3");
    EXPECT_FALSE(gif.AddFrame(Stripes(4, 3, 5, 0), 10, why));  // nothing more after a failure
    EXPECT_EQ(why, "the GIF in memory is not open for writing");
  }
  // Stripes(3, 4) has the wrong shape, and Stripes(4, 3, 6, 5) reaches index 5 of a 5-entry table.
  // Only the second message is checked, as why keeps the last failure.
  for (const ui::IndexedPicture& bad : {Stripes(3, 4, 5, 0), Stripes(4, 3, 6, 5)}) {
    std::vector<uint8_t> bytes;
    app::GifAnimation gif;
    ASSERT_TRUE(gif.OpenMemory(bytes, 4, 3, 1, colours, why));
    EXPECT_FALSE(gif.AddFrame(bad, 10, why));
  }
  EXPECT_EQ(why, "a frame uses a colour the animation's table does not have");

  app::GifAnimation gif;
  std::vector<uint8_t> bytes;
  // Width 500 at scale 132 is 66000 pixels, past the 65535 limit, while scale 131 gives 65500 and
  // opens. A zero width, 257 colours or an empty table are refused too.
  EXPECT_FALSE(gif.OpenMemory(bytes, 500, 500, 132, colours, why));
  EXPECT_EQ(why, "a picture of 66000 x 66000 pixels is larger than a GIF can be (65535 x 65535): the GIF in memory was not written");
  EXPECT_TRUE(gif.OpenMemory(bytes, 500, 500, 131, colours, why)) << why;
  EXPECT_FALSE(gif.OpenMemory(bytes, 0, 5, 1, colours, why));
  EXPECT_FALSE(gif.OpenMemory(bytes, 5, 5, 1, Colours(257), why));
  EXPECT_FALSE(gif.OpenMemory(bytes, 5, 5, 1, {}, why));
  EXPECT_EQ(why, "there is no map to write");

  // A path below a regular file cannot be created, so OpenFile fails and its message names the
  // path.
  const std::string file = fixture::TempPath("gif-not-a-folder");
  fixture::WriteFile(file, {1});
  const std::string nowhere = file + "/map.gif";
  EXPECT_FALSE(gif.OpenFile(nowhere, 5, 5, 1, colours, why));
  EXPECT_EQ(why, "cannot open " + nowhere + " for writing");
}

#else

// Without VARNAK_HAVE_GIF, the build reports GIF as unavailable, and OpenFile fails with a message
// naming the file.
TEST(GifFile, SaysThatThisBuildCannotWriteGif) {
  EXPECT_FALSE(app::GifAvailable());
  app::GifAnimation gif;
  std::string why;
  EXPECT_FALSE(gif.OpenFile("map.gif", 4, 3, 1, Colours(3), why));
  EXPECT_EQ(why, "this build cannot write GIF files (no giflib): map.gif was not written");
}

#endif

}  // namespace
}  // namespace varnak
