#include "flare/default_flare.h"
#include "tests/render/render_fixture.h"
#include "tests/support/pictures.h"

namespace {

using FrameCycle = RenderTest;

TEST_F(FrameCycle, DrawsTheDefaultFlareOnBothPaths) {
    FlareDocument document;
    ASSERT_EQ(document.Unflatten(DefaultFlareBlob), PF_Err_NONE);
    for (const Path path : kBothPaths) {
        const standin::Picture picture = Render(document, path, 960, 540);
        EXPECT_GT(picture.At(301, 155).green, 0.6f);
        EXPECT_LT(picture.At(950, 10).green, 0.2f);
        KeepPicture(std::string("default_flare_") + NameOf(path), picture);
    }
}

}  // namespace
