// The window that shows the system report and copies it for a support request.
#pragma once

#include "framework/window.h"
#include "plugin/about/system_report.h"

class SystemInfo final : public KRWindow {
public:
    // Centred on its parent. Asking about the machine can take seconds.
    explicit SystemInfo(KRObject* parent);

    void OnPaint() override;

private:
    void CopyToClipboard(KRMouseKind kind);

    MachineFacts machine_;
};
