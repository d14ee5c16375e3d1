// The options snapshot that the drawing reads.
#include "core/render_options.h"

namespace ov {

RenderOptionsRec RenderOptions;

} // namespace ov
