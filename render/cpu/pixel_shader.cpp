#include "render/cpu/pixel_shader.h"

#include <numbers>

namespace Render {
namespace {

// Turns of the colour wave for each loop. Both waves are inverted by running them backwards.
float TurnsPerLoop(const Palette& palette) {
    constexpr float kGradientLoop = 6.28318 / (2 * std::numbers::pi);
    const float turns = palette.spectrumColor == SpectrumColor::Gradient ? kGradientLoop : 1;
    return palette.spectrumInvert ? -turns : turns;
}

}  // namespace

PixelShader::PixelShader(const Palette& palette, const Completion& completion)
    : color_(palette.color),
      towardsColor2_(palette.color2 - palette.color),
      loops_(palette.spectrumLoops * TurnsPerLoop(palette)),
      offset_(palette.spectrumOffset * TurnsPerLoop(palette)),
      reach_(completion.reach),
      fadeRate_(completion.FadeRate()),
      spectrumColor_(palette.spectrumColor),
      partial_(completion.IsPartial()) {}

}  // namespace Render
