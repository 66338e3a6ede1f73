// Sends every C++ allocation to mimalloc. Only optimised programs link this file: the sanitizers bring their own
// allocator.
#include <mimalloc.h>
