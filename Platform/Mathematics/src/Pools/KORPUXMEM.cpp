#include "KORPUXMEM.h"

#include "KORPoolPoisoning.h"
#include "KORTOVMutex.h"
#include "KORTOVMutexLock.h"
#include "KORTOVOutput.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

unsigned char KORPUXMEM::needfollow = 0;
KORMemoryStrategy KORPUXMEM::strategy = KORMemoryFreeList;
double* KORPUXMEM::TheHolesHandbag = nullptr;
unsigned char KORPUXMEM::ExecutionUnderPurify = 0;

namespace
{
constexpr std::size_t ChunkAlignment = alignof(std::max_align_t) > 16 ? alignof(std::max_align_t) : 16;
// A chunk starts with the link to the previous chunk of its pool, padded to the alignment.
constexpr std::size_t ChunkHeader = ChunkAlignment;

std::atomic<unsigned long> ChunkBytes{0};
std::atomic<unsigned long> MemoryLimit{0};

// Pools set up so far, newest first.
std::mutex RegistryMutex;
t_KORMKNewMetaBloc* FirstPool = nullptr;

KORTOVMutex& HolesHandbagMutex()
{
  static KORTOVMutex mutex;
  return mutex;
}

std::size_t RoundUp(std::size_t iValue, std::size_t iStep) { return (iValue + iStep - 1) / iStep * iStep; }

// Reserves the bytes of a new chunk against the limit; false when the limit refuses them.
bool ReserveChunkBytes(unsigned long iBytes)
{
  unsigned long used = ChunkBytes.load();
  for (;;)
  {
    const unsigned long limit = MemoryLimit.load();
    if (limit && (used > limit || iBytes > limit - used))
      return false;
    if (ChunkBytes.compare_exchange_weak(used, used + iBytes))
      return true;
  }
}

double* CarveChunk(t_KORMKNewMetaBloc* ioPool)
{
  const std::size_t stride = std::size_t(ioPool->blockSize) * 8;
  const std::size_t count = ioPool->blocksPerChunk;
  const std::size_t bytes = ChunkHeader + count * stride;
  if (!ReserveChunkBytes(static_cast<unsigned long>(bytes)))
    return nullptr;
  auto* chunk = static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(ChunkAlignment), std::nothrow));
  if (!chunk)
  {
    ChunkBytes -= static_cast<unsigned long>(bytes);
    return nullptr;
  }
  *reinterpret_cast<void**>(chunk) = ioPool->chunks;
  ioPool->chunks = chunk;
  KORPoolPoison(chunk + ChunkHeader, count * stride);

  auto blockAt = [&](std::size_t iRank) { return reinterpret_cast<double*>(chunk + ChunkHeader + iRank * stride + KORPoolRoom); };
  double* top = blockAt(count - 1);
  ioPool->lowestBlock = blockAt(0);
  ioPool->nextBlock = count > 1 ? blockAt(count - 2) : nullptr;
  KORPoolUnpoison(top, KORPoolCapacity(ioPool->blockSize));
  return top;
}
} // namespace

void KORPUXMEM::init(t_KORMKNewMetaBloc* ioPool, unsigned int iSize, int iBlocksPerChunk, const char* iName)
{
  if (!ioPool || ioPool->blockSize)
    return;
  const std::size_t held = RoundUp(std::max<std::size_t>(iSize, KORPoolLinkWords), ChunkAlignment);
  ioPool->blockSize = static_cast<uint32_t>((KORPoolRoom + held) / 8);
  ioPool->blocksPerChunk = iBlocksPerChunk > 0 ? static_cast<uint32_t>(iBlocksPerChunk) : 1;
  std::snprintf(ioPool->name, sizeof(ioPool->name), "%s", iName ? iName : "");

  std::lock_guard<std::mutex> lock(RegistryMutex);
  ioPool->nextPool = FirstPool;
  FirstPool = ioPool;
}

double* KORPUXMEM::allocate(t_KORMKNewMetaBloc* ioPool)
{
  if (!ioPool || !ioPool->blockSize)
    return nullptr;
  if (double* block = ioPool->givenBack)
  {
    KORPoolUnpoison(block, KORPoolCapacity(ioPool->blockSize));
    ioPool->givenBack = *reinterpret_cast<double**>(block);
    return block;
  }
  return CarveChunk(ioPool);
}

void KORPUXMEM::desallocate(t_KORMKNewMetaBloc* ioPool, double* iBlock)
{
  if (!ioPool || !iBlock)
    return;
  *reinterpret_cast<double**>(iBlock) = ioPool->givenBack;
  ioPool->givenBack = iBlock;
  KORPoolPoison(iBlock, KORPoolCapacity(ioPool->blockSize));
}

void KORPUXMEM::close(t_KORMKNewMetaBloc* ioPool)
{
  std::lock_guard<std::mutex> lock(RegistryMutex);
  for (t_KORMKNewMetaBloc** link = &FirstPool; *link; link = &(*link)->nextPool)
    if (*link == ioPool)
    {
      *link = ioPool->nextPool;
      ioPool->nextPool = nullptr;
      return;
    }
}

void KORPUXMEM::lognew(double*, t_KORMKNewMetaBloc* ioPool)
{
  if (ioPool)
    ++ioPool->loggedNews;
}

void KORPUXMEM::logdel(double*, t_KORMKNewMetaBloc* ioPool)
{
  if (ioPool)
    ++ioPool->loggedDeletes;
}

void KORPUXMEM::PutInHolesHandbag(t_KORMKNewMetaBloc* iPool, double* iBlock)
{
  if (!iBlock)
    return;
  KORTOVMutexLock lock(HolesHandbagMutex());
  void** words = reinterpret_cast<void**>(iBlock) - 2;
  KORPoolUnpoison(words, KORPoolRoom);
  words[0] = TheHolesHandbag;
  words[1] = iPool;
  TheHolesHandbag = reinterpret_cast<double*>(words);
  if (iPool)
    KORPoolPoison(iBlock, KORPoolCapacity(iPool->blockSize));
}

void KORPUXMEM::EventforSample(const char* iText)
{
  if (needfollow != 1)
    return;
  KORTOVOutput::_std_out << "KORPUXMEM sample: " << (iText ? iText : "") << KORTOVOutput::endl;
  PrintStatistics(KORTOVOutput::_std_out);
}

void KORPUXMEM::PrintStatistics(KORTOVOutput& ioOutput)
{
  std::vector<const t_KORMKNewMetaBloc*> pools;
  {
    std::lock_guard<std::mutex> lock(RegistryMutex);
    for (const t_KORMKNewMetaBloc* pool = FirstPool; pool; pool = pool->nextPool)
      pools.push_back(pool);
  }
  for (auto it = pools.rbegin(); it != pools.rend(); ++it)
  {
    char line[128];
    std::snprintf(line, sizeof(line), "%-32.32s live %8ld peak %8ld", (*it)->name, GetLiveCount(*it),
                  GetPeakCount(*it));
    ioOutput << line << KORTOVOutput::endl;
  }
}

long KORPUXMEM::GetLiveCount(const t_KORMKNewMetaBloc* iPool)
{
  return iPool ? long(iPool->allocationCount) - long(iPool->releaseCount) : 0;
}

long KORPUXMEM::GetPeakCount(const t_KORMKNewMetaBloc* iPool)
{
  return iPool ? std::max<long>(iPool->peak, GetLiveCount(iPool)) : 0;
}

unsigned long KORPUXMEM::SetMemoryLimit(unsigned long iBytes) { return MemoryLimit.exchange(iBytes); }

unsigned long KORPUXMEM::GetChunkBytes() { return ChunkBytes.load(); }

namespace
{
struct ExitHooks
{
  std::mutex mutex;
  std::vector<int (*)()> functions;
};

// Never destroyed: the hooks run from atexit, which a sanitizer's interceptor may call after the
// library's static destructors.
ExitHooks& Hooks()
{
  static auto* const hooks = new ExitHooks;
  return *hooks;
}

void RunExitHooks()
{
  ExitHooks& hooks = Hooks();
  for (;;)
  {
    int (*function)() = nullptr;
    {
      std::lock_guard<std::mutex> lock(hooks.mutex);
      if (hooks.functions.empty())
        return;
      function = hooks.functions.back();
      hooks.functions.pop_back();
    }
    function();
  }
}
} // namespace

void KORPUXMEM_AtExit(int (*iFunction)())
{
  if (!iFunction)
    return;
  ExitHooks& hooks = Hooks();
  bool first = false;
  {
    std::lock_guard<std::mutex> lock(hooks.mutex);
    static bool registered = false;
    first = !registered;
    registered = true;
    hooks.functions.push_back(iFunction);
  }
  if (first)
    std::atexit(RunExitHooks);
}
