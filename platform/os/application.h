#pragma once

namespace os {

/// The first call of every program, before the application object exists: high-DPI scaling, and substitutes for
/// the Windows fonts that forms and style sheets name. It also gives the application its default font.
void prepareApplication();

} // namespace os
