/*
 * Turns preferences into tagged binary records and back. Flatten writes the magic number, the
 * records and an End record; Unflatten walks them and hands each to ReadRecord, which overwrites a
 * field only if its data is long enough and passes the field's own check. Unknown tags are stepped
 * over by their length, so a file with additional records still loads. Tag numbers and stored
 * widths are the format itself: changing one makes existing files read differently.
 */
#include "editor/preferences_format.h"

#include <algorithm>

#include "framework/system/bytes.h"
#include "framework/system/text.h"

namespace {

using Bytes = std::span<const uint8_t>;
using PathField = std::array<char, kMaxPresetsPathBytes + 1>;

constexpr uint32_t kMagic = 0xF83DA24B;
constexpr int kMaxExtent = 32767;  // of a window

enum class Tag : uint16_t {
    End = 0,
    WindowPosition = 20,
    WindowSize = 21,
    WindowMaximised = 22,
    FirstPanelSize = 50,
    Layout = 60,
    FirstPanelVisible = 61,
    ShowPreviewAnimation = 100,
    DefaultBlendScreen = 101,
    UseHostColorPicker = 102,
    BrowserCategory = 103,
    CheckGpuErrors = 200,
    GpuDisabled = 201,
    PresetsPath = 300,
};

// Goes to and from the file as raw memory, so the order and width of these members are part of the
// format. The length counts the data alone, not the header.
struct RecordHeader {
    Tag tag;
    uint16_t length;
};

// Ids count from 1 here: id 1 gives 50 for a size and 61 for visibility, id 3 gives 52 and 63. Id
// 11 would give size tag 60, which is already Layout.
Tag PanelTag(Tag first, PanelId id) {
    return static_cast<Tag>(static_cast<int>(first) + static_cast<int>(id) - 1);
}

// Takes the bytes as they lie in memory, so it suits only trivially copyable types without
// pointers.
template <typename Data>
void Append(std::vector<uint8_t>& file, const Data& data) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&data);
    file.insert(file.end(), bytes, bytes + sizeof data);
}

// `Stored` is the flag's width in the file, one byte for window and panel flags and four for
// options; it must match what Flatten writes.
template <typename Stored>
void ReadFlag(Bytes data, bool& flag) {
    if (const auto stored = Peek<Stored>(data)) flag = *stored != 0;
}

void ReadSize(Bytes data, KRSize& size) {
    const auto isPossible = [](int extent) { return extent > 0 && extent <= kMaxExtent; };
    const auto stored = Peek<KRSize>(data);
    // Both extents must lie in 1 to 32767, or the whole size is dropped: 800 by 0 leaves the
    // present size as it was.
    if (stored && isPossible(stored->width) && isPossible(stored->height)) size = *stored;
}

void ReadCategory(Bytes data, BrowserCategory& category) {
    using enum BrowserCategory;
    const auto stored = Peek<BrowserCategory>(data);
    // An empty optional equals none of these, so data that is cut off fails here too.
    if (stored == Presets || stored == LensObjects || stored == CustomObjects) category = *stored;
}

void ReadPath(Bytes data, std::string& path) {
    auto stored = Peek<PathField>(data);
    if (!stored || stored->front() == '\0') return;
    // The stored field may lack a terminator, and the assignment below reads up to the first zero.
    stored->back() = '\0';
    path = stored->data();
}

// `data` runs to the end of the file: a known record has its own size, whatever its header says.
void ReadRecord(Tag tag, Bytes data, Preferences& into) {
    switch (tag) {
    case Tag::WindowPosition:
        into.window.position = Peek<KRPoint>(data).value_or(into.window.position);
        break;
    case Tag::WindowSize: ReadSize(data, into.window.size); break;
    case Tag::WindowMaximised: ReadFlag<uint8_t>(data, into.window.maximised); break;
    case Tag::Layout: into.layout = Peek<LayoutRecord>(data).value_or(into.layout); break;
    case Tag::ShowPreviewAnimation: ReadFlag<int32_t>(data, into.showPreviewAnimation); break;
    case Tag::DefaultBlendScreen: ReadFlag<int32_t>(data, into.defaultBlendScreen); break;
    case Tag::UseHostColorPicker: ReadFlag<int32_t>(data, into.useHostColorPicker); break;
    case Tag::BrowserCategory: ReadCategory(data, into.browserCategory); break;
    case Tag::CheckGpuErrors: ReadFlag<int32_t>(data, into.checkGpuErrors); break;
    case Tag::GpuDisabled: ReadFlag<int32_t>(data, into.gpuDisabled); break;
    case Tag::PresetsPath: ReadPath(data, into.presetsPath); break;
    // Panel tags are computed from the id, so they can't be case labels; a tag that matches no
    // panel changes nothing.
    default:
        for (const PanelId id : kPanelIds) {
            if (tag == PanelTag(Tag::FirstPanelSize, id)) ReadSize(data, into.panels[id].size);
            if (tag == PanelTag(Tag::FirstPanelVisible, id)) ReadFlag<uint8_t>(data, into.panels[id].visible);
        }
    }
}

}  // namespace

// Going from 144 to 96 DPI, a width of 300 becomes 300 * 96 / 144 = 200. Neither part of `from`
// may be zero, as both are divisors.
WindowGeometry WindowGeometry::Converted(ScreenDpi from, ScreenDpi to) const {
    return {{MulDiv(position.x, to.x, from.x), MulDiv(position.y, to.y, from.y)},
            {MulDiv(size.width, to.x, from.x), MulDiv(size.height, to.y, from.y)},
            maximised};
}

std::vector<uint8_t> Preferences::Flatten() const {
    std::vector<uint8_t> file;
    const auto record = [&file](Tag tag, const auto& data) {
        // The size is a compile-time constant, so the braces refuse to compile a type too large
        // for the 16-bit length.
        Append(file, RecordHeader{tag, sizeof data});
        Append(file, data);
    };
    PathField path;
    StoreText(path, presetsPath);

    Append(file, kMagic);
    record(Tag::WindowPosition, window.position);
    record(Tag::WindowSize, window.size);
    record(Tag::WindowMaximised, uint8_t{window.maximised});
    for (const PanelId id : kPanelIds) {
        record(PanelTag(Tag::FirstPanelSize, id), panels[id].size);
        record(PanelTag(Tag::FirstPanelVisible, id), uint8_t{panels[id].visible});
    }
    record(Tag::Layout, layout);
    record(Tag::ShowPreviewAnimation, int32_t{showPreviewAnimation});
    record(Tag::DefaultBlendScreen, int32_t{defaultBlendScreen});
    record(Tag::UseHostColorPicker, int32_t{useHostColorPicker});
    record(Tag::BrowserCategory, browserCategory);
    record(Tag::CheckGpuErrors, int32_t{checkGpuErrors});
    record(Tag::GpuDisabled, int32_t{gpuDisabled});
    // The path takes its full field width however short it is, because ReadPath accepts nothing
    // less.
    record(Tag::PresetsPath, path);
    record(Tag::End, uint8_t{0});
    return file;
}

bool Preferences::Unflatten(Bytes data) {
    // Data shorter than the magic number yields an empty optional, which is unequal to it, so the
    // subspan below stays in range.
    if (Peek<uint32_t>(data) != kMagic) return false;
    data = data.subspan(sizeof kMagic);
    while (const auto header = Peek<RecordHeader>(data)) {
        data = data.subspan(sizeof *header);
        // Records before a cut-off one have already been applied and stay so; the result is still
        // true.
        if (header->tag == Tag::End || header->length > data.size()) break;
        ReadRecord(header->tag, data, *this);
        data = data.subspan(header->length);
    }
    return true;
}
