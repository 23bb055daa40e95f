#pragma once

#include "model/insurance_unit.h"

#include <cstddef>
#include <memory>
#include <vector>

// A crop's insurance units in entry order; owns them. Units are appended, so a
// unit's number is its position from 1.
class unit_list {
public:
    unit_list() = default;
    // A copy holds new units with the same values; it shares none.
    unit_list(const unit_list& other);
    unit_list& operator=(const unit_list& other);
    unit_list(unit_list&&) noexcept = default;
    unit_list& operator=(unit_list&&) noexcept = default;

    // Appends the unit and returns it.
    insurance_unit& add(std::unique_ptr<insurance_unit> unit);
    insurance_unit& add() { return add(std::make_unique<insurance_unit>()); }
    // Places the unit directly behind `after`; a null or foreign `after` appends.
    insurance_unit& insert_after(std::unique_ptr<insurance_unit> unit, const insurance_unit* after);
    void clear() { units_.clear(); }
    // The unit at 0-based position index, or null when the list is shorter.
    insurance_unit* at(int index);
    const insurance_unit* at(int index) const;
    // Removes and destroys the unit when it is in this list (by identity).
    bool remove(const insurance_unit* unit);

    insurance_unit* head() { return at(0); }
    const insurance_unit* head() const { return at(0); }
    insurance_unit* last() { return units_.empty() ? nullptr : units_.back().get(); }
    const insurance_unit* last() const { return units_.empty() ? nullptr : units_.back().get(); }
    int count() const { return static_cast<int>(units_.size()); }
    // Same units with the same values in the same order.
    bool operator==(const unit_list& other) const;
    bool empty() const { return units_.empty(); }

    // Iteration over the units, in list order, as references.
    class const_iterator {
    public:
        using base = std::vector<std::unique_ptr<insurance_unit>>::const_iterator;
        explicit const_iterator(base it) : it_(it) {}
        const insurance_unit& operator*() const { return **it_; }
        const_iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        base it_;
    };
    class iterator {
    public:
        using base = std::vector<std::unique_ptr<insurance_unit>>::iterator;
        explicit iterator(base it) : it_(it) {}
        insurance_unit& operator*() const { return **it_; }
        iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator==(const iterator&) const = default;

    private:
        base it_;
    };
    iterator begin() { return iterator(units_.begin()); }
    iterator end() { return iterator(units_.end()); }
    const_iterator begin() const { return const_iterator(units_.begin()); }
    const_iterator end() const { return const_iterator(units_.end()); }

private:
    std::vector<std::unique_ptr<insurance_unit>> units_;
};
