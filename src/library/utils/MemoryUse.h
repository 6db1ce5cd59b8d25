#pragma once

// How the program holds its memory, set once at the start of main().
namespace MemoryUse {

// Large blocks (window-sized pictures, decoded sounds, a big table's buffers)
// are mapped on their own and go back to the system when freed. The C
// library otherwise raises its threshold for that after the first such block
// is freed and keeps the later ones in the heap, where a freed block is
// seldom given back: the resident set then only ever grows from game to game.
void returnLargeBlocksToTheSystem();

} // namespace MemoryUse
