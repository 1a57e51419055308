// The parameter editor's rows: one for each parameter of a lens object, or of the flare itself.
// Windows are slow to make and to destroy, so rows are made from the top only as far as they are needed.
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
    void CreateRowsInView();
    void CreateAllRows();
    // Also of a row that is not made yet.
    int32_t RowTop(size_t index) const;

    // Greys out what has no effect under the present values. Does not repaint.
    void ApplyParameterRules();

    void SetPosition(KRPoint position) override;
    void OnSize() override;

private:
    void CreateRowsAbove(int32_t y);
    void AddControls(KRObject* row, int32_t index);
    void OnControlChanged(int32_t index, NBControl& sender);
    void OnColorPicked(int32_t index, NBControl& sender);

    NimbrelInterface& owner_;
    std::shared_ptr<LensObject> edited_;
    ColorSwitches savedColorSwitches_{};  // for a cancelled pick to put back
};
