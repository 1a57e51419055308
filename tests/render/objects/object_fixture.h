// A running renderer with an image for texture elements.
#pragma once

#include "framework/system/text.h"
#include "host/picture_files.h"
#include "tests/render/objects/scene.h"
#include "tests/render/render_fixture.h"

class ObjectTest : public RenderTest {
protected:
    // The only element image, so the one that objects start with: 128 x 64, the left half orange and the
    // right half a translucent blue.
    ObjectTest() {
        standin::Picture image(128, 64, 8);
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x)
                image.Set(x, y, x < 64 ? PF_PixelFloat{1, 1, 0.4f, 0} : PF_PixelFloat{0.2f, 0, 0, 1});
        }
        const std::string path = TestPath("Nimbrel Textures/Elements/two tones.png");
        PutFile(path, "");
        standin::SavePng(Utf8ToWide(path), image);
    }
};
