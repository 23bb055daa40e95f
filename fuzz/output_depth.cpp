#include "fuzz/output_depth.h"

#include <cstdint>

#ifdef ZAVO_FUZZ_SAMPLED
namespace {

// FNV-1a: the same bytes get the same depth on any machine, so a saved input
// replays as it was checked. Unlike the size, which most mutations keep, the
// hash gives an input mutated from a deeply checked one its own draw; the
// corpus then does not fill with deep inputs and the share stays as set.
std::uint32_t bytes_hash(std::string_view bytes) {
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

} // namespace
#endif

output_depth depth_for_input([[maybe_unused]] std::string_view input) {
#ifdef ZAVO_FUZZ_SAMPLED
    // The high bits: FNV's low bits depend only on the bytes' low bits.
    const std::uint32_t hash = bytes_hash(input);
    if (hash >> 24 == 0)
        return output_depth::acreage_loop;
    if (hash >> 28 == 0)
        return output_depth::comparison;
    return output_depth::pages;
#else
    return output_depth::acreage_loop;
#endif
}
