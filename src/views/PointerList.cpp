/*
 * The node chain of the pointer list: appendTo and removeFrom walk it recursively and return the
 * new head of the chain, which the caller must store back, while the destructor frees the nodes
 * from the head on.
 */
#include "views/PointerList.h"

namespace views {

PointerList::~PointerList()
{
    while (head) {
        PointerNode* next = head->next;
        delete head;
        head = next;
    }
}

PointerNode* PointerList::newNode(void* data, PointerNode* next) { return new PointerNode{next, data}; }

PointerNode* PointerList::appendTo(void* data, PointerNode* node)
{
    if (!node) return newNode(data, nullptr);
    node->next = appendTo(data, node->next);
    return node;
}

PointerNode* PointerList::removeFrom(void* data, PointerNode* node)
{
    if (!node) return nullptr;
    // Only the first matching node goes; later nodes holding the same data stay.
    if (node->data == data) {
        PointerNode* next = node->next;
        delete node;
        return next;
    }
    node->next = removeFrom(data, node->next);
    return node;
}

} // namespace views
