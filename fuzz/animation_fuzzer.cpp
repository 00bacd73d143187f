// Drives the core with a byte string read as events, each an opcode byte (taken modulo 6)
// followed by its operands, little-endian:
//   0 key          4 bytes: any 32-bit character, beyond U+10FFFF included
//   1 key          1 byte: a character up to U+00FF, so that the steering letters come easily
//   2 ticks        1 byte n: n + 1 ticks
//   3 curve choice 4 bytes: a signed number, 1 to 4 being the curves
//   4 outer size   4 + 4 bytes: width and height, each modulo 100001
//   5 client size  4 + 4 bytes: as the outer size
// Start-up comes first, at the design size, as in the program.
#include "checked_operations.h"
#include "event_reader.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace fuzz {
namespace {

constexpr std::uint32_t SizeLimit = 100000;

enum class Event : std::uint32_t { WideKey, NarrowKey, Ticks, Curve, OuterSize, ClientSize };
constexpr std::uint32_t EventCount = static_cast<std::uint32_t>(Event::ClientSize) + 1;

std::optional<RecordingView::Size> TakeSize(EventReader& reader) {
    const std::optional<std::uint32_t> width = reader.Take<4>();
    const std::optional<std::uint32_t> height = reader.Take<4>();
    if (!width || !height) {
        return std::nullopt;
    }
    return RecordingView::Size{static_cast<std::int32_t>(*width % (SizeLimit + 1)),
                               static_cast<std::int32_t>(*height % (SizeLimit + 1))};
}

// Runs one event; false when the input ends inside it.
bool RunEvent(Event event, EventReader& reader, animation::AnimationState& state,
              RecordingView& view) {
    switch (event) {
    case Event::WideKey:
    case Event::NarrowKey: {
        const std::optional<std::uint32_t> character =
            event == Event::WideKey ? reader.Take<4>() : reader.Take<1>();
        if (!character) {
            return false;
        }
        CheckedKey(state, static_cast<char32_t>(*character));
        return true;
    }
    case Event::Ticks: {
        const std::optional<std::uint32_t> count = reader.Take<1>();
        if (!count) {
            return false;
        }
        for (std::uint32_t tick = 0; tick <= *count; ++tick) {
            CheckedTick(state, view);
        }
        return true;
    }
    case Event::Curve: {
        const std::optional<std::uint32_t> kind = reader.Take<4>();
        if (!kind) {
            return false;
        }
        CheckedSelect(state, view, std::bit_cast<std::int32_t>(*kind));
        return true;
    }
    case Event::OuterSize:
    case Event::ClientSize: {
        const std::optional<RecordingView::Size> size = TakeSize(reader);
        if (!size) {
            return false;
        }
        (event == Event::OuterSize ? view.Outer : view.Client) = *size;
        return true;
    }
    }
    return false;
}

} // namespace
} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::EventReader reader(data, size);
    animation::AnimationState state;
    fuzz::RecordingView view;
    fuzz::CheckedStart(state, view);
    while (const std::optional<std::uint32_t> opcode = reader.Take<1>()) {
        if (!fuzz::RunEvent(static_cast<fuzz::Event>(*opcode % fuzz::EventCount), reader, state,
                            view)) {
            break;
        }
    }
    return 0;
}
