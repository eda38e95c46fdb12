#pragma once

namespace views {

// A small list of untyped pointers, newest first, whose nodes it owns: the list of the views.
struct PointerNode {
    PointerNode* next = nullptr;
    void* data = nullptr;
};

class PointerList {
public:
    PointerList() = default;
    ~PointerList();  // frees every node
    PointerList(const PointerList&) = delete;
    PointerList& operator=(const PointerList&) = delete;

    PointerNode* head = nullptr;

    // A new node holding data, in front of `next`.
    PointerNode* newNode(void* data, PointerNode* next);
    // With no node, a new node holding data; otherwise the node, with data appended behind it.
    PointerNode* appendTo(void* data, PointerNode* node);
    // The chain from `node` without the first node that holds data (which is freed).
    PointerNode* removeFrom(void* data, PointerNode* node);
};

} // namespace views
