#ifndef KORFFitPools_h
#define KORFFitPools_h

#include <cstddef>

// The pool layer of the fitting kernel's allocator: eleven pools (0 to 10), each a chain of blocks of
// the block layer. A block holds count elements addressed by a 1-based element offset from a base
// address of the caller's (any address: one on the stack works): element k lies at base + (offset +
// k - 2) x element size. The element kind is k >= 0 for elements of 2^k bytes, k < 0 for -k bytes.
// Handles are the blocks' addresses; a handle that is not a live block of the named pool is refused
// with an ABEND line. Diagnostics are switched by marker files in the directory $BaseTrace (memprt,
// memchk, memfiltre, memlis), read on the first pool operation. One thread at a time.

// A new block (null handle) or the handle's block resized, its elements kept at the same offset from
// the same base; 0, or 1 when refused (bad pool or kind, or the heap refuses).
int frfpoolalloc(const long& iPool, const char* iName, const long& iType, const void* iBase, const long& iKind,
                 const long& iCount, std::ptrdiff_t& oOffset, void*& ioHandle);
// Frees one block and nulls the handle.
void frfdetes2(const long& iPool, void*& ioHandle);
// Frees every block of the pool.
void adios(const long& iPool);
// Checks the pool's chain and end markers, reporting what it finds.
void frfaltver2(const long& iPool);
// The first block of the pool (null handle) or the one after the handle: its size and name; oEnd 0,
// 1 for the pool's last block, 2 when there is none.
void frfpoolnext(const long& iPool, void*& ioHandle, char (&oName)[8], long& oSize, long& oEnd);

// The same behind the trace switches: a chain check first when memchk is on for the pool, the routine
// name looked up when memfiltre or memlis is.
int frfmemalloc(const long& iPool, const long& iType, const void* iBase, const long& iKind, const long& iCount,
                std::ptrdiff_t& oOffset, void*& ioHandle);
void frfmemfree(const long& iPool, void*& ioHandle);
void frfmemclear(const long& iPool);
// Lists the blocks of a pool (-999: of every pool) on the standard output.
void frfmemlist(const long& iPool);
void frfcheckpools();
// The chain checks of a pool inside the pool operations and in front of them.
void frfsetcheck(const long& iPool, const long& iValue);
void frfsetmemchk(const long& iPool, const long& iValue);
// Starts (ioSwitch non-zero) the size statistics of a pool, giving 5 buckets, or stops them (ioSwitch 0,
// the watched pool): the 20 integers are copied out and ioSwitch set to 1.
void frfpoolstat(const long& iPool, long& ioSwitch, long& oBuckets, long* oStatistics);

#endif
