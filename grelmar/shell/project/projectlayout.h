// Turns the tiles of the pages into the elements of a project, and back.
#pragma once

#include "grelmar/tiles/tilerecords.h"

class PageBook;
class TileBoard;
struct Project;

QList<Roughdata> collectElements(const PageBook& pages);

/// Adds the project's pages, as far as there is room, with their tiles. Its database must be loaded by now.
void restorePages(const Project& project, PageBook& pages, TileBoard& board);
