// What the families share on the GPU path: the uniforms of the common shader files, and batching.
#pragma once

#include <algorithm>
#include <bit>
#include <span>
#include <vector>

#include "render/gl/program.h"
#include "render/gl/shapes.h"
#include "render/objects/settings.h"

// A family's program in use, with the object's colours and aspect ratio set.
class ObjectProgram : public ActiveProgram {
public:
    ObjectProgram(const GlProgram& program, const ObjectSettings& settings);

    void SetCompletion(const Completion& completion) const;
    void SetOutline(const Outline& outline) const;

    // An array of vec4, from records of four floats.
    template <typename Record>
    void SetRecords(const char* name, std::span<const Record> records) const {
        std::vector<Float4> values;
        for (const Record& record : records) values.push_back(std::bit_cast<Float4>(record));
        Set(name, values);
    }
};

enum class Batches { Separate, Joined };  // a joined batch starts with the last record of the one before

// Calls `draw(first, count)` for runs of records that fit a uniform array of `limit`.
template <typename Draw>
void ForEachBatch(size_t records, int limit, Batches batches, Draw draw) {
    const int total = static_cast<int>(records);
    for (int first = 0; first < total; first += limit) {
        if (first > 0 && batches == Batches::Joined) --first;
        draw(first, std::min(total - first, limit));
    }
}
