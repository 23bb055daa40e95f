#include "model/unit_list.h"

#include <algorithm>

unit_list::unit_list(const unit_list& other) {
    units_.reserve(other.units_.size());
    for (const auto& unit : other.units_)
        units_.push_back(std::make_unique<insurance_unit>(*unit));
}

unit_list& unit_list::operator=(const unit_list& other) {
    if (&other != this)
        *this = unit_list(other);
    return *this;
}

bool unit_list::operator==(const unit_list& other) const {
    return std::equal(units_.begin(), units_.end(), other.units_.begin(), other.units_.end(),
                      [](const auto& a, const auto& b) { return *a == *b; });
}

insurance_unit& unit_list::add(std::unique_ptr<insurance_unit> unit) {
    units_.push_back(std::move(unit));
    return *units_.back();
}

insurance_unit& unit_list::insert_after(std::unique_ptr<insurance_unit> unit, const insurance_unit* after) {
    const auto found =
        std::find_if(units_.begin(), units_.end(), [after](const auto& u) { return u.get() == after; });
    if (after == nullptr || found == units_.end())
        return add(std::move(unit));
    return **units_.insert(found + 1, std::move(unit));
}

insurance_unit* unit_list::at(int index) {
    if (index < 0 || index >= count())
        return nullptr;
    return units_[static_cast<std::size_t>(index)].get();
}

const insurance_unit* unit_list::at(int index) const {
    if (index < 0 || index >= count())
        return nullptr;
    return units_[static_cast<std::size_t>(index)].get();
}

bool unit_list::remove(const insurance_unit* unit) {
    if (unit == nullptr)
        return false;
    const auto found =
        std::find_if(units_.begin(), units_.end(), [unit](const auto& u) { return u.get() == unit; });
    if (found == units_.end())
        return false;
    units_.erase(found);
    return true;
}
