/*
 * Places a slider beside a caption label. User moves reach the callback through valueChanged,
 * while Show copies state in with signals blocked.
 */
#include "ui/qt/frame_slider.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/qt/qt_text.h"

namespace varnak::gui {

FrameSlider::FrameSlider(std::function<void(int)> moved)
    : slider_(new QSlider(Qt::Horizontal)), caption_(new QLabel()) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  slider_->setObjectName(QStringLiteral("Slider"));
  // With a page step of 1, a click in the groove moves one frame.
  slider_->setPageStep(1);
  // Minimum widths are measured in zero-digit widths of the label's font: sixteen for the slider
  // and twenty-two for the caption.
  slider_->setMinimumWidth(caption_->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0'))));
  caption_->setTextFormat(Qt::PlainText);  // the date is the save's text
  caption_->setMinimumWidth(caption_->fontMetrics().horizontalAdvance(QString(22, QLatin1Char('0'))));
  layout->addWidget(slider_, 1);
  layout->addWidget(caption_);
  connect(slider_, &QSlider::valueChanged, this, [moved = std::move(moved)](int value) { moved(value); });
}

void FrameSlider::Show(const ui::SliderControl& state) {
  // The block covers all of Show because setRange can clamp the value and emit valueChanged too.
  const QSignalBlocker blocker(slider_);
  if (slider_->minimum() != state.Minimum || slider_->maximum() != state.Maximum)
    slider_->setRange(state.Minimum, state.Maximum);
  if (slider_->value() != state.Value) slider_->setValue(state.Value);
  slider_->setEnabled(state.Enabled);
  // An empty caption in the state clears the label.
  const QString caption = state.Caption.Empty() ? QString() : Translated(state.Caption);
  if (caption_->text() != caption) caption_->setText(caption);
}

}  // namespace varnak::gui
