// The parameter editor's rows: one for each parameter of a lens object, or of the flare itself.
#pragma once

#include <memory>

#include "editor/controls/control.h"
#include "editor/panels/parameter_rules.h"
#include "flare/document.h"

class NBObjectControls : public KRPanel {
public:
    NBObjectControls(KRObject* parent, NimbrelInterface& owner);

    // Builds the rows anew. Their controls point into `list`, which is kept alive for as long as they are.
    void SetParameters(std::shared_ptr<LensObject> list);

    // Greys out what has no effect under the present values. Does not repaint.
    void ApplyParameterRules();

    void OnSize() override;

private:
    void AddControls(KRObject* row, int32_t index);
    void OnControlChanged(int32_t index, NBControl& sender);
    void OnColorPicked(int32_t index, NBControl& sender);

    NimbrelInterface& owner_;
    std::shared_ptr<LensObject> edited_;
    ColorSwitches savedColorSwitches_{};  // for a cancelled pick to put back
};
