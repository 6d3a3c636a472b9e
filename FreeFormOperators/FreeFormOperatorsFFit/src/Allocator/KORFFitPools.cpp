#include "Allocator/KORFFitPools.h"

#include "Allocator/KORFFitBlocks.h"
#include "Allocator/KORFFitCallers.h"
#include "Allocator/KORFFitPoolHeader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
constexpr long KORFFitPoolCount = 11;
constexpr long long KORFFitPoolHeaderBytes = static_cast<long long>(sizeof(KORFFitPoolHeader));

struct KORFFitPoolState
{
  KORFFitPoolHeader* heads[KORFFitPoolCount] = {};
  bool checkInner[KORFFitPoolCount] = {};
  bool checkOuter[KORFFitPoolCount] = {};
  bool lookUpNames[KORFFitPoolCount] = {};
  bool print = false;
  bool traceRead = false;
};

// Whether $BaseTrace/iFile exists; a directory name too long for the path counts as absent.
bool KORFFitMarkerFile(const char* iDirectory, const char* iFile)
{
  char path[4096];
  const int length = std::snprintf(path, sizeof path, "%s/%s", iDirectory, iFile);
  if (length < 0 || length >= static_cast<int>(sizeof path))
    return false;
  std::FILE* file = std::fopen(path, "r");
  if (!file)
    return false;
  std::fclose(file);
  return true;
}

void KORFFitBanner(const char* iLine2, const char* iLine3)
{
  std::fprintf(stderr, "-------------------------------------------------\n");
  std::fprintf(stderr, "%s", iLine2);
  std::fprintf(stderr, "%s", iLine3);
  std::fprintf(stderr, "-------------------------------------------------\n");
}

void KORFFitReadTraceSwitches(KORFFitPoolState& ioState)
{
  ioState.traceRead = true;
  const char* directory = std::getenv("BaseTrace");
  if (!directory)
    directory = ".";
  const bool print = KORFFitMarkerFile(directory, "memprt");
  const bool check = KORFFitMarkerFile(directory, "memchk");
  const bool filter = KORFFitMarkerFile(directory, "memfiltre");
  const bool list = !filter && KORFFitMarkerFile(directory, "memlis");
  ioState.print = print || check;
  if (check)
  {
    KORFFitBanner("-------fichier memchk present dans $BaseTrace----\n",
                  "-----check chainage allocations dynamiques-------\n");
    std::fill(ioState.checkInner, ioState.checkInner + KORFFitPoolCount, true);
    std::fill(ioState.checkOuter, ioState.checkOuter + KORFFitPoolCount, true);
  }
  if (filter)
    KORFFitBanner("-------fichier memfiltre present dans $BaseTrace-\n",
                  "-------- Recherche noms des routines  -----------\n");
  if (filter || list)
    std::fill(ioState.lookUpNames, ioState.lookUpNames + KORFFitPoolCount, true);
}

KORFFitPoolState& KORFFitPools()
{
  static KORFFitPoolState state;
  if (!state.traceRead)
    KORFFitReadTraceSwitches(state);
  return state;
}

bool KORFFitValidPool(long iPool)
{
  return iPool >= 0 && iPool < KORFFitPoolCount;
}

std::uintmax_t KORFFitAddress(const void* iAddress)
{
  return static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(iAddress));
}

void KORFFitAbend(long iCode, long iEvent)
{
  std::fprintf(stderr, "ABEND U%ld : evt=%ld\n", iCode, iEvent);
}

void KORFFitAbend(long iCode, long iEvent, const void* iRecord)
{
  std::fprintf(stderr, "ABEND U%ld : evt=%ld parm=%jx\n", iCode, iEvent, KORFFitAddress(iRecord));
}

// The block report: a dump hook (none here), then the ABEND line naming a record of the block.
void KORFFitBlockReport(const KORFFitPoolHeader* iBlock)
{
  struct
  {
    const void* block;
    std::intptr_t size;
    char name[8];
    long pool;
  } record{iBlock, iBlock->size - static_cast<std::intptr_t>(KORFFitPoolHeaderBytes), {}, 0};
  std::memcpy(record.name, iBlock->name, 8);
  record.pool = static_cast<long>(iBlock->pool);
  KORFFitAbend(104, 304, &record);
}

// The block's end marker is in place (its address inside the block, its text intact).
bool KORFFitHasMarker(const KORFFitPoolHeader* iBlock)
{
  const char* start = reinterpret_cast<const char*>(iBlock) + KORFFitPoolHeaderBytes;
  const char* end = reinterpret_cast<const char*>(iBlock) + iBlock->size - 8;
  if (iBlock->marker < start || iBlock->marker > end)
    return false;
  return std::memcmp(iBlock->marker, KORFFitEndMarker, 8) == 0;
}

// Reports a missing marker with one of the texts of the pool operations.
void KORFFitCheckMarker(const KORFFitPoolHeader* iBlock, const char* iText, long iPool)
{
  if (KORFFitHasMarker(iBlock))
    return;
  if (KORFFitPools().print)
    std::fprintf(stderr, iText, iPool);
  std::fflush(stderr);
  KORFFitBlockReport(iBlock);
}

void KORFFitBlankMarker(KORFFitPoolHeader* ioBlock)
{
  if (KORFFitHasMarker(ioBlock))
    std::memset(ioBlock->marker, ' ', 8);
}

bool KORFFitInChain(long iPool, const void* iHandle)
{
  for (const KORFFitPoolHeader* block = KORFFitPools().heads[iPool]; block; block = block->next)
    if (block == iHandle)
      return true;
  return false;
}

long KORFFitElementBytes(long iKind)
{
  if (iKind >= 0)
    return iKind > 30 ? 0 : 1L << iKind;
  if (iKind < -(1L << 30))
    return 0;
  return -iKind;
}

// Ceiling of iNumerator / iDenominator for a positive denominator.
std::ptrdiff_t KORFFitCeilDiv(std::ptrdiff_t iNumerator, std::ptrdiff_t iDenominator)
{
  std::ptrdiff_t quotient = iNumerator / iDenominator;
  if (quotient * iDenominator < iNumerator)
    ++quotient;
  return quotient;
}

char* KORFFitAt(const void* iBase, std::ptrdiff_t iElement, long iBytes)
{
  return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(iBase) +
                                 static_cast<std::uintptr_t>(iElement * static_cast<std::ptrdiff_t>(iBytes)));
}

// The element offset (0-based) of the first element at or after the header's end.
std::ptrdiff_t KORFFitFirstElement(const KORFFitPoolHeader* iBlock, const void* iBase, long iBytes)
{
  const std::ptrdiff_t headerEnd = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(iBlock) +
                                                               static_cast<std::uintptr_t>(KORFFitPoolHeaderBytes));
  return KORFFitCeilDiv(headerEnd - static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(iBase)), iBytes);
}

void KORFFitFillHeader(KORFFitPoolHeader* ioBlock, long iPool, const char* iName, long iType, std::intptr_t iSize,
                       char* iFirst, long iBytes, long iCount)
{
  ioBlock->size = iSize;
  ioBlock->self = ioBlock;
  std::memset(ioBlock->name, ' ', 8);
  if (iName)
    std::memcpy(ioBlock->name, iName, std::min<std::size_t>(8, std::strlen(iName)));
  ioBlock->type = iType;
  ioBlock->pool = iPool;
  ioBlock->elementDistance = iFirst - (reinterpret_cast<char*>(ioBlock) + KORFFitPoolHeaderBytes);
  ioBlock->marker = iFirst + static_cast<std::ptrdiff_t>(iBytes) * iCount;
  std::memcpy(ioBlock->marker, KORFFitEndMarker, 8);
}

// Resizes a live block of the pool; its elements move to their place for the base.
int KORFFitResize(long iPool, KORFFitPoolHeader*& ioBlock, std::intptr_t iSize, const void* iBase, long iBytes,
                  long iCount)
{
  KORFFitCheckMarker(ioBlock, "104 plus de marqueur qd frfrealoc pool : %ld\n", iPool);
  const std::ptrdiff_t oldFirst = static_cast<std::ptrdiff_t>(KORFFitPoolHeaderBytes) + ioBlock->elementDistance;
  const long oldCount =
    KORFFitHasMarker(ioBlock) ? static_cast<long>((ioBlock->marker - (reinterpret_cast<char*>(ioBlock) + oldFirst)) / iBytes)
                              : 0;
  const long kept = std::min(oldCount, iCount);
  KORFFitPoolHeader* block = ioBlock;
  if (iSize != ioBlock->size)
  {
    KORFFitPoolHeader* previous = ioBlock->previous;
    KORFFitPoolHeader* next = ioBlock->next;
    block = static_cast<KORFFitPoolHeader*>(frfrealoc(ioBlock, static_cast<long>(iSize)));
    if (!block)
      return 1;
    if (previous)
      previous->next = block;
    else
      KORFFitPools().heads[iPool] = block;
    if (next)
      next->previous = block;
  }
  char* first = KORFFitAt(iBase, KORFFitFirstElement(block, iBase, iBytes), iBytes);
  char* from = reinterpret_cast<char*>(block) + oldFirst;
  if (from != first && kept > 0)
    std::memmove(first, from, static_cast<std::size_t>(kept) * static_cast<std::size_t>(iBytes));
  ioBlock = block;
  return 0;
}
} // namespace

int frfpoolalloc(const long& iPool, const char* iName, const long& iType, const void* iBase, const long& iKind,
                 const long& iCount, std::ptrdiff_t& oOffset, void*& ioHandle)
{
  if (!KORFFitValidPool(iPool))
  {
    KORFFitAbend(100, 300);
    return 1;
  }
  KORFFitPoolState& state = KORFFitPools();
  KORFFitSetCurrentPool(iPool);
  const long bytes = KORFFitElementBytes(iKind);
  if (bytes == 0 || iCount < 0)
  {
    KORFFitAbend(100, 300);
    return 1;
  }
  if (iKind < 0 && bytes < 8)
    KORFFitAbend(100, 300);
  const long long wanted = static_cast<long long>(bytes) * (static_cast<long long>(iCount) + 1) +
                           KORFFitPoolHeaderBytes + 8 + 7;
  if (wanted > INT32_MAX / 2)
    return 1;
  const std::intptr_t size = static_cast<std::intptr_t>(wanted & ~7LL);
  if (state.checkInner[iPool])
    frfaltver2(iPool);
  KORFFitPoolHeader* block = static_cast<KORFFitPoolHeader*>(ioHandle);
  if (!block)
  {
    block = static_cast<KORFFitPoolHeader*>(frfalloc(static_cast<long>(size)));
    if (!block)
      return 1;
    block->previous = nullptr;
    block->next = state.heads[iPool];
    if (block->next)
      block->next->previous = block;
    state.heads[iPool] = block;
  }
  else
  {
    if (!KORFFitInChain(iPool, block) || block->pool != iPool)
    {
      KORFFitAbend(101, 301);
      return 1;
    }
    if (KORFFitResize(iPool, block, size, iBase, bytes, iCount) != 0)
      return 1;
  }
  const std::ptrdiff_t element = KORFFitFirstElement(block, iBase, bytes);
  KORFFitFillHeader(block, iPool, iName, iType, size, KORFFitAt(iBase, element, bytes), bytes, iCount);
  oOffset = element + 1;
  ioHandle = block;
  return 0;
}

void frfdetes2(const long& iPool, void*& ioHandle)
{
  if (!KORFFitValidPool(iPool) || !ioHandle)
    return;
  KORFFitPoolState& state = KORFFitPools();
  KORFFitSetCurrentPool(iPool);
  KORFFitPoolHeader* block = static_cast<KORFFitPoolHeader*>(ioHandle);
  if (state.checkInner[iPool])
    frfaltver2(iPool);
  if (!KORFFitInChain(iPool, block) || block->pool != iPool)
  {
    const void* record[4] = {reinterpret_cast<const void*>(static_cast<std::uintptr_t>(iPool)), ioHandle, &ioHandle,
                             &ioHandle};
    KORFFitAbend(104, 302, record);
    return;
  }
  KORFFitCheckMarker(block, "104 plus de marqueur qd frfdetes2____no_exp_ pool : %ld\n", iPool);
  KORFFitBlankMarker(block);
  if (block->previous)
    block->previous->next = block->next;
  else
    state.heads[iPool] = block->next;
  if (block->next)
    block->next->previous = block->previous;
  block->pool = 0;
  block->self = nullptr;
  frffree(block);
  ioHandle = nullptr;
}

void adios(const long& iPool)
{
  if (!KORFFitValidPool(iPool))
    return;
  KORFFitPoolState& state = KORFFitPools();
  KORFFitSetCurrentPool(iPool);
  for (KORFFitPoolHeader* block = state.heads[iPool]; block;)
  {
    KORFFitPoolHeader* next = block->next;
    KORFFitCheckMarker(block, "104 plus de marqueur qd adios____no_exp_2 pool : %ld\n", iPool);
    KORFFitBlankMarker(block);
    block->pool = 0;
    block->self = nullptr;
    frffree(block);
    block = next;
  }
  state.heads[iPool] = nullptr;
}

void frfaltver2(const long& iPool)
{
  if (!KORFFitValidPool(iPool))
    return;
  KORFFitPoolState& state = KORFFitPools();
  const KORFFitPoolHeader* previous = state.heads[iPool];
  if (!previous)
    return;
  KORFFitCheckMarker(previous, "104 plus de marqueur ds frfaltver2____no_exp_ pool : %ld\n", iPool);
  for (const KORFFitPoolHeader* block = previous->next; block; previous = block, block = block->next)
  {
    if (block->previous != previous || block->self != block)
    {
      if (state.print)
        std::fprintf(stderr, "104 pb chainage frfaltver2____no_exp_ pool : %ld\n", iPool);
      std::fflush(stderr);
      KORFFitBlockReport(block);
    }
    KORFFitCheckMarker(block, "104 pb frfaltver2____no_exp_ marqueur pool : %ld\n", iPool);
  }
}

void frfpoolnext(const long& iPool, void*& ioHandle, char (&oName)[8], long& oSize, long& oEnd)
{
  oEnd = 2;
  if (!KORFFitValidPool(iPool))
    return;
  KORFFitPoolHeader* block = KORFFitPools().heads[iPool];
  if (ioHandle)
  {
    if (!KORFFitInChain(iPool, ioHandle))
      return;
    block = static_cast<KORFFitPoolHeader*>(ioHandle)->next;
  }
  if (!block)
    return;
  ioHandle = block;
  std::memcpy(oName, block->name, 8);
  oSize = static_cast<long>(block->size);
  oEnd = block->next ? 0 : 1;
}

int frfmemalloc(const long& iPool, const long& iType, const void* iBase, const long& iKind, const long& iCount,
                std::ptrdiff_t& oOffset, void*& ioHandle)
{
  char name[8];
  std::memcpy(name, "UNKNOWN ", 8);
  if (KORFFitValidPool(iPool))
  {
    const KORFFitPoolState& state = KORFFitPools();
    if (state.checkOuter[iPool])
      frfaltver2(iPool);
    if (state.lookUpNames[iPool])
      frfroutname(name, iPool);
  }
  char terminated[9];
  std::memcpy(terminated, name, 8);
  terminated[8] = '\0';
  return frfpoolalloc(iPool, terminated, iType, iBase, iKind, iCount, oOffset, ioHandle);
}

void frfmemfree(const long& iPool, void*& ioHandle)
{
  if (KORFFitValidPool(iPool) && KORFFitPools().checkOuter[iPool])
    frfaltver2(iPool);
  frfdetes2(iPool, ioHandle);
}

void frfmemclear(const long& iPool)
{
  if (KORFFitValidPool(iPool) && KORFFitPools().checkOuter[iPool])
    frfaltver2(iPool);
  adios(iPool);
}

void frfmemlist(const long& iPool)
{
  const long first = iPool == -999 ? 0 : iPool;
  const long last = iPool == -999 ? KORFFitPoolCount - 1 : iPool;
  if (!KORFFitValidPool(first) || !KORFFitValidPool(last))
    return;
  for (long pool = first; pool <= last; ++pool)
    for (const KORFFitPoolHeader* block = KORFFitPools().heads[pool]; block; block = block->next)
      std::printf("POOL = %ld ROUTINE = %.8s LALLOC = %.10ld ADRESSE = 0X%jX\n", pool, block->name,
                  static_cast<long>(block->size), KORFFitAddress(block));
}

void frfcheckpools()
{
  for (long pool = 0; pool <= 3; ++pool)
    frfaltver2(pool);
}

void frfsetcheck(const long& iPool, const long& iValue)
{
  if (KORFFitValidPool(iPool))
    KORFFitPools().checkInner[iPool] = iValue != 0;
}

void frfsetmemchk(const long& iPool, const long& iValue)
{
  if (KORFFitValidPool(iPool))
    KORFFitPools().checkOuter[iPool] = iValue != 0;
}

void frfpoolstat(const long& iPool, long& ioSwitch, long& oBuckets, long* oStatistics)
{
  if (ioSwitch != 0)
  {
    KORFFitWatchPool(iPool, true, nullptr);
    oBuckets = 5;
    return;
  }
  if (oStatistics && KORFFitWatchPool(iPool, false, oStatistics))
    ioSwitch = 1;
}
