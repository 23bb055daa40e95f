#pragma once

#include <array>
#include <cassert>
#include <concepts>
#include <cstddef>
#include <string_view>

// Crops are numbered 1..7.
enum : int {
    crop_corn = 1,
    crop_soybeans = 2,
    crop_spring_wheat = 3,
    crop_canola = 4,
    crop_sunflower = 5,
    crop_barley = 6,
    crop_winter_wheat = 7,
};
inline constexpr int crop_count = 7;
// Winter Wheat (7) is never part of the whole-farm unit: crops 1..6 may be.
inline constexpr int whole_farm_crop_count = 6;

// Name shown in the interface and used in stored value names ("Spring Wheat");
// empty outside 1..7.
std::string_view crop_display_name(int crop_number);

// What a yield per acre counts: "bu" or "lb"; empty outside 1..7.
std::string_view crop_yield_unit(int crop_number);

// Blank-free name of the diagnostic listings ("SpringWheat"); empty outside 1..7.
std::string_view crop_compact_name(int crop_number);

inline constexpr bool is_crop_number(int crop_number) {
    return crop_number >= 1 && crop_number <= crop_count;
}

// Position of a crop in anything laid out in crop order (a page row, a
// character of a column label); per_crop indexes by crop number itself.
constexpr std::size_t crop_slot(int crop_number) {
    return static_cast<std::size_t>(crop_number - 1);
}

// Crop numbers first..last for range-for: all_crops() and whole_farm_crops().
class crop_numbers {
public:
    class iterator {
    public:
        constexpr explicit iterator(int crop_number) : crop_(crop_number) {}
        constexpr int operator*() const { return crop_; }
        constexpr iterator& operator++() {
            ++crop_;
            return *this;
        }
        constexpr bool operator==(const iterator&) const = default;

    private:
        int crop_;
    };
    constexpr crop_numbers(int first, int last) : first_(first), last_(last) {}
    constexpr iterator begin() const { return iterator(first_); }
    constexpr iterator end() const { return iterator(last_ + 1); }

private:
    int first_;
    int last_;
};
constexpr crop_numbers all_crops() {
    return {1, crop_count};
}
constexpr crop_numbers whole_farm_crops() {
    return {1, whole_farm_crop_count};
}

// A value for each crop, indexed by crop number 1..7.
template <class T> class per_crop {
public:
    constexpr per_crop() = default;
    // From the values in crop order, crop 1 first.
    constexpr per_crop(const std::array<T, crop_count>& values) : values_(values) {}
    static constexpr per_crop every(const T& value) {
        per_crop crops;
        crops.fill(value);
        return crops;
    }

    constexpr T& operator[](int crop_number) {
        assert(is_crop_number(crop_number));
        return values_[crop_slot(crop_number)];
    }
    constexpr const T& operator[](int crop_number) const {
        assert(is_crop_number(crop_number));
        return values_[crop_slot(crop_number)];
    }
    // An array position is not a crop number.
    T& operator[](std::size_t) = delete;
    const T& operator[](std::size_t) const = delete;

    constexpr void fill(const T& value) { values_.fill(value); }
    // The values in crop order, crop 1 first.
    constexpr const std::array<T, crop_count>& values() const { return values_; }
    constexpr auto begin() const { return values_.begin(); }
    constexpr auto end() const { return values_.end(); }
    constexpr bool operator==(const per_crop& other) const requires std::equality_comparable<T> {
        return values_ == other.values_;
    }

private:
    std::array<T, crop_count> values_{};
};
