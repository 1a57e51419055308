// A picture that the host owns, in the form it hands to the plug-in.
#pragma once

#include "host/block.h"
#include "hostapi/pixels.h"

namespace standin {

class Picture {
public:
    // Transparent black at 8, 16 or 32 bits a channel, with `padding` unused pixels after each row but the
    // last. Throws std::bad_alloc.
    Picture(int width, int height, int bitDepth, int padding = 0);

    int Width() const { return world_.width; }
    int Height() const { return world_.height; }
    int BitDepth() const { return bitDepth_; }
    PF_EffectWorld& World() { return world_; }
    const PF_EffectWorld& World() const { return world_; }

    // White is 1 at any depth. Setting rounds to the nearest value that the depth has.
    PF_PixelFloat At(int x, int y) const;
    void Set(int x, int y, PF_PixelFloat color);
    void Fill(PF_PixelFloat color);

private:
    int bitDepth_;
    Block block_;
    PF_EffectWorld world_;
};

}  // namespace standin
