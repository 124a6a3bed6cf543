// Big blocks of memory in huge pages. Without graphics hardware a texture is memory that the driver
// clears as it makes it, and taking that memory from the system a small page at a time cost as much
// again as the clearing: a decoded backdrop held up its frame by some 20 ms. The allocator takes
// this only from the environment that the program starts with.
#pragma once

namespace platform {

// Starts the program again with the allocator told so, unless the environment already says
// anything of it. Call it first thing in main; where starting again fails, it returns.
void AskForHugePages(char** argv);

}  // namespace platform
