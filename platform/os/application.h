#pragma once

namespace os {

/// The first call of every program, before the application object exists: high-DPI scaling, and substitutes for
/// the Windows fonts that forms and style sheets name. It also gives the application its default font.
void prepareApplication();

/// For a program that writes into files that its user names, which may be named pipes: a write whose reader has gone
/// then fails as on a full drive, where the system would end the program without a word.
void ignoreBrokenPipes();

} // namespace os
