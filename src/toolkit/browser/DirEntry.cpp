/*
 * DirList keeps its entries as a doubly linked list of records from the panel record allocator.
 * add appends at the tail, and clear frees every record.
 */
#include "toolkit/browser/DirEntry.h"

#include "toolkit/panels/PanelMemory.h"

#include <cstdio>

namespace toolkit {

void DirList::clear()
{
    // next is read before the record is freed, because the record is gone afterwards.
    while (DirEntry* e = first_) {
        first_ = e->next;
        deleteRecord(e);
    }
    last_ = nullptr;
    size_ = 0;
}

void DirList::add(const std::string& dosName, uint8_t attributes)
{
    auto* entry = newRecord<DirEntry>();
    const auto dot = dosName.find('.');
    const std::string name = dosName.substr(0, dot);
    // The split is at the first dot and the extension keeps it: "README.TXT" gives "README" and
    // ".TXT", and a name with no dot gets an empty ext.
    const std::string ext = dot == std::string::npos ? std::string() : dosName.substr(dot);
    // snprintf cuts to the buffers, so at most 8 name characters and 4 extension characters are
    // kept.
    std::snprintf(entry->name, sizeof entry->name, "%s", name.c_str());
    std::snprintf(entry->ext, sizeof entry->ext, "%s", ext.c_str());
    entry->attributes = attributes;
    entry->prev = last_;
    if (last_) last_->next = entry;
    else first_ = entry;
    last_ = entry;
    ++size_;
}

} // namespace toolkit
