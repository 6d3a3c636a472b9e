#include "Allocator/KORFFitBlocks.h"

#include "Allocator/KORFFitCallers.h"
#include "Allocator/KORFFitPoolHeader.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_set>

namespace
{
// Block header, 16 bytes before the caller's area: size, alignment flag, guard A, guard B. The heap
// gives blocks aligned for any type, so the flag is always 0 and the area starts 16 bytes in.
struct KORFFitBlockHeader
{
  std::int32_t size;
  std::int32_t flag;
  std::uint32_t guardA;
  std::uint32_t guardB;
};
static_assert(sizeof(KORFFitBlockHeader) == 16);

constexpr std::uint32_t KORFFitGuardA = 0x5AFEB10Cu;
constexpr std::uint32_t KORFFitGuardB = 0xB10CF00Du;
constexpr unsigned char KORFFitFillByte = 0xC5;
constexpr long KORFFitHeaderBytes = static_cast<long>(sizeof(KORFFitBlockHeader));
constexpr const char* KORFFitFrame = "+=============================================================\n";

struct KORFFitBlockSettings
{
  bool read = false;
  bool debug = false;
  long lengthLimit = -1;
  long long totalLimit = -1;
  bool breakWarnings = false;
  bool useless = false;
  long uselessBytes = 0;
  long uselessPercent = -1;
  bool dump = false;
  std::FILE* log = nullptr;
};

struct KORFFitBucket
{
  long count = 0;
  long mean = 0;
};

struct KORFFitBlockState
{
  KORFFitBlockSettings settings;
  KORFFitBlockCounters counters;
  long watchedPool = -1;
  long currentPool = -1;
  KORFFitBucket allocated[5];
  KORFFitBucket freed[5];
  // The caller's pointers of the live blocks: a pointer outside it is not read before.
  std::unordered_set<const void*>* live = nullptr;
};

KORFFitBlockState& KORFFitState()
{
  static KORFFitBlockState state;
  if (!state.live)
    state.live = new std::unordered_set<const void*>;
  return state;
}

// An integer switch: -1 when the text is not an integer.
long KORFFitReadInteger(const char* iText)
{
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(iText, &end, 10);
  if (end == iText || errno == ERANGE || value < INT_MIN || value > INT_MAX)
    return -1;
  return value;
}

void frfallocinit(KORFFitBlockSettings& ioSettings)
{
  ioSettings.read = true;
  if (std::getenv("KORALLOC_DEBUG"))
  {
    ioSettings.debug = true;
    std::fprintf(stderr, " KORALLOC_DEBUG IMMEDIATLY ACTIVATED !\n");
  }
  if (const char* value = std::getenv("KORALLOC_LEN_WARN"))
  {
    ioSettings.lengthLimit = KORFFitReadInteger(value);
    std::fprintf(stderr, " ALLOCATION LENGTH WARNING ACTIVE  : limit = %ld!\n", ioSettings.lengthLimit);
  }
  if (const char* value = std::getenv("KORALLOC_TOT_WARN"))
  {
    ioSettings.totalLimit = KORFFitReadInteger(value);
    std::fprintf(stderr, " ALLOCATION TOTAL SIZE WARNING ACTIVE  : limit = %lld!\n", ioSettings.totalLimit);
  }
  if (std::getenv("KORALLOC_BRK_WARN"))
  {
    ioSettings.breakWarnings = true;
    std::fprintf(stderr, " BREAK VALUE EXCEEDED  WARNING ACTIVATED !\n");
  }
  const char* useless = std::getenv("KORALLOC_USELESS_WARN");
  if (!useless)
    useless = std::getenv("KORALLOC_NO_USE_WARN");
  if (!useless)
    return;
  ioSettings.useless = true;
  ioSettings.uselessBytes = KORFFitReadInteger(useless);
  std::fprintf(stderr, " USELESS ALLOCATION WARNING ACTIVATED !\n");
  if (const char* percent = std::getenv("KORALLOC_PCT_USELESS"))
  {
    ioSettings.uselessPercent = KORFFitReadInteger(percent);
    std::fprintf(stderr, " A WARNING WILL BE TRIGGERED IF USELESS ZONE EXCEEDS %ld %%!\n", ioSettings.uselessPercent);
  }
  else
    std::fprintf(stderr, " A WARNING WILL BE TRIGGERED IF USELESS ZONE EXCEEDS %ld OCTETS !\n", ioSettings.uselessBytes);
  ioSettings.dump = std::getenv("KORALLOC_USELESS_DUMP") != nullptr;
  if (const char* log = std::getenv("KORALLOC_USELESS_LOG"))
  {
    ioSettings.log = std::fopen(log, "w");
    if (ioSettings.log)
      std::fprintf(stderr, " KORALLOC USELESS TRACES WILL BE DUMPED IN %s\n", log);
    else
    {
      std::fprintf(stderr, " Unable to open %s as log !\n", log);
      std::fprintf(stderr, " Using stdout instead !\n");
      ioSettings.log = stdout;
    }
  }
}

KORFFitBlockSettings& KORFFitSettings()
{
  KORFFitBlockSettings& settings = KORFFitState().settings;
  if (!settings.read)
    frfallocinit(settings);
  return settings;
}

void KORFFitFramed(const char* iFormat, long long iFirst, long long iSecond = 0, long long iThird = 0)
{
  std::fprintf(stderr, "%s", KORFFitFrame);
  std::fprintf(stderr, iFormat, iFirst, iSecond, iThird);
  std::fprintf(stderr, "%s", KORFFitFrame);
}

void KORFFitPrintCallers(std::FILE* iStream, const char* iSeparator)
{
  char names[15][8];
  long count = 15;
  frfcallers(names, count);
  for (long k = 0; k < count; ++k)
    std::fprintf(iStream, "%.8s%s", names[k], iSeparator);
}

long KORFFitBucketOf(long iSize)
{
  const long limits[] = {128, 512, 2048, 8192};
  for (long b = 0; b < 4; ++b)
    if (iSize <= limits[b])
      return b;
  return 4;
}

void KORFFitCount(KORFFitBucket* ioBuckets, long iSize)
{
  KORFFitBlockState& state = KORFFitState();
  if (state.watchedPool < 0 || state.currentPool != state.watchedPool)
    return;
  KORFFitBucket& bucket = ioBuckets[KORFFitBucketOf(iSize)];
  ++bucket.count;
  bucket.mean += (iSize - bucket.mean) / bucket.count;
}

// Adds iDelta to the total and reports a crossing of the limit; true when a caller report is due.
bool KORFFitAddToTotal(long long iDelta)
{
  KORFFitBlockState& state = KORFFitState();
  const KORFFitBlockSettings& settings = state.settings;
  const long long before = state.counters.total;
  state.counters.total += iDelta;
  if (state.counters.total > state.counters.peak)
    state.counters.peak = state.counters.total;
  if (!settings.debug || settings.totalLimit < 0)
    return false;
  if (before < settings.totalLimit && state.counters.total >= settings.totalLimit)
  {
    KORFFitFramed("===>  TOTAL OF ALLOCS EXCEEDS LIMIT ->  %lld !!! \n", settings.totalLimit);
    return true;
  }
  if (before >= settings.totalLimit && state.counters.total < settings.totalLimit)
  {
    KORFFitFramed("===>  TOTAL OF ALLOCS IS NOW UNDER LIMIT ->  %lld !!! \n", settings.totalLimit);
    return true;
  }
  return false;
}

// A size above the length limit, read as the unsigned comparison of the switch does.
bool KORFFitAboveLength(long iSize)
{
  const KORFFitBlockSettings& settings = KORFFitState().settings;
  return settings.debug && static_cast<unsigned long>(iSize) > static_cast<unsigned long>(settings.lengthLimit);
}

KORFFitBlockHeader* KORFFitHeaderOf(void* iPointer)
{
  return reinterpret_cast<KORFFitBlockHeader*>(static_cast<char*>(iPointer) - KORFFitHeaderBytes);
}

// The header of a live block of this layer, null for a foreign pointer; aborts on damaged guards.
KORFFitBlockHeader* KORFFitLiveHeader(void* iPointer)
{
  KORFFitBlockState& state = KORFFitState();
  if (!state.live->count(iPointer))
    return nullptr;
  KORFFitBlockHeader* header = KORFFitHeaderOf(iPointer);
  if (header->guardA != KORFFitGuardA || header->guardB != KORFFitGuardB || header->flag != 0 || header->size < 1)
  {
    std::fprintf(stderr, "ecrasement sur zone 0x%jx\n", static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(iPointer)));
    std::fflush(stderr);
    std::abort();
  }
  return header;
}

// The allocating routine of a block: the name in its pool header when it is a pool block.
void KORFFitRoutineOf(const void* iPointer, long iSize, char (&oName)[9])
{
  std::memcpy(oName, "UNKNOWN ", 9);
  oName[7] = '\0';
  if (iSize < static_cast<long>(sizeof(KORFFitPoolHeader)))
    return;
  KORFFitPoolHeader header;
  std::memcpy(&header, iPointer, sizeof header);
  if (header.self != iPointer)
    return;
  std::memcpy(oName, header.name, 8);
  oName[8] = '\0';
}

void KORFFitDumpBytes(const unsigned char* iBytes, long iSize)
{
  std::fprintf(stderr, "%s", KORFFitFrame);
  for (long k = 0; k < iSize; ++k)
  {
    std::fprintf(stderr, "%2x ", iBytes[k]);
    if ((k + 1) % 24 == 0)
      std::fprintf(stderr, "\n");
    else if ((k + 1) % 8 == 0)
      std::fprintf(stderr, " ");
  }
  std::fprintf(stderr, "\n%s", KORFFitFrame);
}

// The parts of a freed block that were never written: bytes in runs of at least 8 fill bytes.
void KORFFitReportUseless(const unsigned char* iBytes, long iSize)
{
  const KORFFitBlockSettings& settings = KORFFitState().settings;
  long counted = 0;
  long longest = 0;
  long longestStart = 0;
  for (long k = 0; k < iSize;)
  {
    long run = 0;
    while (k + run < iSize && iBytes[k + run] == KORFFitFillByte)
      ++run;
    if (run >= 8)
    {
      counted += run;
      if (run > longest)
      {
        longest = run;
        longestStart = k;
      }
    }
    k += run > 0 ? run : 1;
  }
  const long percent = static_cast<long>(static_cast<long long>(counted) * 100 / iSize);
  const bool report = settings.uselessPercent >= 0 ? percent >= settings.uselessPercent
                                                   : counted >= settings.uselessBytes;
  if (!report)
    return;
  char name[9];
  KORFFitRoutineOf(iBytes, iSize, name);
  const auto address = [](const void* iAddress) {
    return static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(iAddress));
  };
  const unsigned char* start = iBytes + longestStart;
  const unsigned char* end = longest > 0 ? start + longest - 1 : start;
  if (settings.log)
  {
    std::fprintf(settings.log, "0x%jx,%010ld,%.8s,%ld,%ld,0x%jx,0x%jx,%ld", address(iBytes), iSize, name, counted,
                 longest, address(start), address(end), percent);
    KORFFitPrintCallers(settings.log, "/");
    std::fprintf(settings.log, "\n");
    std::fflush(settings.log);
    return;
  }
  std::fprintf(stderr, "%s", KORFFitFrame);
  if (settings.uselessPercent >= 0)
    std::fprintf(stderr, "Found blocks where at least %ld %% was useless\n", settings.uselessPercent);
  else
    std::fprintf(stderr, "Found blocks of %ld or more unused characters\n", settings.uselessBytes);
  std::fprintf(stderr, " allocated address     : 0x%jx\n", address(iBytes));
  std::fprintf(stderr, " unused size           : %ld bytes (%ld %% of alloc____no_exp_)\n", counted, percent);
  std::fprintf(stderr, " greatest unused block : %ld bytes 0x%jx - 0x%jx\n", longest, address(start), address(end));
  std::fprintf(stderr, " allocating routine    : %.8s\n", name);
  if (settings.dump)
    KORFFitDumpBytes(iBytes, iSize);
}

void KORFFitHeapRefused(const char* iWhat, const char* iPrefix, long long iBytes)
{
  const int error = errno;
  const KORFFitBlockSettings& settings = KORFFitState().settings;
  std::fprintf(stderr, iWhat, iBytes);
  std::fprintf(stderr, "%s: %s\n", iPrefix, std::strerror(error));
  if (settings.debug || settings.useless)
  {
    std::fprintf(stderr, "Called by :");
    KORFFitPrintCallers(stderr, "|");
    std::fprintf(stderr, "\n");
  }
  std::fflush(stderr);
}

void KORFFitCallerReport(const char* iFormat, std::uintmax_t iFirst, long iSecond)
{
  std::fprintf(stderr, iFormat, iFirst, iSecond);
  KORFFitPrintCallers(stderr, "|");
  std::fprintf(stderr, "\n");
}

constexpr long KORFFitLargestSize = INT32_MAX - KORFFitHeaderBytes;
} // namespace

void* frfalloc(long iSize)
{
  KORFFitBlockState& state = KORFFitState();
  const KORFFitBlockSettings& settings = KORFFitSettings();
  bool callerReport = false;
  if (KORFFitAboveLength(iSize))
  {
    KORFFitFramed("===>  TOP ALLOC____NO_EXP_ FOUND : %lld!!! \n", iSize);
    callerReport = true;
  }
  if (iSize <= 0)
    return nullptr;
  if (iSize > KORFFitLargestSize)
  {
    errno = ENOMEM;
    KORFFitHeapRefused(" KORVA : frfalloc -> malloc (%lld) failed \n", " KORVA : frfalloc ",
                       static_cast<long long>(iSize) + KORFFitHeaderBytes);
    return nullptr;
  }
  void* heap = std::malloc(static_cast<std::size_t>(iSize + KORFFitHeaderBytes));
  if (!heap)
  {
    KORFFitHeapRefused(" KORVA : frfalloc -> malloc (%lld) failed \n", " KORVA : frfalloc ",
                       static_cast<long long>(iSize) + KORFFitHeaderBytes);
    return nullptr;
  }
  KORFFitBlockHeader header{static_cast<std::int32_t>(iSize), 0, KORFFitGuardA, KORFFitGuardB};
  std::memcpy(heap, &header, sizeof header);
  void* pointer = static_cast<char*>(heap) + KORFFitHeaderBytes;
  state.live->insert(pointer);
  KORFFitBlockCounters& counters = state.counters;
  ++counters.allocations;
  ++counters.liveBlocks;
  if (counters.smallest == 0 || iSize < counters.smallest)
    counters.smallest = iSize;
  if (iSize > counters.largest)
    counters.largest = iSize;
  KORFFitCount(state.allocated, iSize);
  callerReport = KORFFitAddToTotal(iSize + KORFFitHeaderBytes) || callerReport;
  if (callerReport)
    KORFFitCallerReport("alloc( %ju ) Called by :", static_cast<std::uintmax_t>(iSize), 0);
  if (settings.useless)
    std::memset(pointer, KORFFitFillByte, static_cast<std::size_t>(iSize));
  return pointer;
}

void frffree(void* iPointer)
{
  if (!iPointer)
    return;
  KORFFitBlockState& state = KORFFitState();
  const KORFFitBlockSettings& settings = KORFFitSettings();
  KORFFitBlockHeader* header = KORFFitLiveHeader(iPointer);
  if (!header)
  {
    std::free(iPointer);
    return;
  }
  const long size = header->size;
  KORFFitCount(state.freed, size);
  bool callerReport = false;
  if (KORFFitAboveLength(size))
  {
    KORFFitFramed("===>  TOP ALLOC____NO_EXP_ FREED : %llx %lld!!! \n",
                  static_cast<long long>(reinterpret_cast<std::uintptr_t>(iPointer)), size);
    callerReport = true;
  }
  if (settings.useless)
    KORFFitReportUseless(static_cast<const unsigned char*>(iPointer), size);
  state.live->erase(iPointer);
  --state.counters.liveBlocks;
  std::memset(header, 0, sizeof *header);
  std::free(header);
  callerReport = KORFFitAddToTotal(-(size + KORFFitHeaderBytes)) || callerReport;
  if (callerReport)
    KORFFitCallerReport("deloc( 0x%jx - len %ld ) Called by :",
                        static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(iPointer)), size);
}

void* frfrealoc(void* iPointer, long iSize)
{
  KORFFitBlockState& state = KORFFitState();
  const KORFFitBlockSettings& settings = KORFFitSettings();
  if (KORFFitAboveLength(iSize))
    KORFFitFramed("===>  TOP ALLOC____NO_EXP_ FOUND : %lld!!! \n", iSize);
  if (!iPointer)
    return nullptr;
  KORFFitBlockHeader* header = KORFFitLiveHeader(iPointer);
  if (!header)
    return nullptr;
  const long oldSize = header->size;
  if (KORFFitAboveLength(oldSize))
    KORFFitFramed("===>  OLD TOP ALLOC____NO_EXP_ REALLOCATED: %llx old_len %lld new_len %lld!!! \n",
                  static_cast<long long>(reinterpret_cast<std::uintptr_t>(iPointer)), oldSize, iSize);
  if (iSize <= 0 || iSize > KORFFitLargestSize)
  {
    errno = ENOMEM;
    KORFFitHeapRefused(" KORVA : frfrealoc -> realloc (%lld) failed \n", " KORVA : frfrealoc",
                       static_cast<long long>(iSize) + KORFFitHeaderBytes);
    return nullptr;
  }
  void* heap = std::realloc(header, static_cast<std::size_t>(iSize + KORFFitHeaderBytes));
  if (!heap)
  {
    KORFFitHeapRefused(" KORVA : frfrealoc -> realloc (%lld) failed \n", " KORVA : frfrealoc",
                       static_cast<long long>(iSize) + KORFFitHeaderBytes);
    return nullptr;
  }
  state.live->erase(iPointer);
  KORFFitBlockHeader newHeader{static_cast<std::int32_t>(iSize), 0, KORFFitGuardA, KORFFitGuardB};
  std::memcpy(heap, &newHeader, sizeof newHeader);
  void* pointer = static_cast<char*>(heap) + KORFFitHeaderBytes;
  state.live->insert(pointer);
  KORFFitCount(state.freed, oldSize);
  KORFFitCount(state.allocated, iSize);
  if (iSize > state.counters.largest)
    state.counters.largest = iSize;
  KORFFitAddToTotal(static_cast<long long>(iSize) - oldSize);
  if (settings.breakWarnings)
    std::printf("alloc: Attention, pas de sbrk sous NT\n");
  if (settings.debug && (KORFFitAboveLength(iSize) || KORFFitAboveLength(oldSize)))
    KORFFitCallerReport("realoc(0x%jx %ld ) Called by :",
                        static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(pointer)), iSize);
  return pointer;
}

KORFFitBlockCounters KORFFitGetBlockCounters()
{
  return KORFFitState().counters;
}

void KORFFitSetCurrentPool(long iPool)
{
  KORFFitState().currentPool = iPool;
}

bool KORFFitWatchPool(long iPool, bool iStart, long* oStatistics)
{
  KORFFitBlockState& state = KORFFitState();
  if (iStart)
  {
    state.watchedPool = iPool;
    for (long b = 0; b < 5; ++b)
      state.allocated[b] = state.freed[b] = KORFFitBucket{};
    return true;
  }
  if (state.watchedPool != iPool || iPool < 0)
    return false;
  for (long b = 0; b < 5; ++b)
  {
    oStatistics[4 * b] = state.allocated[b].count;
    oStatistics[4 * b + 1] = state.allocated[b].mean;
    oStatistics[4 * b + 2] = state.freed[b].count;
    oStatistics[4 * b + 3] = state.freed[b].mean;
  }
  state.watchedPool = -1;
  return true;
}
