// Slot search shared by everything that fills a pool.
#pragma once

#include <cstddef>

// The free slot with the lowest index, or nullptr when every slot is in use.
template <typename Record, std::size_t Slots> Record* first_free_slot(Record (&pool)[Slots]) {
    for (Record& record : pool)
        if (!record.active) return &record;
    return nullptr;
}
