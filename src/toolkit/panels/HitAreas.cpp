/*
 * Keeps each panel's hit areas in a list, newest first, with rectangles relative to the panel's
 * top-left corner. addHitArea numbers and pushes an area, hitAreaAt returns the first active area
 * containing a screen point, and removeHitAreas pops areas from the head.
 */
#include "toolkit/panels/HitAreas.h"

namespace toolkit {

HitArea* addHitArea(Panel* panel, const ScreenRect& rect, bool active, HitAreaHandler handler, bool anyButtons)
{
    HitArea* a = newRecord<HitArea>();
    // Ids count up per panel; removeHitAreas counts down, so ids are reused after removal.
    a->id = ++panel->hitAreaCount;
    a->x1 = int16_t(rect.x1);
    a->y1 = int16_t(rect.y1);
    a->x2 = int16_t(rect.x2);
    a->y2 = int16_t(rect.y2);
    a->active = active ? 1 : 0;
    a->handler = handler;
    a->anyButtons = anyButtons ? 1 : 0;
    a->next = panel->hitAreas;
    panel->hitAreas = a;
    return a;
}

HitArea* hitAreaAt(Panel* panel, int x, int y)
{
    if (!panel) return nullptr;
    // The comparisons are unsigned, so a negative point or edge becomes large; for example, x = -1
    // becomes 65535 and misses.
    const uint16_t ux = uint16_t(x), uy = uint16_t(y);
    for (HitArea* a = panel->hitAreas; a; a = a->next) {
        if (!a->active) continue;
        if (uint16_t(panel->x1 + a->x1) <= ux && ux <= uint16_t(panel->x1 + a->x2)
            && uint16_t(panel->y1 + a->y1) <= uy && uy <= uint16_t(panel->y1 + a->y2))
            return a;
    }
    return nullptr;
}

void removeHitAreas(Panel* panel, HitArea* keep)
{
    // Pops from the head until it reaches keep; a null keep, or one not in the list, removes every
    // area.
    while (panel->hitAreas && panel->hitAreas != keep) {
        HitArea* a = panel->hitAreas;
        panel->hitAreas = a->next;
        deleteRecord(a);
        --panel->hitAreaCount;
    }
}

} // namespace toolkit
