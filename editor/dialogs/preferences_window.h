// The "Preferences" dialog. It edits copies, and OK applies them.
#pragma once

#include <string>

#include "framework/window.h"

class NimbrelInterface;

class NBPreferences : public KRWindow {
public:
    NBPreferences(KRObject* parent, NimbrelInterface& owner);

private:
    void AddCheckBoxes();
    void ApplyEditorOptions();
    void ApplyGpuOptions();

    void OnPaint() override;
    void OnPathButton(KRMouseKind kind);
    void OnButton(KRMouseKind kind);

    NimbrelInterface& owner_;
    std::string presetsPath_;

    // What the check boxes are bound to.
    int32_t resetWindows_ = 0;
    int32_t showAnimation_;
    int32_t defaultScreen_;
    int32_t useHostPicker_;
    int32_t checkGpuErrors_;
    int32_t disableGpu_;
    int32_t reinitializeGpu_ = 0;
};
