/*
 * Copies an object's palette, aspect ratio, completion and outline into uniforms of the program
 * that the ActiveProgram base is built from, the first two on construction and the others when a
 * family sets them ahead of its draw calls.
 */
#include "render/objects/object_program.h"

ObjectProgram::ObjectProgram(const GlProgram& program, const ObjectSettings& settings)
    : ActiveProgram(program) {
    Set("spectrumColor", static_cast<int32_t>(settings.spectrumColor));
    Set("spectrumInvert", int32_t{settings.spectrumInvert});
    Set("spectrumLoops", settings.spectrumLoops);
    Set("spectrumOffset", settings.spectrumOffset);
    Set("color", settings.color);
    Set("color2", settings.color2);
    Set("aspectRatio", settings.aspectRatio);
}

void ObjectProgram::SetCompletion(const Completion& completion) const {
    Set("completion", completion.reach);
    Set("compSoft", completion.softness);
    Set("compOffset", completion.offset);
}

void ObjectProgram::SetOutline(const Outline& outline) const {
    Set("borderThick", outline.thickness);
    Set("borderSmooth", outline.feathering);
    Set("borderIntensity", outline.intensity);
}
