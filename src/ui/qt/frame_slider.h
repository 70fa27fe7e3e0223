// A slider with the line that says what its position shows (the History page's frames).
#pragma once

#include <QWidget>

#include <functional>

#include "ui/controls.h"

class QLabel;
class QSlider;

namespace varnak::gui {

class FrameSlider : public QWidget {
 public:
  // `moved` hears each position the user moves the slider to, never one Show sets.
  explicit FrameSlider(std::function<void(int)> moved);
  void Show(const ui::SliderControl& state);
  QSlider* Slider() const { return slider_; }
  QLabel* Caption() const { return caption_; }

 private:
  QSlider* slider_;
  QLabel* caption_;
};

}  // namespace varnak::gui
