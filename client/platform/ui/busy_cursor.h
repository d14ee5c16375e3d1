// The busy cursor over the whole program while a slow window opens: one that
// loads a library, or fills a large list.
#pragma once

namespace ov {

// Shows the busy cursor from its making to its end; nests.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace ov
