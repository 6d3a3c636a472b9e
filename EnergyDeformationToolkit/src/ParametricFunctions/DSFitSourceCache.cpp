#include "DSFitSourceCache.h"

#include <cstdint>
#include <cstring>
#include <functional>

std::size_t DSFitSourceCache::Hash::operator()(const Bounds& iBounds) const
{
  std::size_t seed = 0;
  for (double value : iBounds)
  {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    seed ^= std::hash<std::uint64_t>()(bits) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  }
  return seed;
}

const std::vector<double>* DSFitSourceCache::find(const Bounds& iBounds) const
{
  const auto it = _values.find(iBounds);
  return it == _values.end() ? nullptr : &it->second;
}

void DSFitSourceCache::store(const Bounds& iBounds, const std::vector<double>& iValues)
{
  _values[iBounds] = iValues;
}
