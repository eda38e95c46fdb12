/*
 * Creates, finds and destroys view records, and reacts when a view's panel is resized. A new
 * view's panel is pushed on the toolkit's panel stack, its record goes to the head of viewList and
 * viewCount counts it; destroyView undoes all three. resizeView is registered as the panel's
 * resize action: it finds the view by its panel, rescales its extents, makes it current and
 * redraws it.
 */
#include "views/ViewLifecycle.h"

#include "platform/graphics/Graphics.h"
#include "views/Redraw.h"
#include "views/ViewFrame.h"
#include "toolkit/panels/Dragging.h"
#include "toolkit/panels/Panel.h"
#include "toolkit/panels/PanelStack.h"

#include <new>

namespace views {

ViewWindow* createView()
{
    auto* view = new (std::nothrow) ViewWindow;
    if (!view) return nullptr;
    view->framePen = std::make_unique<Pen>(15);
    view->backgroundPen = std::make_unique<Pen>(1);
    if (currentView) deactivateView(*currentView);
    // The panel's position is fixed at (50, 30), and its size comes from the record's starting
    // pixel size.
    toolkit::pushImage({50, 30, 50 + view->pixelWidth, 30 + view->pixelHeight});
    viewList.head = viewList.newNode(view, viewList.head);
    view->panel = toolkit::panelStack;
    toolkit::makeResizable(view->panel, {0, 0, 10, 10}, &resizeView);
    const int16_t maxWidth = static_cast<int16_t>(static_cast<int16_t>(gfx::getmaxx() * 3) / 4);
    const int16_t maxHeight = static_cast<int16_t>(static_cast<int16_t>(gfx::getmaxy() * 3) / 4);
    toolkit::setSizeLimits(view->panel, 20, 20, maxWidth, maxHeight);
    ++viewCount;
    return view;
}

void destroyView(ViewWindow* view, int flags)
{
    view->framePen.reset();
    view->backgroundPen.reset();
    toolkit::closePanel(view->panel);
    view->panel = nullptr;
    viewList.head = viewList.removeFrom(view, viewList.head);
    --viewCount;
    // Without bit 0 the record is not freed, and the caller still owns it.
    if (flags & 1) delete view;
}

ViewWindow* viewForPanel(const toolkit::Panel* panel)
{
    for (PointerNode* node = viewList.head; node; node = node->next) {
        auto* view = static_cast<ViewWindow*>(node->data);
        if (view->panel == panel) return view;
    }
    return nullptr;
}

uint16_t resizeView(toolkit::Panel* panel, toolkit::HitArea*)
{
    ViewWindow* view = viewForPanel(panel);
    if (!view) return 0;
    const int16_t width = static_cast<int16_t>(panel->x2 - panel->x1);
    const int16_t height = static_cast<int16_t>(panel->y2 - panel->y1);
    // The scale becomes a whole number of board units per pixel; the origin stays.
    view->extentX = static_cast<int16_t>(view->extentX / view->pixelWidth * width);
    view->pixelWidth = width;
    view->extentY = static_cast<int16_t>(view->extentY / view->pixelHeight * height);
    view->pixelHeight = height;
    currentView = view;
    redrawView(*view);
    return 1;
}

} // namespace views
