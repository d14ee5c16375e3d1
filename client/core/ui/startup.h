// Start-up: settles the program folder and settings and opens the first window.
#pragma once

namespace ov {

void Main();

} // namespace ov
