#pragma once
// The size and resolution of a printer page. The page is landscape: x runs along its long side,
// y down its short side. Sizes are kept in thousandths of an inch, and the dots per inch that the
// extension reports are derived from the dot count and that size, so the two always agree.
namespace printer {

enum class Paper { letter, a4 };

// The paper named by PLOTWELL_PAPER ("letter" or "a4", any case); letter when unset or unknown.
Paper paperFromEnvironment();

struct PageFormat {
    int xdpi = 0;        // dots per inch across the page (along its long side)
    int ydpi = 0;        // dots per inch down the page
    int widthMils = 0;   // page size in thousandths of an inch
    int heightMils = 0;

    int widthDots() const { return xdpi * widthMils / 1000; }
    int heightDots() const { return ydpi * heightMils / 1000; }
};

} // namespace printer
