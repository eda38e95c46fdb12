#pragma once
// A message for a view: formatted like printf into 80 bytes (at most 79 characters, longer texts
// cut) and shown nowhere. The select question of conics and complexes goes through it, so those
// two kinds ask without a prompt.
#include "views/ViewWindow.h"

void viewMessage(const ViewWindow* view, const char* format, ...) __attribute__((format(printf, 2, 3)));
