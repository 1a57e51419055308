// A texture's name. A click opens a menu of the glass images, or the browser of the element images.
#pragma once

#include <vector>

#include "editor/controls/control.h"

struct TextureEntry;

class NBTextureBox : public NBControl {
public:
    NBTextureBox(KRObject* parent, NimbrelInterface& owner, KRPoint position, KRSize size, TextureList list,
                 TextureValue* value, const uint8_t* state);

    void OnPaint() override;
    void OnMouse(KRMouseKind kind) override;

private:
    const std::vector<TextureEntry>& Entries() const;
    int32_t ShownIndex() const;
    void ChooseFromMenu();
    void ChooseInBrowser();
    void Store(int32_t index);

    const TextureList list_;
    TextureValue* const value_;
};
